#include "admin/ScheduleExport.h"

#include "core/Context.h"
#include "core/DataFile.h"
#include "core/Entry.h"
#include "platform/DateFormat.h"
#include "platform/Files.h"

#include <QHash>
#include <QIODevice>

#include <algorithm>
#include <array>

namespace ombrivel {

namespace {

const QString messageTitle = QStringLiteral("Export Data");
constexpr auto headingLine = "EmpID, Last Name, First Name, Position, Day, StartTime, EndTime, Section\r\n";

struct Sort
{
    const char *name;
    const char *order;
};

constexpr std::array<Sort, 5> sorts = {{
    {"position", "position, sday, strttime, sched.lname, schedid"},
    {"shift name", "shift, sday, strttime, sched.lname, schedid"},
    {"employee", "sched.lname, sched.fname, sday, strttime, schedid"},
    {"section", "section, position, sday, strttime, schedid"},
    {"start time", "sday, strftime('%H:%M', strttime), sched.lname, schedid"},
}};

QString orderNamed(const QString &name)
{
    const auto found = std::ranges::find_if(sorts, [&](const Sort &sort) { return name == sort.name; });
    return found == sorts.end() ? "schedid" : found->order;
}

/// In quotes only where a reader would otherwise split the value or take it for a quoted one. A value that a
/// spreadsheet would take for a formula (a name "=HYPERLINK(...)") is quoted too, with an apostrophe before
/// it inside the quotes, so that the cell holds text.
QString field(QString value)
{
    const auto splits = [](QChar character) {
        return character == u',' || character == u'\n' || character == u'\r';
    };
    static const QString formulaStarts = QStringLiteral("=+-@\t\r");
    const bool formula = !value.isEmpty() && formulaStarts.contains(value.front());
    if (!formula && !value.startsWith(u'"') && std::ranges::none_of(std::as_const(value), splits))
        return value;
    value.replace('"', "\"\"");
    if (formula)
        value.prepend(u'\'');
    return '"' + value + '"';
}

/// The fields for days and clock times. A year of entries has few different ones, so each is formatted once.
class DateFields
{
public:
    explicit DateFields(QString timeFormat)
        : m_timeFormat(std::move(timeFormat))
    {}

    QString of(QDate day)
    {
        QString &text = m_days[day];
        if (text.isEmpty())
            text = formatDate(day, u"mm/dd/yyyy");
        return text;
    }

    QString of(QTime time)
    {
        QString &text = m_times[time];
        if (text.isEmpty())
            text = field(formatTime(time, m_timeFormat));
        return text;
    }

private:
    QString m_timeFormat;
    QHash<QDate, QString> m_days;
    QHash<QTime, QString> m_times;
};

/// The whole file; nothing when no entry was found. The entries of deleted employees give no line.
std::optional<QByteArray> readExport(Context &context, const ExportRequest &request)
{
    enum Column { Employee, EmpId, LastName, FirstName, Position, Day, Start, End, Section };
    const QString sql = "SELECT person.personid, empid, sched.lname, sched.fname, position, sday, strttime, "
                        "endtime, section FROM sched LEFT JOIN person ON person.personid = sched.personid "
                        "WHERE sname = ? AND sday BETWEEN ? AND ? AND sched.personid <> ? "
                        "AND ? IN (0, sched.personid) ORDER BY "
                        + orderNamed(request.sort);
    const SqlValues values = {SqlQuote(context.session.openScheduleName()), request.days.first,
                              request.days.last, unassignedId, request.personid};

    DateFields dates(context.options.gs_ReportTimeFormat);
    QString text = headingLine;
    bool found = false;
    context.db.forEachRow(sql, values, [&](const SqlRow &row) {
        found = true;
        if (row.isNull(Employee))
            return;
        for (const Column column : {EmpId, LastName, FirstName, Position})
            text.append(field(row.NullToEmpty(column))).append(u',');
        text.append(dates.of(row.date(Day))).append(u',');
        for (const Column column : {Start, End})
            text.append(dates.of(row.time(column))).append(u',');
        text.append(field(row.NullToEmpty(Section))).append(u"\r\n");
    });
    return found ? std::optional(text.toUtf8()) : std::nullopt;
}

void reportFailure(Prompter &prompter, int number, const QString &description)
{
    prompter.warn("An error occured exporting schedule data,  Error: " + QString::number(number) + ' '
                  + description);
}

} // namespace

QStringList exportSorts()
{
    QStringList names;
    for (const Sort &sort : sorts)
        names += sort.name;
    return names;
}

void exportScheduleData(Context &context, const ExportRequest &request,
                        const std::function<QString()> &chooseFile)
{
    Prompter &prompter = context.prompter;
    if (request.days.first > request.days.last) {
        prompter.inform("The start date cannot be greater than the end date.", messageTitle);
        return;
    }
    try {
        const std::optional<QByteArray> text = readExport(context, request);
        if (!text)
            prompter.inform("No scheduling data was found for the dates entered", messageTitle);
        else if (const QString path = chooseFile(); !path.isEmpty())
            writeChosenFile(path, dataFilesOf(context), [&](QIODevice &file) { file.write(*text); });
    } catch (const ReadFailure &failure) {
        reportFailure(prompter, failure.number(), failure.description());
    } catch (const WriteRefused &) {
        tellDataFilesSpared(prompter, "Save Export Data File");
    } catch (const FileError &error) {
        reportFailure(prompter, error.number(), error.description());
    }
}

} // namespace ombrivel
