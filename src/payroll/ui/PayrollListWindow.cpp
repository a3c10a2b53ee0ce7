#include "payroll/ui/PayrollListWindow.h"

#include "printing/ui/ListPrinting.h"
#include "widgets/Controls.h"
#include "widgets/ListView.h"

namespace ombrivel {

using namespace layouts;

PayrollListWindow::PayrollListWindow(Frame &frame, Form form, const QString &caption,
                                     std::vector<TableColumn> columns)
    : ChildWindow(frame, form, caption, Print | Preview | Rtf)
    , m_heading(heading("heading"))
    , m_list(named<ListView>("paylistview", std::move(columns)))
{
    m_heading->setWordWrap(true);
    // Whatever the font, there is room for a week with its total, and for the long figures of a year.
    m_list->setMinimumSize(m_list->sizeHint() + QSize(m_list->fontMetrics().horizontalAdvance("000,000"), 0));
}

void PayrollListWindow::print(const PrintTarget &target)
{
    printList(frame(), *m_list, printedTitle(), target);
}

void PayrollListWindow::preview()
{
    previewList(frame(), *m_list, title());
}

QBoxLayout *PayrollListWindow::arrange(QLayout *choices, QWidget *extraButton, const QString &previewCaption)
{
    // File > Print Preview is the user's way to the preview; the button is there for whatever presses it.
    QPushButton *previewButton = button("PreviewButton", previewCaption, [this] { preview(); });
    previewButton->hide();
    QVBoxLayout *buttons = column({button("printbutton", "Print...", [this] { print({}); }),
                                   button("refreshbutton", "Refresh", [this] { refreshbutton_Click(); }),
                                   closeButton("Command1"), stretch, previewButton});
    if (extraButton)
        buttons->addWidget(extraButton);
    QVBoxLayout *contents = column({row({grow(choices), buttons}), m_heading, grow(m_list)});
    setLayout(contents);
    return contents;
}

QString PayrollListWindow::title() const
{
    return m_heading->text();
}

void PayrollListWindow::setTitle(const QString &title)
{
    m_heading->setText(title);
}

} // namespace ombrivel
