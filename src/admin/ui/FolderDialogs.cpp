#include "admin/ui/FolderDialogs.h"

#include "admin/Backup.h"
#include "admin/DataFolder.h"
#include "platform/ui/Desktop.h"
#include "widgets/Controls.h"
#include "widgets/Layouts.h"
#include "widgets/Look.h"

namespace ombrivel {

using namespace layouts;

namespace {

constexpr int folderBoxCharacters = 62;
constexpr int sectionGap = 8;

} // namespace

FolderDialog::FolderDialog(Frame &frame, const QString &name, const QString &caption, const QString &folder)
    : Dialog(frame, name, caption)
    , m_folder(named<QLineEdit>("TxtPath", folder))
    , m_browse(button("BrowseButton", "Browse...", [this] { browse(); }))
{
    m_folder->setMinimumWidth(folderBoxCharacters * fontMetrics().averageCharWidth());
}

void FolderDialog::layOut(std::initializer_list<Item> sections)
{
    QVBoxLayout *page = column(sections);
    page->insertStretch(page->count() - 1);
    for (int section = int(sections.size()) - 1; section > 0; --section)
        page->insertSpacing(section, sectionGap);
    setLayout(page);
}

QString FolderDialog::folder() const
{
    return m_folder->text();
}

void FolderDialog::setFolder(const QString &folder)
{
    m_folder->setText(folder);
}

QLayout *FolderDialog::folderPicker(const QString &caption)
{
    QLayout *picker = row({grow(m_folder), m_browse});
    if (caption.isEmpty())
        return picker;
    QLabel *title = heading("Label1", caption);
    title->setBuddy(m_folder);
    return column({title, picker});
}

QPushButton *FolderDialog::defaultFolderButton()
{
    QPushButton *made =
        button("DefaultButton", "Set to Default", [this] { setFolder(session().gs_DefaultDataFolder); });
    made->setEnabled(!session().gs_DefaultDataFolder.isEmpty());
    return made;
}

void FolderDialog::browse()
{
    if (const QString chosen = desktop().BrowseForFolder("Select Folder"); !chosen.isEmpty())
        setFolder(chosen);
}

BackupDialog::BackupDialog(Frame &frame)
    : FolderDialog(frame, "backup", "Ombrivel Backup", lastBackupFolder(frame.context()))
{
    QPushButton *start = defaultButton("backupbutton", "Backup", [this] { backUp(); });
    layOut({
        paragraph("Label3", "You are about to backup your Ombrivel data \"Ombrivel.db\". This data will "
                            "replace any data already at the backup location."),
        folderPicker("Backup Location"),
        paragraph("Label2", "If backing up to a removable media device, make sure the device is ready before "
                            "clicking Backup button."),
        row({stretch, start, cancelButton("CancelButton")}),
    });
    start->setFocus();
}

void BackupDialog::backUp()
{
    const ScopedCursor busy;
    if (backUpData(context(), folder()))
        accept();
}

RestoreDialog::RestoreDialog(Frame &frame)
    : FolderDialog(frame, "RestoreSchedData", "Ombrivel Restore", lastBackupFolder(frame.context()))
{
    layOut({
        paragraph("Label3", "You are about to restore Ombrivel data (employee and schedule data) from the "
                            "folder selected below. The Ombrivel.db database file found in the folder "
                            "selected below will be used to replace (overwrite) the shedule data currently "
                            "in use. After restore is complete, you must restart Ombrivel to use the "
                            "restored data."),
        folderPicker("Restore from"),
        paragraph("Label2",
                  "If restoring from a removable media device, make sure the device is ready before "
                  "clicking Restore button."),
        row({stretch, button("RestoreButton", "Restore", [this] { restore(); }),
             cancelButton("CancelButton")}),
    });
    browseButton()->setFocus();
}

void RestoreDialog::restore()
{
    const ScopedCursor busy;
    if (restoreData(context(), folder())) {
        accept();
        throw ProgramEnd();
    }
}

ChangeDataFolderDialog::ChangeDataFolderDialog(Frame &frame)
    : FolderDialog(frame, "SetDataLocation", "Set Data Location", frame.context().session.gs_DataLocation)
{
    layOut({
        heading("Label1", "Set Data Location"),
        paragraph("Label3", "Use the browse button to select a path to the Ombrivel.db data."),
        folderPicker(),
        row({defaultFolderButton(), stretch,
             defaultButton("SetLocationButton", "Set Location", [this] { change(); }),
             cancelButton("CancelButton")}),
    });
    folderBox()->setFocus();
}

void ChangeDataFolderDialog::change()
{
    if (changeDataFolder(context(), folder())) {
        accept();
        throw ProgramEnd();
    }
}

SelectDataFolderDialog::SelectDataFolderDialog(Frame &frame)
    : FolderDialog(frame, "SetDataLocationStart", "Select Folder for Ombrivel Data",
                   frame.context().session.gs_DataLocation)
{
    QPushButton *toDefault = defaultFolderButton();
    layOut({
        paragraph("Label3", "Use the browse button to select a path for the Ombrivel data."),
        folderPicker(),
        row({toDefault, stretch, defaultButton("SetLocationButton", "OK", [this] { select(); }),
             button("CancelButton", "Cancel", [this] { giveUp(); })}),
    });
    toDefault->setFocus();
}

void SelectDataFolderDialog::select()
{
    if (selectDataFolder(context(), folder()))
        accept();
}

void SelectDataFolderDialog::giveUp()
{
    session().gb_Quitting = true;
    reject();
}

} // namespace ombrivel
