#include "mainwindow/DataLocation.h"

#include "admin/DataFolder.h"
#include "core/Context.h"
#include "core/DataFile.h"
#include "platform/Files.h"
#include "platform/Folders.h"
#include "platform/Mounts.h"

#include <QDir>

namespace ombrivel {

namespace {

constexpr auto notFoundTitle = "Ombrivel database could not be found";

bool isFirstRun(const Context &context)
{
    return context.session.gl_NumRun == 1;
}

QString besideProgram(const QString &fileName)
{
    return GetSpecialFolder(SpecialFolder::Program) + fileName;
}

[[noreturn]] void quit(Context &context, const Message &farewell)
{
    context.prompter.show(farewell);
    throw ProgramEnd();
}

[[noreturn]] void quitWithoutData(Context &context)
{
    quit(context, {"Without a schedule data file Ombrivel cannot continue.", gs_AppTitle, Icon::Information});
}

QString rememberedFolder(Context &context)
{
    const QString &defaultFolder = context.session.gs_DefaultDataFolder;
    if (isFirstRun(context))
        return defaultFolder;

    const QString folder = context.settings.GetSetting("datalocation");
    if (folderExists(folder))
        return folder;
    if (!context.prompter.confirm("The path " + folder + " was not found. \n\n"
                                      + "Would you like to set the data location to the default path "
                                      + defaultFolder + " ?",
                                  Icon::Exclamation, notFoundTitle))
        quitWithoutData(context);
    return defaultFolder;
}

[[noreturn]] void quitUnreachable(Context &context, const DataFolderDialogs &dialogs)
{
    const Session &session = context.session;
    if (!isNetworkFolder(session.gs_DataLocation)) {
        context.prompter.warn(
            "The Ombrivel.db file was not found in the folder " + session.gs_DataLocation
                + " The folder and/or the Ombrivel.db file may be missing. This file should be "
                  "in the folder "
                + session.gs_DefaultDataFolder,
            "Error: Missing Folder or Database");
    } else if (context.prompter.confirm(
                   "Unable to connect to the network location " + session.gs_DataLocation
                       + ". Possible causes include the network location being unavailable "
                         "or the Ombrivel.db file missing from this location.\n\n"
                         "Would you like to select another folder?",
                   Icon::Exclamation, "Unable to Connect to Database.")) {
        dialogs.chooseForNextRun();
        throw ProgramEnd();
    }
    quit(context, {"Ombrivel will now terminate.", "Unable to connect to database", Icon::Exclamation});
}

void chooseFolder(Context &context, const DataFolderDialogs &dialogs)
{
    Session &session = context.session;
    session.gs_DefaultDataFolder = GetDefaultDataFolder();
    session.gs_DataLocation = rememberedFolder(context);
    // Refused before anything is made or written there: not even the folder, the seat or the safety copy.
    if (session.gs_DataLocation.isEmpty() || refuseUnsafeMount(context.prompter, session.gs_DataLocation)
        || !folderExists(session.gs_DataLocation)) {
        session.gs_DataLocation.clear();
        dialogs.chooseForThisRun();
    }
    if (session.gs_DataLocation.isEmpty())
        quit(context, {"No data folder was selected. Ombrivel will exit.", "Set Data Folder Location",
                       Icon::Exclamation});
    if (!isReachable(session.gs_DataLocation))
        quitUnreachable(context, dialogs);
    // A setting of an older run may hold a relative folder: from now on it is kept where this start found it.
    session.gs_DataLocation = absoluteFolder(session.gs_DataLocation);
    session.gs_DBPath = QDir(session.gs_DataLocation).filePath(dataFileName);
}

void createMissingFile(Context &context)
{
    const Session &session = context.session;
    const QString templateFile = besideProgram(templateFileName);
    if (isFirstRun(context)) {
        const QString readyFile = besideProgram(dataFileName);
        createDataFile(QFile::exists(readyFile) ? readyFile : templateFile, session.gs_DBPath,
                       context.db.key());
        return;
    }

    if (!context.prompter.confirm("The Ombrivel database " + session.gs_DBPath + " was not found. \n\n"
                                      + "This special file contains all of the schedule information. "
                                        "Would you like to create a new schedule database?",
                                  Icon::Exclamation, notFoundTitle))
        quitWithoutData(context);
    if (!QFile::exists(templateFile)) {
        quit(context, {"Ombrivel was unable to create a new schedule database. The program will exit.",
                       gs_AppTitle, Icon::Exclamation});
    }
    // The question may have stood for a while: a file that has turned up since is never overwritten.
    if (QFile::exists(session.gs_DBPath))
        return;
    createDataFile(templateFile, session.gs_DBPath, context.db.key());
    context.prompter.inform("A new Ombrivel.db database was created and placed in the "
                                + session.gs_DataLocation + " directory.",
                            "New schedule database created");
}

void CopyDatabaseToBak(Context &context)
{
    context.db.copyTo(QDir(context.session.gs_DataLocation).filePath(safetyCopyName));
}

void openFile(Context &context)
{
    const Session &session = context.session;
    if (!QFile::exists(session.gs_DBPath))
        createMissingFile(context);

    // Reading all of a shared file over the network at every start would take too long.
    const bool local = !isNetworkFolder(session.gs_DataLocation);
    if (!context.db.OpenDB(local ? Database::Check::Integrity : Database::Check::None)) {
        quit(context, {"Unable to open the Ombrivel.db file located at " + session.gs_DataLocation
                           + " Ombrivel will now exit.",
                       "Unable to Connect to Database"});
    }
    if (!context.db.OpenRecordsetChecked("SELECT optionvalue FROM options WHERE optionname = 'passwordowner'",
                                         [](const SqlRow &) {}))
        throw ProgramEnd();
    if (local)
        CopyDatabaseToBak(context);
}

[[noreturn]] void quitAfterFailure(Context &context, int number, const QString &description)
{
    quit(context, {"Unable to read, write or copy Ombrivel database. [Ombrivel Load]Error: "
                       + QString::number(number) + "  " + description + "  Program will terminate.",
                   "Error: Ombrivel Database", Icon::Critical});
}

} // namespace

QString GetDefaultDataFolder()
{
    const QString base = GetSpecialFolder(SpecialFolder::ApplicationData);
    if (base.isEmpty())
        return {};
    const QString folder = base + "Halvenor/Ombrivel";
    // Where the user's data home lies on a share that the start refuses, nothing is made on that share.
    if (judgeFolder(folder).fault == SharingFault::None)
        QDir().mkpath(folder);
    return folder;
}

void openData(Context &context, const DataFolderDialogs &dialogs)
{
    chooseFolder(context, dialogs);
    try {
        openFile(context);
    } catch (const FileError &error) {
        quitAfterFailure(context, error.number(), error.description());
    } catch (const SqlError &error) {
        quitAfterFailure(context, error.number(), error.description());
    }
    context.settings.SaveSetting("DataLocation", context.session.gs_DataLocation);
}

} // namespace ombrivel
