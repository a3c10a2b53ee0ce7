#include "reports/ReportEntries.h"

#include "core/Context.h"
#include "core/Person.h"
#include "platform/DateFormat.h"

#include <QStringList>

namespace ombrivel {

std::vector<Entry> readReportEntries(Context &context, DateRange days, const EntryFilter &filter)
{
    QString clauses = "WHERE sname = ? AND sday BETWEEN ? AND ?";
    SqlValues values{SqlQuote(context.session.openScheduleName()), days.first, days.last};
    const auto narrow = [&](const char *condition, SqlValue value) {
        clauses += QStringLiteral(" AND ") + condition;
        values.push_back(std::move(value));
    };
    if (filter.personid)
        narrow("personid = ?", *filter.personid);
    else if (!context.options.gb_ReportUnassigned)
        narrow("personid <> ?", unassignedId);
    if (filter.shift)
        narrow("trim(shift) = ? COLLATE NOCASE", SqlQuote(*filter.shift));

    std::vector<Entry> entries =
        readEntries(context.db, clauses + " ORDER BY strttime, lname, fname, schedid", values);
    // A damaged day can sort into the range without being a date.
    std::erase_if(entries, [days](const Entry &entry) { return !days.contains(entry.sday); });
    return entries;
}

EntryWriter::EntryWriter(const Options &options, const ReportKeys &keys, Name name)
    : m_options(options)
    , m_keys(keys)
    , m_name(name)
{}

void EntryWriter::append(QString &cell, const Entry &entry) const
{
    if (!cell.isEmpty())
        cell += m_options.*m_keys.padding > 0 ? "\n\n" : "\n";
    cell += textOf(entry);
}

QString EntryWriter::timesOf(const Entry &entry) const
{
    const QString &pattern = m_options.gs_ReportTimeFormat;
    return formatDateTime(entry.strttime, pattern) + '-' + formatDateTime(entry.endtime, pattern);
}

QString EntryWriter::textOf(const Entry &entry) const
{
    QStringList parts;
    if (m_name == Name::Shown)
        parts.append(FormatPersonName(m_options, entry.fname, entry.lname));
    if (isOn(m_keys.time))
        parts.append(timesOf(entry));
    if (isOn(m_keys.position))
        parts.append(entry.position);
    if (isOn(m_keys.shift))
        parts.append(entry.shift);
    if (isOn(m_keys.section))
        parts.append(entry.section);
    parts.removeAll(QString());
    return parts.isEmpty() ? timesOf(entry) : parts.join(isOn(m_keys.singleLine) ? "  " : "\n");
}

} // namespace ombrivel
