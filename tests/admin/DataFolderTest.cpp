#include "core/DataFile.h"
#include "core/OptionTable.h"
#include "mainwindow/ui/MainWindow.h"
#include "support/FuseMounts.h"
#include "support/WindowTest.h"

#include <QDir>

namespace ombrivel {
namespace {

const QString folderNeeded = "Use browse to search for a folder to be used to set the new data location.";

class DataFolderTest : public WindowTest
{
protected:
    /// A later start whose folder has gone, on a system where no default folder can be made.
    void loseAllFolders()
    {
        db.CloseDB();
        QDir().rename(account.dataFolder(), moved);
        writeFile(account.dataFolder(), "in the way");
        prompter.expectStart("The path ", Answer::Yes);
    }

    const QString moved = account.path("moved");
};

/// The program on a computer that has a colleague's folder mounted with sshfs.
class SshfsFolderTest : public DataFolderTest
{
protected:
    void SetUp() override
    {
        if (const QString why = SshfsMount::whyUnavailable(); !why.isEmpty())
            GTEST_SKIP() << why.toStdString();
        QDir().mkpath(served);
    }

    /// Everything in the served folder, with its time of change, which a file made and removed again moves
    /// on.
    QStringList servedFiles() const
    {
        QStringList files = {QFileInfo(served).lastModified().toString(Qt::ISODateWithMs)};
        for (const QFileInfo &file :
             QDir(served).entryInfoList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden))
            files += file.fileName() + ' ' + QString::number(file.size()) + ' '
                     + file.lastModified().toString(Qt::ISODateWithMs);
        return files;
    }

    static QString refusal(const QString &folder)
    {
        return "The folder " + folder
               + " lies on an sshfs mount, which does not pass file locks on between computers. "
                 "Ombrivel would lose entries and damage the Ombrivel.db file there."
               + advice;
    }

    /// For sshfs mounted under a subtype of its own, which cannot be told from any other FUSE file system.
    static QString refusalOfAnUnknownKind(const QString &folder)
    {
        return "The folder " + folder
               + " lies on a FUSE mount of the type fuse.share, which is not known to pass file locks on "
                 "between computers. Where they are not passed on, Ombrivel loses entries and damages the "
                 "Ombrivel.db file."
               + advice;
    }

    /// The user's own data home, where a first start puts the data folder, on such a share.
    void putTheDataHomeOnTheShare()
    {
        db.CloseDB();
        QDir().mkpath(share);
        qputenv("XDG_DATA_HOME", QFile::encodeName(share));
    }

    static inline const QString advice =
        " Ombrivel does not use this folder.\n\nChoose a folder on this computer's own disk, or share the "
        "data "
        "folder over NFS: version 4, or version 3 with its lock service running, and never with the option "
        "nolock or local_lock.";

