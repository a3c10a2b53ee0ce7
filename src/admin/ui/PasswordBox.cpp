#include "admin/ui/PasswordBox.h"

#include "widgets/Controls.h"

namespace ombrivel {

PasswordBox::PasswordBox(const QString &name)
{
    setObjectName(name);
    setEchoMode(Password);
    setStyleSheet(QString("QLineEdit { lineedit-password-character: %1 }").arg(int('*')));
    SelectAllText(this);
    connect(this, &QLineEdit::selectionChanged, this, &PasswordBox::keepPlaceholderSelected);
    connect(this, &QLineEdit::textEdited, this, [this] { m_standsForStored = false; });
}

void PasswordBox::standForStoredPassword()
{
    setText("*****");
    m_standsForStored = true;
}

std::optional<QString> PasswordBox::newPassword() const
{
    return showsPlaceholder() ? std::nullopt : std::optional(text());
}

void PasswordBox::keepPlaceholderSelected()
{
    // Typing beside the asterisks would make them part of the new password, unseen.
    if (showsPlaceholder() && hasFocus() && selectionLength() != text().size())
        selectAll();
}

} // namespace ombrivel
