#include "reports/ui/DayColumnsBox.h"

#include "platform/NumberFormat.h"
#include "reports/ReportSettings.h"
#include "widgets/AmountBox.h"
#include "widgets/Controls.h"
#include "widgets/Layouts.h"

#include <QApplication>
#include <QCheckBox>
#include <QFocusEvent>

namespace ombrivel {

namespace {

const QString messageTitle = QStringLiteral("Configure Weekly Report");

/// Whether the user has gone on to another control. A click on a button is left to that button, which a
/// message in between would leave pressed and without effect.
bool movesOn(const QFocusEvent &event)
{
    if (event.reason() == Qt::MouseFocusReason)
        return !qobject_cast<QPushButton *>(QApplication::focusWidget());
    return event.reason() != Qt::ActiveWindowFocusReason && event.reason() != Qt::PopupFocusReason;
}

} // namespace

DayColumnsBox::DayColumnsBox(Frame &frame)
    : QGroupBox("Days")
    , FrameClient(frame)
    , m_days(digitsBox("numdays"))
    , m_fit(named<QCheckBox>("FitToPageCheck", "Fit to page"))
    , m_width(decimalBox("columnwidth"))
{
    setObjectName("daysFrame");
    setLayout(layouts::form({{"Num. days", m_days}, {"", m_fit}, {"Column width (in.)", m_width}}));

    options().gi_ReportNumDays = reportDayCount(options());
    m_days->setText(QString::number(options().gi_ReportNumDays));
    m_fit->setChecked(options().gb_ReportFitToPage);
    m_width->setEnabled(!m_fit->isChecked());
    fitWidthIfTicked();
    m_width->setText(widthText());

    m_days->installEventFilter(this);
    on(m_fit, &QCheckBox::toggled, [this] { FitToPageCheck_Click(); });
}

bool DayColumnsBox::apply()
{
    if (!takeDayCount()) {
        prompter().inform("Number of days must be a number between 1 and 45", messageTitle);
        m_days->setFocus();
        m_days->selectAll();
        return false;
    }
    options().gb_ReportFitToPage = m_fit->isChecked();
    if (const double typed = parseDecimal(m_width->text()).value_or(0); typed > 0)
        options().gi_ReportColumnWidth = typed;
    fitWidthIfTicked();
    return true;
}

bool DayColumnsBox::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::FocusOut && isVisible() && movesOn(*static_cast<QFocusEvent *>(event)))
        frame().attempt([this] { numdays_LostFocus(); });
    return QGroupBox::eventFilter(watched, event);
}

void DayColumnsBox::numdays_LostFocus()
{
    if (m_days->text().isEmpty())
        m_days->setText(QString::number(daysPerWeek));
    if (!takeDayCount()) {
        prompter().inform("Number of days must be between 1 and 45", messageTitle);
    } else if (m_fit->isChecked()) {
        fitWidthIfTicked();
        m_width->setText(widthText() + '"');
    }
}

void DayColumnsBox::FitToPageCheck_Click()
{
    takeDayCount();
    fitWidthIfTicked();
    m_width->setEnabled(!m_fit->isChecked());
    m_width->setText(widthText());
}

bool DayColumnsBox::takeDayCount()
{
    const int days = m_days->text().toInt();
    if (days < 1 || days > mostReportDays)
        return false;
    options().gi_ReportNumDays = days;
    return true;
}

void DayColumnsBox::fitWidthIfTicked()
{
    if (m_fit->isChecked())
        options().gi_ReportColumnWidth = fittedColumnWidth(options());
}

QString DayColumnsBox::widthText() const
{
    return formatNumber(Fraction::fromDouble(options().gi_ReportColumnWidth), u"0.00");
}

} // namespace ombrivel
