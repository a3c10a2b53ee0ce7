#include "durability/Watchdog.h"

#include <cstdio>
#include <cstdlib>

namespace ombrivel {

Watchdog::Watchdog(std::chrono::seconds limit)
    : m_limit(limit)
    , m_thread([this] { watch(); })
{}

Watchdog::~Watchdog()
{
    {
        const std::lock_guard lock(m_mutex);
        m_stopping = true;
    }
    m_changed.notify_one();
    m_thread.join();
}

void Watchdog::step(const QString &what)
{
    {
        const std::lock_guard lock(m_mutex);
        m_step = what;
        m_deadline = std::chrono::steady_clock::now() + m_limit;
    }
    m_changed.notify_one();
}

void Watchdog::idle()
{
    step({});
}

void Watchdog::watch()
{
    std::unique_lock lock(m_mutex);
    while (!m_stopping) {
        if (m_step.isEmpty()) {
            m_changed.wait(lock);
        } else if (m_changed.wait_until(lock, m_deadline) == std::cv_status::timeout
                   && std::chrono::steady_clock::now() >= m_deadline && !m_step.isEmpty()) {
            std::fprintf(stderr, "Hung for %lld seconds in: %s\n", static_cast<long long>(m_limit.count()),
                         qPrintable(m_step));
            std::fflush(stderr);
            std::abort();
        }
    }
}

} // namespace ombrivel
