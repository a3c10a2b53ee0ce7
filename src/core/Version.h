#pragma once

#include <QVersionNumber>

namespace ombrivel {

QVersionNumber programVersion();

/// The maker's web address, as chosen for this build.
QString makerAddress();

} // namespace ombrivel
