#include "platform/TextOrder.h"

#include <algorithm>

namespace ombrivel {

namespace {

int lowerAscii(unsigned char byte)
{
    return byte >= 'A' && byte <= 'Z' ? byte + ('a' - 'A') : byte;
}

QString decoded(std::string_view text)
{
    return QString::fromUtf8(text.data(), qsizetype(text.size()));
}

} // namespace

int compareText(QStringView left, QStringView right)
{
    return left.compare(right, Qt::CaseInsensitive);
}

int compareUtf8Text(std::string_view left, std::string_view right)
{
    // Every step through an index comes here, so ASCII is compared without decoding it.
    const std::size_t common = std::min(left.size(), right.size());
    for (std::size_t i = 0; i < common; ++i) {
        if ((left[i] | right[i]) & 0x80)
            return compareText(decoded(left.substr(i)), decoded(right.substr(i)));
        if (const int difference = lowerAscii(left[i]) - lowerAscii(right[i]))
            return difference;
    }
    return int(left.size() > common) - int(right.size() > common);
}

} // namespace ombrivel
