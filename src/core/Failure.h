#pragma once

#include <QString>

#include <stdexcept>

namespace ombrivel {

/// Ends a command whose failure the user has been told of already. Any transaction has been rolled back.
/// The command's edge catches it; catch it earlier only to add a message or to tidy a window.
class ReportedFailure : public std::runtime_error
{
public:
    ReportedFailure(int number, const QString &description)
        : std::runtime_error(description.toStdString())
        , m_number(number)
    {}

    int number() const { return m_number; }
    QString description() const { return QString::fromUtf8(what()); }

private:
    int m_number;
};

/// The reported failure of a read. A command that has a failure message of its own adds it after this one
/// only: a failed write has said all there is to say.
class ReadFailure : public ReportedFailure
{
public:
    using ReportedFailure::ReportedFailure;
};

/// Ends the program at once, without saving. The user has been told why.
class ProgramEnd : public std::exception
{
};

} // namespace ombrivel
