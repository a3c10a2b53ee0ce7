#include "admin/PasswordHash.h"
#include "admin/Passwords.h"
#include "core/DataFile.h"
#include "core/OptionTable.h"
#include "support/WindowTest.h"

#include <QCheckBox>
#include <QLineEdit>
#include <QTest>

namespace ombrivel {
namespace {

const QString invalid = "Please enter a valid password.";
const QString ownerNeeded =
    "If you want to specify a password, you must set the owner password. The user password is optional.";

class PasswordTest : public WindowTest
{
protected:
    /// As an older file holds them.
    void storeClearText()
    {
        SetOption(db, "passwordowner", "Sesame");
        SetOption(db, "passworduser", " wicket ");
    }

    QStringList passwordRows() { return rows("SELECT * FROM options WHERE optionname LIKE 'password%'"); }

    void edit(const DialogScripts::Script &script)
    {
        dialogs.expect("setpassword", script);
        trigger("mnusetpassword");
    }
};

TEST_F(PasswordTest, AHashIsSaltedAndIgnoresOnlyCaseAndOuterBlanks)
{
    const QString hash = hashPassword(" Früh 1 ");
    EXPECT_NE(hash, hashPassword(" Früh 1 "));
    EXPECT_TRUE(passwordMatches("FRÜH 1", hash));
    EXPECT_FALSE(passwordMatches("Früh1", hash));
    EXPECT_FALSE(passwordMatches(hash, hash));
    EXPECT_FALSE(passwordMatches(" ", ""));
}

TEST_F(PasswordTest, TheOwnersPasswordIsTriedFirstAndAnEmptyOneMatchesNothing)
{
    SetOption(db, "passwordowner", "same");
    SetOption(db, "passworduser", "");
    prompter.expect(invalid);
    EXPECT_FALSE(logIn(context, ""));
    EXPECT_FALSE(session.gb_PasswordOK);

    SetOption(db, "passworduser", "SAME");
    EXPECT_TRUE(logIn(context, " Same "));
    EXPECT_TRUE(context.rights.allows(Right::Owner));
}

TEST_F(PasswordTest, AUserGetsTheRightsThatSayYesAndMissingRowsAreAdded)
{
    storeClearText();
    SetOption(db, "passworduserpayroll", " Yes ");
    SetOption(db, "passworduserschedule", "yes");
    ASSERT_TRUE(logIn(context, "WICKET"));

    EXPECT_TRUE(context.rights.allows(Right::Payroll));
    EXPECT_FALSE(context.rights.allows(Right::Schedule));
    EXPECT_FALSE(context.rights.allows(Right::Owner));
    EXPECT_EQ(db.readNumber("SELECT count(*) FROM options WHERE optionname LIKE 'passworduser_%' "
                            "AND optionvalue = 'No'"),
              6);
}

TEST_F(PasswordTest, TheFirstLogInLeavesNoClearTextInRowsFreePagesOrTheSafetyCopy)
{
    storeClearText();
    db.connection().executeScript("PRAGMA secure_delete = OFF; CREATE TABLE earlier AS SELECT * FROM options;"
                                  "DROP TABLE earlier");
    ASSERT_GT(db.readNumber("PRAGMA freelist_count"), 0);
    const QString safetyCopy = account.dataFolder() + '/' + safetyCopyName;
    db.copyTo(safetyCopy);

    ASSERT_TRUE(logIn(context, "wicket"));

    EXPECT_TRUE(isPasswordHash(GetOption(db, "passwordowner")));
    EXPECT_TRUE(isPasswordHash(GetOption(db, "passworduser")));
    EXPECT_EQ(db.readNumber("PRAGMA freelist_count"), 0);
    EXPECT_TRUE(fileContents(safetyCopy) == fileContents(session.gs_DBPath));
    db.CloseDB();
    EXPECT_TRUE(logIn(context, "sesame"));
    EXPECT_TRUE(context.rights.allows(Right::Owner));
}

TEST_F(PasswordTest, AFailedWriteStoresNeitherPasswordNorRights)
{
    const QStringList before = passwordRows();
    refuseWrites("INSERT", "options", "NEW.optionname = 'passworduserstafflevels'");
    prompter.expectStart(writeFailed);
    EXPECT_THROW((void)savePasswordSettings(context, {true, "new", "user"}), ReportedFailure);
    EXPECT_EQ(passwordRows(), before);
}

TEST_F(PasswordTest, EvenAFirstRunAsksAndCancellingSavesNothing)
{
    storeClearText();
    context.settings.SaveSetting("NumRun", "0");
    const QStringList before = rows("SELECT * FROM options");
    dialogs.expect("enterpassword", [&](QDialog *dialog) {
        type(dialog, "password", "wrong");
        prompter.expect(invalid);
        click(dialog, "OKButton");
        EXPECT_EQ(find<QLineEdit>(dialog, "password")->displayText(), "*****");
        EXPECT_TRUE(find<QLineEdit>(dialog, "password")->hasSelectedText());
        click(dialog, "CancelButton");
    });
    EXPECT_FALSE(start());
    EXPECT_EQ(rows("SELECT * FROM options"), before);
}

TEST_F(PasswordTest, WhatTheOwnerSetsBindsAUserFromTheNextStart)
{
    db.DeleteRecs("DELETE FROM options WHERE optionname = 'passwordowner'");
    ASSERT_TRUE(start());
    edit([&](QDialog *dialog) {
        EXPECT_FALSE(find(dialog, "passwordowner")->isEnabled());
        click(dialog, "requirepasswordoption");
        EXPECT_EQ(textOf(dialog, "passworduser"), "");
        type(dialog, "passwordowner", "   ");
        prompter.expect(ownerNeeded);
        click(dialog, "OKButton");

        type(dialog, "passwordowner", "Sesame");
        type(dialog, "passworduser", "wicket");
        click(dialog, "schedulecheck");
        EXPECT_FALSE(find(dialog, "employeecheck")->isEnabled());
        for (const char *box : {"employeeviewcheck", "employeecheck", "employeeviewcheck"})
            click(dialog, box);
        click(dialog, "OKButton");
    });
    EXPECT_THAT(passwordRows().filter("sesame", Qt::CaseInsensitive), IsEmpty());
    EXPECT_THAT(passwordRows().filter("wicket", Qt::CaseInsensitive), IsEmpty());
    EXPECT_THAT(passwordRows().filter("|Yes"), ElementsAre("passworduserschedule|Yes"));

    dialogs.expect("enterpassword", [&](QDialog *dialog) {
        type(dialog, "password", "Wicket");
        press(find(dialog, "password"), Qt::Key_Return);
    });
    restart();
    EXPECT_TRUE(isEnabled("mnubackup"));
    EXPECT_FALSE(isEnabled("mnusetpassword"));
    EXPECT_FALSE(context.rights.allows(Right::Employee));
}

TEST_F(PasswordTest, EachBoxGrantsItsOwnRight)
{
    const std::tuple<QString, QString, Right> rights[] = {
        {"schedulecheck", "passworduserschedule", Right::Schedule},
        {"employeeviewcheck", "passworduseremployeeview", Right::EmployeeView},
        {"employeecheck", "passworduseremployee", Right::Employee},
        {"positioncheck", "passworduserposition", Right::Positions},
        {"shiftcheck", "passwordusershift", Right::Shifts},
        {"sectioncheck", "passwordusersection", Right::Sections},
        {"payrollcheck", "passworduserpayroll", Right::Payroll},
        {"stafflevelscheck", "passworduserstafflevels", Right::StaffLevels},
    };
    ASSERT_TRUE(start());
    SetOption(db, "passwordowner", hashPassword("sesame"));
    for (const auto &[box, row, right] : rights) {
        EXPECT_FALSE(readPasswordSettings(db).userRights.allows(right)) << box;
        edit([name = box](QDialog *dialog) {
            click(dialog, name);
            click(dialog, "OKButton");
        });
        EXPECT_EQ(GetOption(db, row), "Yes") << box;
        EXPECT_TRUE(readPasswordSettings(db).userRights.allows(right)) << box;
    }
}

TEST_F(PasswordTest, AStoredPasswordIsNeverShownAndStaysUntilItsBoxIsEdited)
{
    ASSERT_TRUE(start());
    storeClearText();
    edit([&](QDialog *dialog) {
        EXPECT_EQ(textOf(dialog, "passwordowner"), "*****");
        EXPECT_EQ(textOf(dialog, "passworduser"), "*****");
        click(dialog, "OKButton");
    });
    const QString ownerHash = GetOption(db, "passwordowner");
    EXPECT_TRUE(isPasswordHash(ownerHash));
    EXPECT_TRUE(passwordMatches("wicket", GetOption(db, "passworduser")));

    edit([&](QDialog *dialog) {
        QWidget *box = find(dialog, "passworduser");
        box->setFocus();
        press(box, Qt::Key_End);
        QTest::keyClicks(box, "gate");
        click(dialog, "OKButton");
    });
    EXPECT_TRUE(passwordMatches("gate", GetOption(db, "passworduser")));

    edit([&](QDialog *dialog) {
        type(dialog, "passworduser", "");
        click(dialog, "OKButton");
    });
    EXPECT_THAT(passwordRows().filter("passworduser|"), IsEmpty());
    EXPECT_EQ(GetOption(db, "passwordowner"), ownerHash);
}

TEST_F(PasswordTest, RequiringNoPasswordDropsOnlyTheOwners)
{
    ASSERT_TRUE(start());
    storeClearText();
    edit([&](QDialog *dialog) {
        click(dialog, "payrollcheck");
        click(dialog, "nopasswordoption");
        click(dialog, "OKButton");
    });
    EXPECT_TRUE(passwordMatches("wicket", GetOption(db, "passworduser")));
    EXPECT_EQ(GetOption(db, "passworduserpayroll"), "");
    restart();
}

TEST_F(PasswordTest, UnreadablePasswordsNeitherLetInNorOpenTheDialog)
{
    ASSERT_TRUE(start());
    breakTable("options");
    prompter.expectStart(readFailed);
    prompter.expect("Error in Set Password.");
    trigger("mnusetpassword");

    dialogs.expect("enterpassword", [&](QDialog *dialog) {
        prompter.expectStart(readFailed);
        prompter.expectStart("There was a problem accessing the Ombrivel database. ");
        click(dialog, "OKButton");
        press(dialog, Qt::Key_Escape);
    });
    EXPECT_FALSE(frame().showModal(Form::enterpassword));
    EXPECT_FALSE(session.gb_PasswordOK);
}

} // namespace
} // namespace ombrivel
