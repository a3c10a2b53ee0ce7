#include "admin/Passwords.h"

#include "admin/PasswordHash.h"
#include "core/Context.h"
#include "core/DataFile.h"
#include "core/OptionTable.h"
#include "platform/Files.h"
#include "platform/Folders.h"

#include <QDir>

#include <array>
#include <vector>

namespace ombrivel {

namespace {

const QString ownerRow = QStringLiteral("passwordowner");
const QString userRow = QStringLiteral("passworduser");

struct RightRow
{
    const char *name;
    bool Rights::*flag;
};

constexpr std::array<RightRow, 8> rightRows = {{
    {"passworduserschedule", &Rights::gb_RightSchedule},
    {"passworduseremployeeview", &Rights::gb_RightEmployeeView},
    {"passworduseremployee", &Rights::gb_RightEmployee},
    {"passworduserposition", &Rights::gb_RightPositions},
    {"passwordusershift", &Rights::gb_RightShifts},
    {"passwordusersection", &Rights::gb_RightSections},
    {"passworduserpayroll", &Rights::gb_RightPayroll},
    {"passworduserstafflevels", &Rights::gb_RightStaffLevels},
}};

OptionRows readPasswordRows(Database &db)
{
    return OptionRows(db, "password");
}

QString valueOf(const OptionRows &rows, const QString &name)
{
    return rows.value(name).value_or(QString()).trimmed();
}

Rights userRightsIn(const OptionRows &rows)
{
    Rights rights{.gb_UserPassword = true};
    for (const auto &[name, flag] : rightRows)
        rights.*flag = valueOf(rows, name) == "Yes";
    return rights;
}

Rights LoadUserRights(Database &db, const OptionRows &rows)
{
    Transaction transaction(db);
    for (const RightRow &row : rightRows) {
        if (!rows.contains(row.name))
            SetOption(db, row.name, "No");
    }
    transaction.commit();
    return userRightsIn(rows);
}

/// Replaces the passwords that an older file holds as clear text. The slow hashing is done on construction,
/// before a transaction takes the shared file's lock.
class ClearTextUpgrade
{
public:
    explicit ClearTextUpgrade(Database &db)
        : m_db(db)
    {
        const auto stored =
            db.OpenRecordsetSql("SELECT optionvalue FROM options WHERE optionname IN (?, ?) ORDER BY rowid",
                                {ownerRow, userRow}, [](const SqlRow &row) { return row.text(0); });
        for (const QString &password : stored) {
            if (!password.trimmed().isEmpty() && !isPasswordHash(password))
                m_hashes.emplace_back(password, hashPassword(password));
        }
    }

    bool isNeeded() const { return !m_hashes.empty(); }

    /// Joins the caller's transaction.
    void write() const
    {
        if (!isNeeded())
            return;
        m_db.readNumber("PRAGMA secure_delete = ON");
        // By value, so that a password which a colleague has set meanwhile stands.
        for (const auto &[password, hash] : m_hashes) {
            m_db.UdateRecs(
                "UPDATE options SET optionvalue = ? WHERE optionname IN (?, ?) AND optionvalue = ?",
                {hash, ownerRow, userRow, password});
        }
        m_db.afterCommit([&db = m_db] { dropUnusedSpace(db); });
    }

private:
    /// Earlier writes may have left copies of a password in parts of the file that no row uses any more.
    static void dropUnusedSpace(Database &db)
    {
        try {
            db.connection().executeScript("VACUUM");
        } catch (const SqlError &) {
            // The rows themselves have been overwritten, and a busy file is no reason to keep anybody out.
        }
    }

    Database &m_db;
    std::vector<std::pair<QString, QString>> m_hashes;
};

/// The start made its safety copy before the password was asked, with the clear text in it.
void renewSafetyCopy(Context &context)
{
    const QString &folder = context.session.gs_DataLocation;
    const QString copy = QDir(folder).filePath(safetyCopyName);
    try {
        if (QFile::exists(copy) && !isNetworkFolder(folder))
            context.db.copyTo(copy);
    } catch (const FileError &) {
        // The next start replaces it.
    }
}

/// "" for no password.
std::optional<QString> storedForm(const std::optional<QString> &typed)
{
    if (!typed)
        return std::nullopt;
    return typed->trimmed().isEmpty() ? QString() : hashPassword(*typed);
}

bool lacksOwnerPassword(Database &db, const PasswordChange &change)
{
    return (change.owner ? *change.owner : GetOption(db, ownerRow)).trimmed().isEmpty();
}

void writeUserAccess(Database &db, const std::optional<QString> &hash, const Rights &rights)
{
    if (hash && hash->isEmpty())
        db.DeleteRecs("DELETE FROM options WHERE optionname = ?", {userRow});
    else if (hash)
        SetOption(db, userRow, *hash);
    for (const auto &[name, flag] : rightRows)
        SetOption(db, name, rights.*flag ? "Yes" : "No");
}

} // namespace

PasswordSettings readPasswordSettings(Database &db)
{
    const OptionRows rows = readPasswordRows(db);
    return {!valueOf(rows, ownerRow).isEmpty(), !valueOf(rows, userRow).isEmpty(), userRightsIn(rows)};
}

bool savePasswordSettings(Context &context, const PasswordChange &change)
{
    Database &db = context.db;
    if (!context.require(Right::Owner))
        return false;
    if (change.required && lacksOwnerPassword(db, change)) {
        context.prompter.inform(
            "If you want to specify a password, you must set the owner password. The user "
            "password is optional.");
        return false;
    }

    const ClearTextUpgrade upgrade(db);
    const std::optional<QString> owner = change.required ? storedForm(change.owner) : QString();
    const std::optional<QString> user = change.required ? storedForm(change.user) : std::nullopt;

    Transaction transaction(db);
    upgrade.write();
    if (owner)
        SetOption(db, ownerRow, *owner);
    if (change.required)
        writeUserAccess(db, user, change.userRights);
    transaction.commit();
    return true;
}

bool logIn(Context &context, const QString &typed)
{
    Database &db = context.db;
    context.session.gb_PasswordOK = false;

    const OptionRows rows = readPasswordRows(db);
    const bool isOwner = passwordMatches(typed, valueOf(rows, ownerRow));
    if (!isOwner && !passwordMatches(typed, valueOf(rows, userRow))) {
        context.prompter.inform("Please enter a valid password.");
        return false;
    }

    const ClearTextUpgrade upgrade(db);
    Transaction transaction(db);
    upgrade.write();
    const Rights rights = isOwner ? Rights() : LoadUserRights(db, rows);
    transaction.commit();
    if (upgrade.isNeeded())
        renewSafetyCopy(context);

    context.rights = rights;
    context.session.gb_PasswordOK = true;
    return true;
}

} // namespace ombrivel
