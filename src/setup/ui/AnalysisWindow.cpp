#include "setup/ui/AnalysisWindow.h"

#include "platform/DateFormat.h"
#include "printing/ui/ListPrinting.h"
#include "setup/StaffingAnalysis.h"
#include "widgets/Controls.h"
#include "widgets/ItemBox.h"
#include "widgets/Layouts.h"
#include "widgets/Look.h"
#include "widgets/RowGrid.h"

#include <QComboBox>
#include <QListWidget>

#include <map>

namespace ombrivel {

namespace {

struct Mark
{
    QIcon picture;
    QString meaning;
};

std::map<Staffed, Mark> marks()
{
    return {{Staffed::Exactly, {icon("staffed-exactly"), "Number scheduled equals staffing level"}},
            {Staffed::Over, {icon("staffed-over"), "Over staffed"}},
            {Staffed::Under, {icon("staffed-under"), "Under staffed"}}};
}

std::vector<TableColumn> columns()
{
    return {{"Shift", 115},
            {"Position", 115},
            {"Needed", 95, Qt::AlignRight},
            {"Scheduled", 105, Qt::AlignRight}};
}

std::vector<TableRow> rowsOf(const std::vector<PairAnalysis> &analysis)
{
    const std::map<Staffed, Mark> markOf = marks();
    std::vector<TableRow> rows;
    rows.reserve(analysis.size());
    for (const PairAnalysis &pair : analysis) {
        TableCell shift(markOf.at(pair.outcome()).picture, pair.shift);
        shift.meaning = int(pair.outcome());
        rows.push_back(
            {{shift, pair.position, QString::number(pair.needed), QString::number(pair.scheduled)}});
    }
    return rows;
}

QListWidget *setuplegend()
{
    constexpr QColor background(236, 233, 216);
    auto *legend = named<QListWidget>("legend");
    QPalette colors = legend->palette();
    colors.setColor(QPalette::Base, background);
    colors.setColor(QPalette::Text, readableOn(background));
    legend->setPalette(colors);
    legend->setSelectionMode(QAbstractItemView::NoSelection);
    legend->setFocusPolicy(Qt::NoFocus);
    const int lineHeight = legend->fontMetrics().height();
    legend->setIconSize({lineHeight, lineHeight});
    legend->setSpacing(2);
    legend->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    legend->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    for (const auto &[outcome, mark] : marks())
        legend->addItem(new QListWidgetItem(mark.picture, mark.meaning));
    legend->setFixedHeight(legend->count() * (legend->sizeHintForRow(0) + 2 * legend->spacing())
                           + 2 * legend->frameWidth());
    return legend;
}

} // namespace

AnalysisWindow::AnalysisWindow(Frame &frame)
    : ChildWindow(frame, Form::analyzelevels, "Analyze Staffing Levels", Print | Preview | Rtf)
    , m_day(datePicker("analyzeday"))
    , m_shift(new ItemBox("shiftCombo", ItemKind::Shift, ItemBox::Lead::All))
    , m_position(new ItemBox("PositionCombo", ItemKind::Position, ItemBox::Lead::All))
    , m_title(heading("Label4"))
    , m_list(named<RowGrid>("Bblistview1", columns()))
    , m_previewButton(button("PreviewButton", "Preview",
                             [this] { previewList(this->frame(), *m_list, m_title->text()); }))
{
    using namespace layouts;

    SetDatePickerFormat(m_day, options());
    m_day->setDate(session().gdt_CurrentDate);
    m_list->setShowGrid(true);
    m_previewButton->hide();

    setLayout(
        column({row({group("Frame1", "Select Day to Analyze", column({m_day, stretch})),
                     grow(group("Frame2", "Shift / Position",
                                layouts::form({{"Shift", m_shift}, {"Position", m_position}}))),
                     column({stretch, button("analyzebutton", "Analyze", [this] { analyzebutton_Click(); }),
                             button("printbutton", "Print...", [this] { print({}); }), m_previewButton,
                             closeButton("Command2")})}),
                m_title, grow(m_list), label("Label1", "Legend"), setuplegend()}));
    resize(fromTwips(8145, 7350));
    setClosesOnEscape();

    on(m_day, &QDateEdit::dateChanged, [this] { analyzebutton_Click(); });
    for (ItemBox *combo : {m_shift, m_position})
        on(combo, &QComboBox::activated, [this] { analyzebutton_Click(); });
}

bool AnalysisWindow::load()
{
    frame().attempt([this] { deleteZeroLevels(db()); });
    m_shift->fill(db());
    m_position->fill(db());
    frame().attempt([this] { analyzebutton_Click(); });
    return true;
}

void AnalysisWindow::react(Change change)
{
    if (change == Change::OpenSchedule)
        analyzebutton_Click();
}

void AnalysisWindow::print(const PrintTarget &target)
{
    printList(frame(), *m_list, m_title->text(), target);
}

void AnalysisWindow::analyzebutton_Click()
{
    const ScopedCursor busy;
    setWindowTitle("Analyze Staffing Levels - " + session().openScheduleName());
    m_title->setText("Schedule analysis for " + formatDate(m_day->date(), gs_DailyCaptionDateFormat));
    // After a failed read no former rows stand under the new heading.
    m_list->clear();
    m_list->setRows(rowsOf(loadanalysis(context(), m_day->date(), filter())));
}

PairFilter AnalysisWindow::filter() const
{
    return {m_shift->chosen(), m_position->chosen()};
}

} // namespace ombrivel
