#include "admin/DataFolder.h"

#include "core/Context.h"
#include "platform/Folders.h"
#include "platform/Mounts.h"

namespace ombrivel {

namespace {

bool requireFolder(Prompter &prompter, const QString &folder)
{
    if (folder.isEmpty()) {
        prompter.inform("Use browse to search for a folder to be used to set the new data location.",
                        "Set New Data Location");
    }
    return !folder.isEmpty();
}

void record(Context &context, const QString &folder)
{
    context.session.gs_DataLocation = folder;
    context.settings.SaveSetting("datalocation", folder);
}

} // namespace

bool refuseUnsafeMount(Prompter &prompter, const QString &folder)
{
    const MountVerdict verdict = judgeFolder(folder);
    if (verdict.fault == SharingFault::None)
        return false;
    const QString where = "The folder " + folder + " lies on " + verdict.kind;
    QString why;
    switch (verdict.fault) {
    case SharingFault::None:
    case SharingFault::LocksNotShared:
        why = where
              + ", which does not pass file locks on between computers. Ombrivel would lose entries and "
                "damage the Ombrivel.db file there.";
        break;
    case SharingFault::LockUpgradeRefused:
        why = where
              + ". Its byte-range locks refuse the lock that Ombrivel takes to save a change, so nothing "
                "could be saved there; mounted with the option nobrl, the share passes no locks on between "
                "computers, and the Ombrivel.db file would be damaged.";
        break;
    case SharingFault::NotKnownSound:
        why = where
              + ", which is not known to pass file locks on between computers. Where they are not passed "
                "on, Ombrivel loses entries and damages the Ombrivel.db file.";
        break;
    }
    prompter.warn(
        why
            + " Ombrivel does not use this folder.\n\nChoose a folder on this computer's own disk, or "
              "share the data folder over NFS: version 4, or version 3 with its lock service "
              "running, and never with the option nolock or local_lock.",
        "Unsuitable Data Folder");
    return true;
}

bool selectDataFolder(Context &context, const QString &typed)
{
    if (!requireFolder(context.prompter, typed))
        return false;
    const QString folder = absoluteFolder(typed);
    if (refuseUnsafeMount(context.prompter, folder))
        return false;
    context.prompter.inform("The data folder location has been set to " + folder, "Setect Data Folder");
    record(context, folder);
    return true;
}

bool changeDataFolder(Context &context, const QString &typed)
{
    Prompter &prompter = context.prompter;
    if (!requireFolder(prompter, typed))
        return false;
    const QString folder = absoluteFolder(typed);
    if (refuseUnsafeMount(prompter, folder))
        return false;
    if (!prompter.confirm("You are about to change the location of your Ombrivel database from: \n\n"
                              + context.session.gs_DataLocation + "\n\nto: \n\n" + folder
                              + "\n\n Are you sure you want to change the location of your schedule data? ",
                          Icon::Exclamation, "Confirm Request to Change Data Location"))
        return false;

    prompter.inform("The new data location has been set to " + folder
                        + " Ombrivel must now shut down to finish setting the new location. When you restart "
                          "you will be using the schedule data located at the new path.",
                    "Set Data location Complete");
    record(context, folder);
    context.session.gb_Quitting = true;
    return true;
}

} // namespace ombrivel
