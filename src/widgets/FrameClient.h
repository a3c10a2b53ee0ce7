#pragma once

#include "core/Context.h"
#include "widgets/Frame.h"

#include <QPushButton>

namespace ombrivel {

/// What every window, page and bar needs of its surroundings. List it after the widget base.
class FrameClient
{
public:
    explicit FrameClient(Frame &frame)
        : m_frame(frame)
    {}
    virtual ~FrameClient() = default;

protected:
    Frame &frame() const { return m_frame; }
    Context &context() const { return m_frame.context(); }
    Desktop &desktop() const { return m_frame.desktop(); }
    Database &db() const { return context().db; }
    Prompter &prompter() const { return context().prompter; }
    Options &options() const { return context().options; }
    Session &session() const { return context().session; }

    /// Connects a signal to a command that may throw. Use it for whatever reaches the database.
    /// The handler takes all of the signal's arguments or none.
    template <typename Sender, typename Signal, typename Handler>
    void on(Sender *sender, Signal signal, Handler handler)
    {
        QObject::connect(sender, signal, &m_receiver, guard(signal, std::move(handler)));
    }

    /// A push button that runs `command` in the same way.
    QPushButton *button(const QString &name, const QString &caption, std::function<void()> command);

private:
    template <typename Class, typename... Arguments, typename Handler>
    auto guard(void (Class::*)(Arguments...), Handler handler)
    {
        return [this, handler](Arguments... arguments) {
            m_frame.attempt([&] {
                if constexpr (std::is_invocable_v<Handler>)
                    handler();
                else
                    handler(arguments...);
            });
        };
    }

    Frame &m_frame;
    /// Dies before the widget base, whose dying controls still emit signals.
    QObject m_receiver;
};

} // namespace ombrivel
