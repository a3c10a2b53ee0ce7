#pragma once

#include "core/Prompter.h"

#include <deque>
#include <functional>

namespace ombrivel {

/// Answers the messages that a test has announced, in their order. The test fails on any other message,
/// and on an announced one that never came.
class ScriptedPrompter : public Prompter
{
public:
    struct Expectation
    {
        QString text;
        bool wholeText = true;
        Answer answer = Answer::Ok;
        std::function<void()> action;

        /// Runs while the message is on the screen, as another computer might.
        void meanwhile(std::function<void()> what) { action = std::move(what); }
    };

    ~ScriptedPrompter() override;

    Expectation &expect(const QString &text, Answer answer = Answer::Ok);
    /// For a message that goes on with a path or the system's own words.
    Expectation &expectStart(const QString &start, Answer answer = Answer::Ok);

    /// For a test's look at title, icon and buttons.
    const Message &last() const { return m_last; }

    /// Fails the test when a message is shown while `condition` holds.
    void forbidWhile(std::function<bool()> condition) { m_forbidden = std::move(condition); }
    /// Hands each message that nobody announced to `answer` instead of failing, for a test that looks at
    /// whatever comes up.
    void answerUnannounced(std::function<Answer(const Message &)> answer)
    {
        m_unannounced = std::move(answer);
    }

    Answer show(const Message &message) override;

private:
    std::deque<Expectation> m_expected;
    Message m_last;
    std::function<bool()> m_forbidden;
    std::function<Answer(const Message &)> m_unannounced;
};

} // namespace ombrivel
