#pragma once

#include "widgets/Dialog.h"
#include "widgets/Layouts.h"

#include <QHash>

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
    /// The name under which the list shows it.
    QString listedName(qint64 id) const { return m_names.value(id); }
    /// Tells the user that the schedule, which the list shows, no longer exists, and lists the schedules
    /// anew.
    void reportVanished(qint64 id);
    bool readsOpenSchedule() const override { return false; }
    /// The list is what the user needs once a schedule has gone: it stays open and lists them anew.
    void scheduleVanished() override { LoadScheduleList(); }
    RowGrid *list() const { return m_list; }

private:
    std::optional<qint64> selectedId() const;
    void showSummary();

    RowGrid *m_list;
    QLineEdit *m_firstDate;
    QLineEdit *m_lastDate;
    QLabel *m_count;
    QHash<qint64, QString> m_names;
};

} // namespace ombrivel
