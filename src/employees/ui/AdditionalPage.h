#pragma once

#include "employees/EmployeeLists.h"
#include "employees/EmployeeRecord.h"
#include "employees/ui/Host.h"
#include "widgets/FrameClient.h"
#include "widgets/RowGrid.h"

#include <QWidget>

class QComboBox;
class QLineEdit;

namespace ombrivel {

class AmountBox;
class SkillBox;

/// The tab with an employee's primary position and pay, qualifications and desired shifts.
class AdditionalPage : public QWidget, private FrameClient
{
    Q_OBJECT

public:
    /// The page follows whichever employee `lists` stands for at the time.
    AdditionalPage(Frame &frame, Host host, const EmployeeLists &lists);

    void showRecord(const EmployeeRecord &record, const QStringList &positions);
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
    QString primaryPosition() const;
    bool requirePrimaryPosition(const QString &refusal) const;
    void addQualification();
    void deleteQualification();
    void addDesiredShift();
    void deleteDesiredShift();

    Host m_host;
    const EmployeeLists &m_lists;
    QComboBox *m_position;
    AmountBox *m_rate;
    QLineEdit *m_hours;
    /// Kept with the record, though nobody is shown it.
    QLineEdit *m_shifts;
    SkillBox *m_skill;
    RowGrid *m_qualifications;
    RowGrid *m_desiredShifts;
};

} // namespace ombrivel
