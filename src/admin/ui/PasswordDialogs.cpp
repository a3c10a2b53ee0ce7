#include "admin/ui/PasswordDialogs.h"

#include "admin/ui/PasswordBox.h"
#include "widgets/Controls.h"
#include "widgets/Layouts.h"
#include "widgets/Look.h"

#include <QCheckBox>
#include <QRadioButton>
#include <QStyle>

namespace ombrivel {

using namespace layouts;

namespace {

constexpr int padlockSize = 48;
constexpr int promptCharacters = 36;

/// Follows a failure to read or to hash with `message` and its description. A failed write has said enough.
void explainFailure(Prompter &prompter, const QString &message, const std::function<void()> &operation)
{
    try {
        const ScopedCursor busy;
        operation();
    } catch (const ReadFailure &failure) {
        prompter.warn(message + failure.description());
    } catch (const ReportedFailure &) {
        throw;
    } catch (const std::runtime_error &failure) {
        prompter.warn(message + QString::fromUtf8(failure.what()));
    }
}

QLayout *underCaption(const QString &caption, QWidget *box)
{
    QLabel *title = label({}, caption);
    title->setBuddy(box);
    return column({title, box});
}

} // namespace

EnterPasswordDialog::EnterPasswordDialog(Frame &frame)
    : Dialog(frame, "enterpassword", "Password / Security")
    , m_password(new PasswordBox("password"))
{
    QLabel *padlock = label("LockedImage");
    padlock->setPixmap(icon("locked").pixmap(padlockSize));
    m_password->setMinimumWidth(promptCharacters * fontMetrics().averageCharWidth());
    setLayout(column({
        row({padlock, grow(underCaption("Please Enter Password", m_password))}),
        stretch,
        row({stretch, defaultButton("OKButton", "OK", [this] { tryPassword(); }),
             cancelButton("CancelButton")}),
    }));
    m_password->setFocus();
}

void EnterPasswordDialog::tryPassword()
{
    explainFailure(prompter(), "There was a problem accessing the Ombrivel database. ", [this] {
        if (logIn(context(), m_password->text()))
            accept();
    });
    m_password->setFocus();
    m_password->selectAll();
}

SetPasswordDialog::SetPasswordDialog(Frame &frame)
    : Dialog(frame, "setpassword", "Set Password")
    , m_noPassword(named<QRadioButton>("nopasswordoption", "Do not require use of a password at start."))
    , m_required(named<QRadioButton>("requirepasswordoption", "A password must be entered at start."))
    , m_owner(new PasswordBox("passwordowner"))
    , m_user(new PasswordBox("passworduser"))
{
    setLayout(column({
        group("settingsFrame", "Password Settings", column({m_noPassword, m_required})),
        group("passwordsFrame", "Passwords",
              column({
                  underCaption("Owner Password - Unrestricted access to all Ombrivel functions:", m_owner),
                  underCaption("User Password - Allows use of the functions that are checked below", m_user),
                  rightBoxes(),
              })),
        stretch,
        row({stretch, defaultButton("OKButton", "OK", [this] { save(); }), cancelButton("CancelButton")}),
    }));
    connect(m_required, &QRadioButton::toggled, this, &SetPasswordDialog::followChoices);
    connect(m_viewEmployees, &QCheckBox::toggled, this, &SetPasswordDialog::followChoices);
}

QLayout *SetPasswordDialog::rightBoxes()
{
    m_viewEmployees = rightBox("employeeviewcheck", "View Employee Info", &Rights::gb_RightEmployeeView);
    m_changeEmployees = rightBox("employeecheck", "Change Employee Info", &Rights::gb_RightEmployee);
    QHBoxLayout *indented = row({m_changeEmployees});
    indented->insertSpacing(0, style()->pixelMetric(QStyle::PM_IndicatorWidth)
                                   + style()->pixelMetric(QStyle::PM_CheckBoxLabelSpacing));
    return row({
        column({
            rightBox("schedulecheck", "Change Schedule", &Rights::gb_RightSchedule),
            m_viewEmployees,
            indented,
            rightBox("positioncheck", "Change Positions", &Rights::gb_RightPositions),
        }),
        column({
            rightBox("sectioncheck", "Change Sections", &Rights::gb_RightSections),
            rightBox("shiftcheck", "Change Shifts", &Rights::gb_RightShifts),
            rightBox("payrollcheck", "View Payroll Info", &Rights::gb_RightPayroll),
            rightBox("stafflevelscheck", "Change Staffing Levels", &Rights::gb_RightStaffLevels),
        }),
    });
}

QCheckBox *SetPasswordDialog::rightBox(const QString &name, const QString &caption, bool Rights::*flag)
{
    return m_rights.emplace_back(RightBox{named<QCheckBox>(name, caption), flag}).box;
}

bool SetPasswordDialog::load()
{
    try {
        display(readPasswordSettings(db()));
        return true;
    } catch (const ReadFailure &) {
        // Shown empty, the dialog's OK would drop the passwords and rights that it could not read.
        prompter().warn("Error in Set Password.", "Error setting password");
        return false;
    }
}

void SetPasswordDialog::display(const PasswordSettings &settings)
{
    QRadioButton *choice = settings.hasOwnerPassword ? m_required : m_noPassword;
    choice->setChecked(true);
    choice->setFocus();
    if (settings.hasOwnerPassword)
        m_owner->standForStoredPassword();
    if (settings.hasUserPassword)
        m_user->standForStoredPassword();
    for (const auto &[box, flag] : m_rights)
        box->setChecked(settings.userRights.*flag);
    followChoices();
}

void SetPasswordDialog::followChoices()
{
    const bool required = m_required->isChecked();
    m_owner->setEnabled(required);
    m_user->setEnabled(required);
    setWindowIcon(icon(required ? "locked" : "unlocked"));

    m_changeEmployees->setEnabled(m_viewEmployees->isChecked());
    if (!m_viewEmployees->isChecked())
        m_changeEmployees->setChecked(false);
}

void SetPasswordDialog::save()
{
    PasswordChange change{m_required->isChecked(), m_owner->newPassword(), m_user->newPassword()};
    for (const auto &[box, flag] : m_rights)
        change.userRights.*flag = box->isChecked();

    explainFailure(prompter(), "An error occurred while setting the password. ", [&] {
        if (savePasswordSettings(context(), change))
            accept();
    });
}

} // namespace ombrivel
