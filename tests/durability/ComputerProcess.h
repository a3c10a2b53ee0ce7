#pragma once

#include <QProcess>
#include <QStringList>

namespace ombrivel {

/// What `durability-computer` answered to one command.
struct Reply
{
    QStringList lines;
    bool held = false; ///< It waits at its question, or before its write, for `ComputerProcess::go`.
    QString outcome; ///< "done", "refused" or "failed"; "" while held or when the program stopped answering.
    QString openSchedule;

    /// The texts of the lines that begin with `word`.
    QStringList linesOf(const QString &word) const;
    QStringList told() const { return linesOf("told"); }
};

/// One computer of the shop, working on a data folder in a program of its own.
class ComputerProcess
{
public:
    explicit ComputerProcess(const QString &dataFolder);
    ~ComputerProcess();
    Q_DISABLE_COPY_MOVE(ComputerProcess)

    /// Runs the command to its end.
    Reply run(const QString &command);
    /// Runs it until it holds, or to its end if it never does.
    Reply hold(const QString &command);
    /// Runs it until its write is about to take the lock, after its questions and checks.
    Reply holdAtWrite(const QString &command);
    /// Runs it until its question of that number (from 1), where its own code asks it, or to its end if it
    /// asks fewer.
    Reply holdAtQuestion(int number, const QString &command);
    /// Lets the held command go on to its end.
    Reply go();

private:
    Reply send(const QByteArray &line);
    Reply readReply();

    QProcess m_process;
};

} // namespace ombrivel
