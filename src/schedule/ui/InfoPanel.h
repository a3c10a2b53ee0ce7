#pragma once

#include <QFrame>

class QLabel;

namespace ombrivel {

struct Context;

/// Tells of one employee's hours, entries and leave on the current day and in its week.
class InfoPanel : public QFrame
{
public:
    explicit InfoPanel(Context &context);

    void UpdateDailyFlexEmpInfo(qint64 personid);

private:
    Context &m_context;
    QLabel *m_day;
    QLabel *m_dayHours;
    QLabel *m_dayEntries;
    QLabel *m_leave;
    QLabel *m_week;
    QLabel *m_weekHours;
    QLabel *m_hoursRequested;
};

} // namespace ombrivel
