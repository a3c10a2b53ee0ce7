#include "support/ScriptedPrompter.h"

#include "support/Printers.h"

#include <gtest/gtest.h>

namespace ombrivel {

ScriptedPrompter::~ScriptedPrompter()
{
    for (const Expectation &expectation : m_expected)
        ADD_FAILURE() << "This message never came: " << expectation.text;
}

ScriptedPrompter::Expectation &ScriptedPrompter::expect(const QString &text, Answer answer)
{
    return m_expected.emplace_back(Expectation{text, true, answer});
}

ScriptedPrompter::Expectation &ScriptedPrompter::expectStart(const QString &start, Answer answer)
{
    return m_expected.emplace_back(Expectation{start, false, answer});
}

Answer ScriptedPrompter::show(const Message &message)
{
    m_last = message;
    EXPECT_FALSE(m_forbidden && m_forbidden()) << "Shown while the file is locked: " << message.text;
    if (m_expected.empty() && m_unannounced)
        return m_unannounced(message);
    if (m_expected.empty()) {
        ADD_FAILURE() << "Nobody expected this message: " << message.text;
        return message.buttons == Buttons::YesNo ? Answer::No : Answer::Cancel;
    }

    const Expectation next = std::move(m_expected.front());
    m_expected.pop_front();
    EXPECT_EQ(next.wholeText ? message.text : message.text.left(next.text.size()), next.text) << message.text;
    if (next.action)
        next.action();
    return next.answer;
}

} // namespace ombrivel
