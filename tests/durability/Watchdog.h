#pragma once

#include <QString>

#include <chrono>
#include <condition_variable>
#include <mutex>
#include <thread>

namespace ombrivel {

/// Ends the process with a message when a step has not finished within its time, because a hung window
/// would otherwise hold the test until its run is killed from outside, with no word of where it hung.
class Watchdog
{
public:
    explicit Watchdog(std::chrono::seconds limit);
    ~Watchdog();
    Q_DISABLE_COPY_MOVE(Watchdog)

    /// The step that begins now, until the next one or `idle`.
    void step(const QString &what);
    void idle();

private:
    void watch();

    const std::chrono::seconds m_limit;
    std::mutex m_mutex;
    std::condition_variable m_changed;
    QString m_step;
    std::chrono::steady_clock::time_point m_deadline;
    bool m_stopping = false;
    std::thread m_thread;
};

} // namespace ombrivel
