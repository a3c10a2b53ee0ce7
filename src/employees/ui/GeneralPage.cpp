#include "employees/ui/GeneralPage.h"

#include "employees/ui/CommentDialog.h"
#include "employees/ui/StateBox.h"
#include "platform/DateFormat.h"
#include "widgets/CalendarDialog.h"
#include "widgets/Controls.h"
#include "widgets/Layouts.h"
#include "widgets/Look.h"
#include "widgets/NoteBox.h"

#include <QCheckBox>
#include <QToolButton>

#include <algorithm>

namespace ombrivel {

using namespace layouts;

namespace {

constexpr int columnGap = 18;

QString EmployeeRecord::*memberOf(CheckedField field)
{
    switch (field) {
    case CheckedField::LastName:
        return &EmployeeRecord::lname;
    case CheckedField::FirstName:
        return &EmployeeRecord::fname;
    case CheckedField::HireDate:
        return &EmployeeRecord::doh;
    case CheckedField::BirthDate:
        return &EmployeeRecord::dob;
    case CheckedField::EndDate:
        break;
    }
    return &EmployeeRecord::enddate;
}

} // namespace

GeneralPage::GeneralPage(Frame &frame)
    : FrameClient(frame)
    , m_state(named<StateBox>("state"))
    , m_note(named<NoteBox>("note"))
    , m_inactive(named<QCheckBox>("inactivecheck", "Inactive"))
{
    QHBoxLayout *fields = row({grow(personalFields(), 3), grow(employmentFields(), 2)});
    fields->insertSpacing(1, columnGap);
    QLabel *notes = label({}, "Notes");
    notes->setBuddy(m_note);
    m_note->setMinimumHeight(3 * fontMetrics().lineSpacing());
    m_note->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Ignored);
    QPushButton *expand = button("expandbutton", "Expand Comment...", [this] { expandComment(); });
    setLayout(column({fields, notes, grow(row({grow(m_note), column({expand, stretch})}))}));

    connect(m_state, &QComboBox::editTextChanged, this, &GeneralPage::detailChanged);
    connect(m_note, &QPlainTextEdit::textChanged, this, &GeneralPage::detailChanged);
    connect(m_inactive, &QCheckBox::toggled, this, &GeneralPage::detailChanged);
}

QLayout *GeneralPage::personalFields()
{
    return form({
        {"Last Name", nameBox("LName", &EmployeeRecord::lname)},
        {"First Name", nameBox("fname", &EmployeeRecord::fname)},
        {"Address", detailBox("address", &EmployeeRecord::addr)},
        {"", detailBox("Addr2", &EmployeeRecord::addr2)},
        {"City", detailBox("city", &EmployeeRecord::city)},
        {"State", row({m_state, captioned("Zip", detailBox("zip", &EmployeeRecord::zip))})},
        {"Phone", detailBox("phone", &EmployeeRecord::phone)},
        {"Pager", detailBox("pager", &EmployeeRecord::pager)},
        {"Cell Phone", detailBox("cellphone", &EmployeeRecord::cellphone)},
        {"email", detailBox("email", &EmployeeRecord::email)},
    });
}

QLayout *GeneralPage::employmentFields()
{
    return form({
        {"Emp. ID", detailBox("empid", &EmployeeRecord::empid)},
        {"License#", detailBox("license", &EmployeeRecord::license)},
        {"SSN", detailBox("ssn", &EmployeeRecord::ssn)},
        {"Date of Hire", dateLine("doh", "dohcalbutton", &EmployeeRecord::doh)},
        {"Date of Birth", dateLine("dob", "dobcalbutton", &EmployeeRecord::dob)},
        {"End Date", dateLine("empenddate", "enddatecalbutton", &EmployeeRecord::enddate)},
        {"", m_inactive},
    });
}

QLineEdit *GeneralPage::fieldBox(const QString &name, TextField field)
{
    return m_boxes.emplace_back(field, textBox(name)).second;
}

QLineEdit *GeneralPage::nameBox(const QString &name, TextField field)
{
    QLineEdit *box = fieldBox(name, field);
    SelectAllText(box);
    connect(box, &QLineEdit::textEdited, this, &GeneralPage::nameEdited);
    return box;
}

QLineEdit *GeneralPage::detailBox(const QString &name, TextField field)
{
    QLineEdit *box = fieldBox(name, field);
    SelectAllText(box);
    connect(box, &QLineEdit::textChanged, this, &GeneralPage::detailChanged);
    return box;
}

QLayout *GeneralPage::dateLine(const QString &name, const QString &buttonName, TextField field)
{
    QLineEdit *box = fieldBox(name, field);
    connect(box, &QLineEdit::textChanged, this, &GeneralPage::dateChanged);
    auto *calendar = named<QToolButton>(buttonName);
    calendar->setIcon(icon("calendar"));
    calendar->setAccessibleName("Calendar");
    calendar->setFixedHeight(box->sizeHint().height());
    on(calendar, &QToolButton::clicked, [this, box, field] { pickDate(box, field); });
    return row({grow(box), calendar});
}

void GeneralPage::showRecord(const EmployeeRecord &record)
{
    for (const auto &[field, box] : m_boxes) {
        box->setText(record.*field);
        box->setCursorPosition(0);
    }
    m_state->setState(record.state);
    m_note->setPlainText(record.lnote);
    m_inactive->setChecked(!record.active);
}

void GeneralPage::gather(EmployeeRecord &record) const
{
    for (const auto &[field, box] : m_boxes)
        record.*field = box->text().trimmed();
    record.state = m_state->currentText();
    record.lnote = m_note->note();
    record.active = !m_inactive->isChecked();
}

void GeneralPage::focusOn(CheckedField field)
{
    std::ranges::find(m_boxes, memberOf(field), &std::pair<TextField, QLineEdit *>::first)
        ->second->setFocus();
}

void GeneralPage::pickDate(QLineEdit *box, TextField field)
{
    // A two-digit year of a birth date lies in the past, as the save takes it.
    const QDate today = context().today();
    const bool birthDate = field == &EmployeeRecord::dob;
    pickDateInto(frame(), box, [birthDate, today](QStringView text) {
        return birthDate ? parseBirthDate(text, today) : parseDate(text);
    });
    box->setFocus();
    box->selectAll();
}

void GeneralPage::expandComment()
{
    const QString before = m_note->note();
    CommentDialog dialog(frame(), before);
    m_note->setPlainText(dialog.run() ? dialog.comment() : before);
}

} // namespace ombrivel
