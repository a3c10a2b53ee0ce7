#pragma once

#include "core/Context.h"
#include "mainwindow/ui/MainWindow.h"
#include "platform/ui/SystemDesktop.h"

#include <QTemporaryDir>

namespace ombrivel {

/// The files have 500 employees in 10 positions, and the schedule "Main" with 2,500 entries a week.
enum class DataSet {
    Large,    ///< Entries, leave and sales from 2024 to 2026, about 390,000 entries.
    TenYears, ///< The same from 2017 to 2026, about 1,300,000 entries.
    Short,    ///< Entries in the week of `benchToday` only.
};

inline const QDate benchToday(2026, 3, 9);
/// The schedule that the sample data keeps its entries in, as the program opens it.
inline const KnownSchedule benchSchedule{1, QStringLiteral("Main")};
inline const DateRange benchWeek{{2026, 3, 8}, {2026, 3, 14}};
inline const DateRange benchYear{{2025, 1, 1}, {2025, 12, 31}};

/// A program on a copy of its own of a data set. Every question is answered with Yes or OK and the splash is
/// clicked away; a critical message ends the benchmark.
class Program : private Prompter, private QObject
{
public:
    explicit Program(DataSet data);
    ~Program() override;

    /// Runs the start-up until the frame is painted. Logic can be measured without it.
    MainWindow &start();
    MainWindow &window() { return *m_window; }
    QString folder() const { return m_folder.path(); }
    /// Puts the data file back as it was made, which is quicker than undoing a large change.
    void restoreFile();

    Context context;

private:
    Answer show(const Message &message) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

    DataSet m_data;
    QTemporaryDir m_folder;
    SystemDesktop m_desktop;
    std::unique_ptr<MainWindow> m_window;
};

} // namespace ombrivel
