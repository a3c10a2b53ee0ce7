#pragma once

#include "core/Entry.h"
#include "core/KnownItem.h"
#include "core/Person.h"
#include "core/Workplace.h"
#include "schedule/Rules.h"
#include "widgets/Dialog.h"
#include "widgets/TimeEntry.h"

class QComboBox;
class QLineEdit;

namespace ombrivel {

class ItemBox;
class MarkedEmployees;

/// Changes one entry of the open schedule; `run` is true when it was saved. When the entry proves to be gone,
/// the dialog says so and has the daily window reloaded.
class EntryDialog : public Dialog
{
public:
    EntryDialog(Frame &frame, qint64 schedid);

protected:
    bool load() override;
    void showEvent(QShowEvent *event) override;

private:
    void showEntry();
    void LoadEmployeeList();
    void MarkEmployeeList();
    void rememberChosenEmployee();
    void takeTimesFromShift();
    void save();
    void reportMissingEntry();
    KnownEmployee chosenEmployee() const;

    qint64 gl_EditSchedId;
    Entry m_entry; ///< As it was loaded.
    TimeEntry::Texts m_loadedStart;
    TimeEntry::Texts m_loadedEnd;
    std::vector<Person> m_employees;
    std::vector<Shift> m_shifts;
    std::optional<Rules> m_rules;
    /// Changes only when a row is picked, so it outlasts a filter that hides the employee.
    qint64 m_chosenEmployee = unassignedId;

    MarkedEmployees *m_list;
    QComboBox *m_filter;
    ItemBox *m_shift;
    ItemBox *m_position;
    ItemBox *m_section;
    QLineEdit *m_note;
    TimeEntry *m_start;
    TimeEntry *m_end;
};

} // namespace ombrivel
