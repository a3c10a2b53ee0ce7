#pragma once

#include "widgets/Dialog.h"
#include "widgets/Layouts.h"

#include <optional>

class QLabel;
class QLineEdit;

namespace ombrivel {

class RowGrid;

/// The base of the dialogs that list the named schedules and tell how much the selected one holds.
/// None is selected until the user picks one.
class ScheduleListDialog : public Dialog
{
protected:
    ScheduleListDialog(Frame &frame, const QString &name, const QString &caption);

    /// Lays the dialog out, with `prompt` above the list and `buttons` at the bottom.
    void arrange(const QString &prompt, std::initializer_list<layouts::Item> buttons);

    bool load() override;
    /// Runs when the user has picked a schedule, before its figures are read.
    virtual void picked() {}

    void LoadScheduleList();
    /// The key of the selected schedule. When there is none, the user is told `complaint`.
    std::optional<qint64> requireSelection(const QString &complaint);
    RowGrid *list() const { return m_list; }

private:
    std::optional<qint64> selectedId() const;
    void showSummary();

    RowGrid *m_list;
    QLineEdit *m_firstDate;
    QLineEdit *m_lastDate;
    QLabel *m_count;
};

} // namespace ombrivel
