#pragma once

#include <QString>

namespace ombrivel {

/// A salted slow hash of the password, whose letter case and outer blanks do not count.
/// Throws `std::runtime_error` when the memory for it is not to be had.
QString hashPassword(const QString &password);

/// False for the clear text that older files hold.
bool isPasswordHash(const QString &stored);

/// Whether `typed` is the password that is stored, as a hash or as clear text. Nothing matches an empty one.
bool passwordMatches(const QString &typed, const QString &stored);

} // namespace ombrivel
