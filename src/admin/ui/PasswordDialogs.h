#pragma once

#include "admin/Passwords.h"
#include "widgets/Dialog.h"

#include <vector>

class QCheckBox;
class QLayout;
class QRadioButton;

namespace ombrivel {

class PasswordBox;

/// Asks for the password at the start. Its answer is `gb_PasswordOK` and the run's rights.
class EnterPasswordDialog : public Dialog
{
public:
    explicit EnterPasswordDialog(Frame &frame);

private:
    void tryPassword();

    PasswordBox *m_password;
};

/// Lets the owner set both passwords and what a user may do.
class SetPasswordDialog : public Dialog
{
public:
    explicit SetPasswordDialog(Frame &frame);

protected:
    bool load() override;

private:
    struct RightBox
    {
        QCheckBox *box;
        bool Rights::*flag;
    };

    QLayout *rightBoxes();
    QCheckBox *rightBox(const QString &name, const QString &caption, bool Rights::*flag);
    void display(const PasswordSettings &settings);
    void followChoices();
    void save();

    QRadioButton *m_noPassword;
    QRadioButton *m_required;
    PasswordBox *m_owner;
    PasswordBox *m_user;
    QCheckBox *m_viewEmployees = nullptr;
    QCheckBox *m_changeEmployees = nullptr;
    std::vector<RightBox> m_rights;
};

} // namespace ombrivel
