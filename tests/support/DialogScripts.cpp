#include "support/DialogScripts.h"

#include "support/Input.h"
#include "support/Printers.h"

#include <QApplication>
#include <QTimer>

#include <gtest/gtest.h>

namespace ombrivel {

DialogScripts::DialogScripts()
{
    QCoreApplication::instance()->installEventFilter(this);
}

DialogScripts::~DialogScripts()
{
    for (const auto &[name, script] : m_expected)
        ADD_FAILURE() << "This dialog never came: " << name;
}

void DialogScripts::expect(const QString &name, Script script)
{
    m_expected.emplace_back(name, std::move(script));
}

bool DialogScripts::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::Show && !event->spontaneous()) {
        if (auto *dialog = qobject_cast<QDialog *>(watched))
            QTimer::singleShot(0, dialog, [this, dialog] { play(dialog); });
    }
    return false;
}

void DialogScripts::play(QDialog *dialog)
{
    const QString name = dialog->objectName();
    const auto next = std::ranges::find(m_expected, name, &std::pair<QString, Script>::first);
    if (next != m_expected.end()) {
        const Script script = std::move(next->second);
        m_expected.erase(next);
        activate(dialog);
        script(dialog);
        EXPECT_FALSE(dialog->isVisible()) << "The script left this dialog open: " << name;
    } else if (m_unannounced && name != "testsplash") {
        activate(dialog);
        m_unannounced(dialog);
    } else if (name != "testsplash") {
        ADD_FAILURE() << "Nobody expected this dialog: " << name;
    }
    if (dialog->isVisible())
        dialog->QDialog::done(QDialog::Rejected);
}

} // namespace ombrivel
