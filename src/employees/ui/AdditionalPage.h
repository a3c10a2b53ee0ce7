#pragma once

#include "employees/EmployeeLists.h"
#include "employees/EmployeeRecord.h"
#include "employees/ui/Host.h"
#include "widgets/FrameClient.h"
#include "widgets/RowGrid.h"

#include <QWidget>

class QLineEdit;

namespace ombrivel {

class AmountBox;
class ItemBox;
class SkillBox;

/// The tab with an employee's primary position and pay, qualifications and desired shifts.
class AdditionalPage : public QWidget, private FrameClient
{
    Q_OBJECT

public:
    /// The page follows whichever employee `lists` stands for at the time.
    AdditionalPage(Frame &frame, Host host, const EmployeeLists &lists);

    /// With the list of positions read again, or left empty.
    void showRecord(const EmployeeRecord &record, bool listPositions);
    /// The primary position chosen, by key.
    KnownItem primaryPosition() const;
    /// Puts what this page shows into the record.
    void gather(EmployeeRecord &record) const;
    /// Reads both lists again. A tab that is shown again keeps the rows that the user had selected.
    void loadLists(RowGrid::Selection selection);

signals:
    /// By the user.
    void positionChosen();
    void detailChanged();

private:
    QLayout *payFields();
    QLayout *listPanels();
    void loadqualifications(RowGrid::Selection selection = RowGrid::Selection::First);
    void loaddesiredshifts(RowGrid::Selection selection = RowGrid::Selection::First);
    /// The name that the primary position chosen has now, for the dialogs.
    QString primaryPositionNow();
    bool requirePrimaryPosition(const QString &refusal) const;
    void addQualification();
    void deleteQualification();
    void addDesiredShift();
    void deleteDesiredShift();

    Host m_host;
    const EmployeeLists &m_lists;
    ItemBox *m_position;
    AmountBox *m_rate;
    QLineEdit *m_hours;
    /// Kept with the record, though nobody is shown it.
    QLineEdit *m_shifts;
    SkillBox *m_skill;
    RowGrid *m_qualifications;
    RowGrid *m_desiredShifts;
};

} // namespace ombrivel
