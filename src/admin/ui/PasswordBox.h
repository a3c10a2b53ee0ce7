#pragma once

#include <QLineEdit>

#include <optional>

namespace ombrivel {

/// A masked box for a password, which selects its text on getting the focus.
class PasswordBox : public QLineEdit
{
public:
    explicit PasswordBox(const QString &name);

    /// Shows five asterisks in place of a stored password. The first edit replaces them all.
    void standForStoredPassword();

    /// Nothing while the box still stands for a stored password.
    std::optional<QString> newPassword() const;

private:
    bool showsPlaceholder() const { return m_standsForStored && !isModified(); }
    void keepPlaceholderSelected();

    bool m_standsForStored = false;
};

} // namespace ombrivel
