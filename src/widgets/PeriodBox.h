#pragma once

#include "core/Week.h"

#include <QGroupBox>

class QButtonGroup;
class QDateEdit;

namespace ombrivel {

struct Context;

/// The group in which a window's period is chosen: `startdate`, `enddate` and an option button for each kind
/// of period. It opens on Day, with both dates on the current day. Choosing a kind sets the dates once; the
/// user may change both afterwards.
class PeriodBox : public QGroupBox
{
    Q_OBJECT

public:
    enum class Period { Day, Week, Month, Year, Range, All };

    enum class Variant {
        Payroll,   ///< "Dates": Day, Week and Date Range. Neither date follows the other.
        Conflicts, ///< The same without a title.
        Hours,     ///< The end follows the start through a week, and either date pushes the other along.
        Leave,     ///< All kinds. The week is the current day's, and with Day the end follows the start.
    };

    PeriodBox(const Context &context, Variant variant, QWidget *parent = nullptr);

    Period period() const;
    QDate startDate() const;
    QDate endDate() const;
    /// With Day the start date alone; otherwise the two dates, which the user may have reversed.
    DateRange range() const;

signals:
    /// Another kind of period was chosen, and the dates are set for it.
    void periodChosen();
    /// The user has changed a date, and the other one has followed.
    void datesChanged();

private:
    QLayout *makeOptions();
    void choose(Period period);
    void startChanged();
    void endChanged();
    void setDates(DateRange days);

    const Context &m_context;
    Variant m_variant;
    QDateEdit *m_start;
    QDateEdit *m_end;
    QButtonGroup *m_options;
};

} // namespace ombrivel
