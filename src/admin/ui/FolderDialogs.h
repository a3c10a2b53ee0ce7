#pragma once

#include "widgets/Dialog.h"
#include "widgets/Layouts.h"

class QLineEdit;

namespace ombrivel {

/// A dialog in which the user names a folder, by typing or by browsing.
class FolderDialog : public Dialog
{
protected:
    FolderDialog(Frame &frame, const QString &name, const QString &caption, const QString &folder);

    /// Stacks the sections with some room between them. The last one, with the buttons, stays at the bottom.
    void layOut(std::initializer_list<layouts::Item> sections);

    QString folder() const;
    void setFolder(const QString &folder);

    /// The folder box and its Browse button, under a caption unless that is empty.
    QLayout *folderPicker(const QString &caption = {});
    /// The button that offers the default data folder.
    QPushButton *defaultFolderButton();

    QLineEdit *folderBox() const { return m_folder; }
    QPushButton *browseButton() const { return m_browse; }

private:
    void browse();

    QLineEdit *m_folder;
    QPushButton *m_browse;
};

class BackupDialog : public FolderDialog
{
public:
    explicit BackupDialog(Frame &frame);

private:
    void backUp();
};

/// Ends the program once the data has been restored.
class RestoreDialog : public FolderDialog
{
public:
    explicit RestoreDialog(Frame &frame);

private:
    void restore();
};

/// Points the next start at another data folder, and then ends the program.
class ChangeDataFolderDialog : public FolderDialog
{
public:
    explicit ChangeDataFolderDialog(Frame &frame);

private:
    void change();
};

/// Asks a start that knows no data folder for one, which it leaves in `gs_DataLocation`.
class SelectDataFolderDialog : public FolderDialog
{
public:
    explicit SelectDataFolderDialog(Frame &frame);

private:
    void select();
    void giveUp();
};

} // namespace ombrivel
