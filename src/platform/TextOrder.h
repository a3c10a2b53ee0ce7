#pragma once

#include <QString>

#include <string_view>

namespace ombrivel {

/// Compares two texts as the data file does: without regard to letter case, in any alphabet.
int compareText(QStringView left, QStringView right);

/// The same order for UTF-8, which is how the engine hands texts over.
int compareUtf8Text(std::string_view left, std::string_view right);

inline bool sameText(QStringView left, QStringView right)
{
    return compareText(left, right) == 0;
}

/// A hash key that is equal exactly for the texts that `sameText` finds equal.
inline QString textKey(const QString &text)
{
    return text.toCaseFolded();
}

} // namespace ombrivel
