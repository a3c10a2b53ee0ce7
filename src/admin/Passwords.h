#pragma once

#include "core/Rights.h"

#include <QString>

#include <optional>

namespace ombrivel {

class Database;
struct Context;

/// What may be shown of the stored passwords: whether they exist, and what a user may do.
struct PasswordSettings
{
    bool hasOwnerPassword = false;
    bool hasUserPassword = false;
    Rights userRights;
};

PasswordSettings readPasswordSettings(Database &db);

struct PasswordChange
{
    bool required = false;        ///< False drops the owner password and leaves all else as it is stored.
    std::optional<QString> owner; ///< Nothing keeps the stored password.
    std::optional<QString> user;  ///< The same; an empty text deletes it.
    Rights userRights;
};

/// Stores the change, which counts from the next start. False, after a message, when it is refused.
[[nodiscard]] bool savePasswordSettings(Context &context, const PasswordChange &change);

/// Makes this run the owner's or a user's, whichever password `typed` is, and sets `gb_PasswordOK`.
/// Passwords that the file still holds as clear text become hashes. False, after a message, for any other
/// text.
[[nodiscard]] bool logIn(Context &context, const QString &typed);

} // namespace ombrivel
