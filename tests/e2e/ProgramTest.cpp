#include "e2e/ProgramTest.h"

#include "e2e/Hands.h"
#include "mainwindow/ui/MainWindow.h"
#include "support/Input.h"

#include <QApplication>
#include <QTest>

namespace ombrivel {

ProgramTest::ProgramTest() = default;

ProgramTest::~ProgramTest()
{
    m_window.reset();
}

bool ProgramTest::launch()
{
    m_window.reset();
    m_context.emplace(prompter, UserSettings(), [] { return WallTime(QDate(2026, 3, 9), QTime(10, 0)); });
    m_window = std::make_unique<MainWindow>(*m_context, desktop);
    if (!m_window->start())
        return false;
    EXPECT_TRUE(QTest::qWaitForWindowExposed(m_window.get()));
    activate(m_window.get());
    return true;
}

void ProgramTest::exitProgram()
{
    choose("mnuFExit");
    hands::waitUntil([this] { return m_window->hasEnded(); }, "the program to end");
    m_window.reset();
    m_context.reset();
}

ChildWindow *ProgramTest::child(Form form)
{
    if (!m_window->IsFormLoaded(form))
        throw std::logic_error("This window is not open: " + formName(form).toStdString());
    return m_window->child(form);
}

void ProgramTest::choose(const QString &command)
{
    hands::choose(m_window.get(), command);
}

ChildWindow *ProgramTest::open(const QString &command, Form form)
{
    choose(command);
    hands::waitUntil(
        [&] { return m_window->IsFormLoaded(form) && m_window->activeChild() == m_window->child(form); },
        "a window to open");
    return child(form);
}

void ProgramTest::expectDialog(const QString &name, const std::function<void(QDialog *)> &script)
{
    dialogs.expect(name, [name, script](QDialog *dialog) {
        EXPECT_TRUE(QTest::qWaitForWindowExposed(dialog));
        script(dialog);
        hands::waitUntil([dialog] { return !dialog->isVisible(); },
                         qPrintable("the dialog to close: " + name));
    });
}

void ProgramTest::inDialog(const QString &name, const std::function<void()> &trigger,
                           const std::function<void(QDialog *)> &script)
{
    auto done = std::make_shared<bool>(false);
    expectDialog(name, [script, done](QDialog *dialog) {
        script(dialog);
        *done = true;
    });
    trigger();
    hands::waitUntil([done] { return *done; }, qPrintable("the dialog " + name));
    // Its owner has the keyboard again before the next gesture.
    if (!m_window->hasEnded() && !QApplication::activeModalWidget())
        activate(m_window.get());
}

QStringList ProgramTest::rows(const QString &sql)
{
    QStringList lines;
    m_context->db.connection().query(sql, {}, [&](const SqlRow &row) {
        QStringList fields;
        for (int column = 0; column < row.columnCount(); ++column)
            fields += row.isNull(column) ? "NULL" : row.text(column);
        lines += fields.join('|');
    });
    return lines;
}

} // namespace ombrivel