    const QString served = account.path("server/shop");
    const QString share = account.path("share");
};

TEST_F(DataFolderTest, ControlSixInPreferencesChangesTheFolderAndEndsTheProgram)
{
    ASSERT_TRUE(start());
    const QString question = "You are about to change the location of your Ombrivel database from: \n\n"
                             + account.dataFolder() + "\n\nto: \n\n" + moved
                             + "\n\n Are you sure you want to change the location of your schedule data? ";
    const auto changeFolder = [&](QDialog *dialog) {
        type(dialog, "TxtPath", "");
        prompter.expect(folderNeeded);
        click(dialog, "SetLocationButton");
        click(dialog, "DefaultButton");
        EXPECT_EQ(textOf(dialog, "TxtPath"), account.dataFolder());

        type(dialog, "TxtPath", moved);
        prompter.expect(question, Answer::No);
        click(dialog, "SetLocationButton");
        EXPECT_EQ(context.settings.GetSetting("datalocation"), account.dataFolder());
        prompter.expect(question, Answer::Yes);
        prompter.expectStart("The new data location has been set to " + moved + " Ombrivel must now");
        click(dialog, "SetLocationButton");
    };
    dialogs.expect("Preferences", [&](QDialog *dialog) {
        QWidget *box = find(dialog, "overtimethreshold");
        press(box, Qt::Key_6, Qt::ControlModifier | Qt::ShiftModifier);
        press(box, Qt::Key_6, Qt::ControlModifier | Qt::KeypadModifier);
        dialogs.expect("SetDataLocation", changeFolder);
        press(box, Qt::Key_6, Qt::ControlModifier);
    });
    trigger("mnupreferences");

    EXPECT_TRUE(mainWindow().hasEnded());
    EXPECT_EQ(context.settings.GetSetting("datalocation"), moved);
    EXPECT_EQ(GetOption(db, "gd_OvertimeFactor"), "") << "The exit has saved the options";
}

TEST_F(DataFolderTest, CancellingFromTheDailyWindowGoesOnEvenInARunThatWillSaveNothing)
{
    ASSERT_TRUE(start());
    session.gb_Quitting = true;
    dialogs.expect("SetDataLocation", [](QDialog *dialog) { click(dialog, "CancelButton"); });
    press(find(child(Form::dailyflexgrid), "Grid1"), Qt::Key_6, Qt::ControlModifier);
    EXPECT_FALSE(mainWindow().hasEnded());
}

TEST_F(DataFolderTest, AStartWithoutAFolderGoesOnInTheOneThatIsChosen)
{
    loseAllFolders();
    dialogs.expect("SetDataLocationStart", [&](QDialog *dialog) {
        prompter.expect(folderNeeded);
        click(dialog, "SetLocationButton");
        type(dialog, "TxtPath", moved);
        prompter.expect("The data folder location has been set to " + moved);
        click(dialog, "SetLocationButton");
    });
    EXPECT_TRUE(start());
    EXPECT_EQ(session.gs_DBPath, moved + "/Ombrivel.db");
}

TEST_F(DataFolderTest, ATypedRelativeFolderIsStoredWhereItLiesForStartsFromAnywhere)
{
    loseAllFolders();
    dialogs.expect("SetDataLocationStart", [&](QDialog *dialog) {
        type(dialog, "TxtPath", "elsewhere/../moved/");
        prompter.expect("The data folder location has been set to " + moved);
        click(dialog, "SetLocationButton");
    });
    {
        const WorkingFolder started(account.path());
        ASSERT_TRUE(start());
    }
    EXPECT_EQ(context.settings.GetSetting("datalocation"), moved);

    const WorkingFolder startedElsewhere(account.path("elsewhere"));
    restart();
    EXPECT_EQ(session.gs_DBPath, moved + "/Ombrivel.db");
    dialogs.expect("SetDataLocation", [&](QDialog *dialog) {
        type(dialog, "TxtPath", "./next");
        prompter.expectStart("You are about to change the location of your Ombrivel database from: \n\n"
                                 + moved + "\n\nto: \n\n" + account.path("elsewhere/next") + "\n\n",
                             Answer::Yes);
        prompter.expectStart("The new data location has been set to " + account.path("elsewhere/next") + " ");
        click(dialog, "SetLocationButton");
    });
    press(find(child(Form::dailyflexgrid), "Grid1"), Qt::Key_6, Qt::ControlModifier);
    EXPECT_EQ(context.settings.GetSetting("datalocation"), account.path("elsewhere/next"));
}

TEST_F(DataFolderTest, AStartEndsWhenNoFolderIsChosen)
{
    loseAllFolders();
    dialogs.expect("SetDataLocationStart", [&](QDialog *dialog) {
        type(dialog, "TxtPath", moved);
        click(dialog, "CancelButton");
    });
    prompter.expect("No data folder was selected. Ombrivel will exit.");
    EXPECT_FALSE(start());
}

TEST_F(SshfsFolderTest, AStartThereIsRefusedBeforeAnythingIsWrittenAndOffersTheFolderDialog)
{
    db.CloseDB();
    ASSERT_TRUE(QFile::copy(session.gs_DBPath, served + "/Ombrivel.db"));
    const QByteArray data = fileContents(served + "/Ombrivel.db");
    const SshfsMount mount(served, share);
    ASSERT_TRUE(mount.isMounted());
    const QStringList before = servedFiles();
    context.settings.SaveSetting("datalocation", share);

    prompter.expect(refusal(share));
    dialogs.expect("SetDataLocationStart", [&](QDialog *dialog) {
        type(dialog, "TxtPath", share + "/new");
        prompter.expect(refusal(share + "/new"));
        click(dialog, "SetLocationButton");
        prompter.expect("No data folder was selected. Ombrivel will exit.");
        click(dialog, "CancelButton");
    });
    EXPECT_FALSE(start());

    EXPECT_EQ(prompter.last().title, "Set Data Folder Location");
    EXPECT_EQ(context.settings.GetSetting("datalocation"), share);
    EXPECT_EQ(servedFiles(), before);
    EXPECT_TRUE(fileContents(served + "/Ombrivel.db") == data);
}

TEST_F(SshfsFolderTest, WithTheDataHomeThereTheStartMakesNoFolderBeforeItRefuses)
{
    putTheDataHomeOnTheShare();
    const SshfsMount mount(served, share, {"subtype=share"});
    ASSERT_TRUE(mount.isMounted());
    const QStringList before = servedFiles();
    const QString defaultFolder = share + "/Halvenor/Ombrivel";
    context.settings.SaveSetting("datalocation", moved);

    prompter.expectStart("The path " + moved + " was not found.", Answer::Yes);
    prompter.expect(refusalOfAnUnknownKind(defaultFolder));
    dialogs.expect("SetDataLocationStart", [&](QDialog *dialog) {
        EXPECT_TRUE(find(dialog, "DefaultButton")->isEnabled());
        click(dialog, "DefaultButton");
        prompter.expect(refusalOfAnUnknownKind(defaultFolder));
        click(dialog, "SetLocationButton");
        prompter.expect("No data folder was selected. Ombrivel will exit.");
        click(dialog, "CancelButton");
    });
    EXPECT_FALSE(start());
    EXPECT_EQ(servedFiles(), before);
}

TEST_F(SshfsFolderTest, WithTheDataHomeThereSetDataLocationMakesNoFolder)
{
    putTheDataHomeOnTheShare();
    const SshfsMount mount(served, share, {"subtype=share"});
    ASSERT_TRUE(mount.isMounted());
    const QStringList before = servedFiles();

    ASSERT_TRUE(start());
    dialogs.expect("SetDataLocation", [&](QDialog *dialog) {
        click(dialog, "DefaultButton");
        prompter.expect(refusalOfAnUnknownKind(share + "/Halvenor/Ombrivel"));
        click(dialog, "SetLocationButton");
        click(dialog, "CancelButton");
    });
    press(find(child(Form::dailyflexgrid), "Grid1"), Qt::Key_6, Qt::ControlModifier);

    EXPECT_EQ(context.settings.GetSetting("datalocation"), account.dataFolder());
    EXPECT_EQ(servedFiles(), before);
}

TEST_F(SshfsFolderTest, SetDataLocationRefusesItAlsoThroughALink)
{
    ASSERT_TRUE(start());
    const SshfsMount mount(served, share);
    ASSERT_TRUE(mount.isMounted());
    QFile::link(share, account.path("link"));
    const QStringList before = servedFiles();

    dialogs.expect("SetDataLocation", [&](QDialog *dialog) {
        for (const QString &folder : {share, account.path("link")}) {
            type(dialog, "TxtPath", folder);
            prompter.expect(refusal(folder));
            click(dialog, "SetLocationButton");
            EXPECT_EQ(prompter.last().title, "Unsuitable Data Folder");
        }
        click(dialog, "CancelButton");
    });
    press(find(child(Form::dailyflexgrid), "Grid1"), Qt::Key_6, Qt::ControlModifier);

    EXPECT_FALSE(mainWindow().hasEnded());
    EXPECT_EQ(context.settings.GetSetting("datalocation"), account.dataFolder());
    EXPECT_EQ(servedFiles(), before);
}

// The seats on such a mount show only this computer's programs, so a damaged file there is never replaced.
TEST_F(SshfsFolderTest, ARepairThereChangesNothing)
{
    db.CloseDB();
    QByteArray damaged = fileContents(session.gs_DBPath);
    damaged.replace(damaged.size() - 3000, 8, "damaged!");
    writeFile(served + "/Ombrivel.db", damaged);
    const SshfsMount mount(served, share);
    ASSERT_TRUE(mount.isMounted());
    const QStringList before = servedFiles();

    EXPECT_EQ(RepairDB(share + "/Ombrivel.db", db.key()), Repair::CannotTell);
    EXPECT_EQ(servedFiles(), before);
    EXPECT_TRUE(fileContents(served + "/Ombrivel.db") == damaged);
}

} // namespace
} // namespace ombrivel
