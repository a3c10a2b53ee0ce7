#pragma once

#include <QDialog>

#include <deque>
#include <functional>

namespace ombrivel {

/// Plays the user in modal dialogs. The test fails on a dialog that it has not announced, on an announced one
/// that never came, and on one that its script leaves open. The splash is simply clicked away.
class DialogScripts : public QObject
{
public:
    using Script = std::function<void(QDialog *)>;

    DialogScripts();
    ~DialogScripts() override;

    /// `script` runs once the next dialog of that name is on the screen. It may announce further ones.
    void expect(const QString &name, Script script);
    /// Plays every dialog that nobody announced with `script` instead of failing.
    void playUnannounced(Script script) { m_unannounced = std::move(script); }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void play(QDialog *dialog);

    std::deque<std::pair<QString, Script>> m_expected;
    Script m_unannounced;
};

} // namespace ombrivel
