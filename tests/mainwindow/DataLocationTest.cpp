#include "mainwindow/DataLocation.h"

#include "core/DataFile.h"
#include "support/DataTest.h"
#include "support/FailingDisk.h"

#include <QProcess>

namespace ombrivel {
namespace {

const QString cannotContinue = "Without a schedule data file Ombrivel cannot continue.";

class DataLocationTest : public testing::Test
{
protected:
    /// Whether the user's `run`th start gets as far as an open data file.
    bool starts(int run)
    {
        Context context(prompter);
        context.session.gl_NumRun = run;
        try {
            openData(context, {[] {}, [] {}});
            return true;
        } catch (const ProgramEnd &) {
            return false;
        }
    }

    /// The sample employee's name as the sqlcipher shell reads it.
    QString readByShell(const QString &quotedKey)
    {
        QProcess shell;
        shell.start("sqlcipher",
                    {dataFile, "PRAGMA key = " + quotedKey
                                   + "; PRAGMA cipher_compatibility = 3; "
                                     "PRAGMA cipher_page_size = 4096; SELECT lname FROM person;"});
        shell.waitForFinished();
        return QString(shell.readAllStandardOutput()).trimmed().section('\n', -1);
    }

    Account account;
    ScriptedPrompter prompter;
    QString dataFile = account.dataFolder() + "/Ombrivel.db";
    QString safetyCopy = account.dataFolder() + "/Ombrivel.bak";
};

TEST_F(DataLocationTest, AFirstStartAsksNothingAndMakesAnEncryptedFile)
{
    ASSERT_TRUE(starts(1));
    EXPECT_EQ(readByShell("'bdtz5817'"), "Sample");
    EXPECT_FALSE(fileContents(dataFile).contains("Sample"));
    EXPECT_TRUE(fileContents(safetyCopy) == fileContents(dataFile));
    EXPECT_TRUE(starts(2));
}

TEST_F(DataLocationTest, ANewFileIsKeyedWithTheUsersSetting)
{
    UserSettings().SaveSetting("databasepassword", "it's ours");
    ASSERT_TRUE(starts(1));
    EXPECT_EQ(readByShell("'it''s ours'"), "Sample");
    EXPECT_EQ(readByShell("'bdtz5817'"), "");
}

TEST_F(DataLocationTest, ALaterStartAsksBeforeTakingAnotherFolderOrMakingANewFile)
{
    UserSettings().SaveSetting("datalocation", "/gone");
    const QString folderQuestion =
        "The path /gone was not found. \n\nWould you like to set the data location to the "
        "default path "
        + account.dataFolder() + " ?";
    const QString fileQuestion = "The Ombrivel database " + dataFile + " was not found.";

    prompter.expect(folderQuestion, Answer::No);
    prompter.expect(cannotContinue);
    EXPECT_FALSE(starts(2));

    prompter.expect(folderQuestion, Answer::Yes);
    prompter.expectStart(fileQuestion, Answer::No);
    prompter.expect(cannotContinue);
    EXPECT_FALSE(starts(3));
    EXPECT_FALSE(QFile::exists(dataFile));

    prompter.expect(folderQuestion, Answer::Yes);
    prompter.expectStart(fileQuestion, Answer::Yes);
    prompter.expectStart("A new Ombrivel.db database was created");
    EXPECT_TRUE(starts(4));
    EXPECT_EQ(UserSettings().GetSetting("datalocation"), account.dataFolder());
}

TEST_F(DataLocationTest, AnUnusableFileIsLeftAsItWasAndNeverReplacesTheSafetyCopy)
{
    ASSERT_TRUE(starts(1));
    const QByteArray sound = fileContents(dataFile);
    createDataFile(dataFile, account.path("other.db"), "another key");

    for (const QByteArray &contents : {QByteArray(), QByteArray(9000, 'x'), sound.left(sound.size() / 2),
                                       fileContents(account.path("other.db"))}) {
        SCOPED_TRACE(contents.size());
        writeFile(dataFile, contents);
        prompter.expect("Unable to repair database. Ombrivel will exit.");
        EXPECT_FALSE(starts(2));
        EXPECT_TRUE(fileContents(dataFile) == contents);
        EXPECT_TRUE(fileContents(safetyCopy) == sound);
    }
}

TEST_F(DataLocationTest, AReadOnlyFileOrFolderIsRefused)
{
    ASSERT_TRUE(starts(1));
    const Unprivileged user(account);
    for (const QString &path : {dataFile, account.dataFolder()}) {
        const QFile::Permissions earlier = QFile::permissions(path);
        QFile::setPermissions(path, QFile::ReadOwner | QFile::ExeOwner);
        prompter.expectStart("Ombrivel is unable to write to the database.");
        prompter.expectStart("Unable to open the Ombrivel.db file located at");
        EXPECT_FALSE(starts(2));
        QFile::setPermissions(path, earlier);
    }
}

// The engine says the same of a journal that it could not open for a moment, which a colleague was writing.
TEST_F(DataLocationTest, AFileThatCanBeWrittenIsNeverSaidToBeReadOnly)
{
    ASSERT_TRUE(starts(1));
    writeFile(dataFile + "-journal", QByteArray(4096, '\x5a'));
    FailingDisk disk;
    disk.failJournalOpens(1000);
    prompter.expectStart("Unable to open database " + dataFile + "\n\nError: 14 ");
    EXPECT_FALSE(starts(2));
}

TEST_F(DataLocationTest, AFolderThatTakesNoFileOrCannotBeListedEndsTheStart)
{
    GetDefaultDataFolder();
    const Unprivileged user(account);

    QFile::setPermissions(account.dataFolder(), QFile::ReadOwner | QFile::ExeOwner);
    prompter.expectStart("Unable to read, write or copy Ombrivel database. [Ombrivel Load]Error: ");
    EXPECT_FALSE(starts(1));

    QFile::setPermissions(account.dataFolder(), {});
    prompter.expectStart("The Ombrivel.db file was not found in the folder");
    prompter.expect("Ombrivel will now terminate.");
    EXPECT_FALSE(starts(1));
    QFile::setPermissions(account.dataFolder(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
}

} // namespace
} // namespace ombrivel
