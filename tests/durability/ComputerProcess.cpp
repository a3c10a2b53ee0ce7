#include "durability/ComputerProcess.h"

#include <QCoreApplication>

#include <gtest/gtest.h>

namespace ombrivel {

namespace {

/// Far longer than any command takes, even beside a colleague's long write.
constexpr int answerTimeout = 120'000;

} // namespace

QStringList Reply::linesOf(const QString &word) const
{
    QStringList found;
    for (const QString &line : lines)
        if (line.startsWith(word + ' '))
            found += line.mid(word.size() + 1);
    return found;
}

ComputerProcess::ComputerProcess(const QString &dataFolder)
{
    m_process.setProgram(QCoreApplication::applicationDirPath() + "/durability-computer");
    m_process.setArguments({dataFolder});
    m_process.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    m_process.start();
    EXPECT_TRUE(m_process.waitForStarted(answerTimeout));
    const Reply ready = readReply();
    EXPECT_EQ(ready.lines, QStringList{"ready"});
}

ComputerProcess::~ComputerProcess()
{
    m_process.closeWriteChannel();
    if (!m_process.waitForFinished(answerTimeout))
        m_process.kill();
}

Reply ComputerProcess::run(const QString &command)
{
    Reply reply = send(command.toUtf8());
    EXPECT_FALSE(reply.held) << command.toStdString() << " held without being asked to";
    return reply;
}

Reply ComputerProcess::hold(const QString &command)
{
    return send("hold " + command.toUtf8());
}

Reply ComputerProcess::holdAtWrite(const QString &command)
{
    return send("hold-write " + command.toUtf8());
}

Reply ComputerProcess::holdAtQuestion(int number, const QString &command)
{
    return send("hold-question " + QByteArray::number(number) + ' ' + command.toUtf8());
}

Reply ComputerProcess::go()
{
    return send("go");
}

Reply ComputerProcess::send(const QByteArray &line)
{
    m_process.write(line + '\n');
    return readReply();
}

Reply ComputerProcess::readReply()
{
    Reply reply;
    for (;;) {
        while (!m_process.canReadLine()) {
            if (!m_process.waitForReadyRead(answerTimeout)) {
                ADD_FAILURE() << "the computer stopped answering after: "
                              << reply.lines.join(" / ").toStdString();
                return reply;
            }
        }
        const QString line = QString::fromUtf8(m_process.readLine()).chopped(1);
        if (line == "ready")
            return {.lines = {line}};
        if (line == "held") {
            reply.held = true;
            return reply;
        }
        if (line.startsWith("end ")) {
            reply.outcome = line.mid(4);
            return reply;
        }
        if (line.startsWith("open ") || line == "open")
            reply.openSchedule = line.mid(5);
        else
            reply.lines += line;
    }
}

} // namespace ombrivel
