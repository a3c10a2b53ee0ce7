#include "core/Version.h"

namespace ombrivel {

QVersionNumber programVersion()
{
    return QVersionNumber::fromString(u"" OMBRIVEL_VERSION);
}

QString makerAddress()
{
    return OMBRIVEL_MAKER_URL;
}

} // namespace ombrivel
