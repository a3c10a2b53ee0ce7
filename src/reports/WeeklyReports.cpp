#include "reports/WeeklyReports.h"

#include "core/Context.h"
#include "core/Person.h"
#include "platform/NumberFormat.h"
#include "platform/TextOrder.h"
#include "reports/WeekTable.h"

#include <QHash>
#include <QSet>

#include <algorithm>
#include <map>

namespace ombrivel {

namespace {

constexpr Twips hoursWidthPerPoint = 90;

struct TextLess
{
    bool operator()(const QString &left, const QString &right) const { return compareText(left, right) < 0; }
};

using EntriesByName = std::map<QString, std::vector<Entry>, TextLess>;

EntriesByName groupedBy(QString Entry::*field, std::vector<Entry> entries)
{
    EntriesByName groups;
    for (Entry &entry : entries)
        groups[entry.*field].push_back(std::move(entry));
    return groups;
}

void appendRows(std::vector<WeekRow> &rows, EntriesByName &&groups)
{
    for (auto &[name, entries] : groups)
        rows.push_back({name, std::move(entries)});
}

/// All employees, and those who were deleted under the name that their entries carry.
std::vector<Person> peopleOf(Database &db, const QHash<qint64, std::vector<Entry>> &entries)
{
    std::vector<Person> people = readPersons(db, Staff::All);
    QSet<qint64> known;
    for (const Person &person : people)
        known.insert(person.personid);
    for (const std::vector<Entry> &ofOne : entries) {
        if (const Entry &entry = ofOne.front(); !known.contains(entry.personid))
            people.push_back({.personid = entry.personid, .lname = entry.lname, .fname = entry.fname});
    }
    std::ranges::sort(people, [](const Person &left, const Person &right) {
        if (const int order = compareText(left.lname, right.lname))
            return order < 0;
        if (const int order = compareText(left.fname, right.fname))
            return order < 0;
        return left.personid < right.personid;
    });
    return people;
}

std::vector<WeekRow> employeeRows(Context &context, const EntryFilter &filter)
{
    const Options &options = context.options;
    QHash<qint64, std::vector<Entry>> entries;
    for (Entry &entry : readReportEntries(context, reportDays(context), filter))
        entries[entry.personid].push_back(std::move(entry));
    std::vector<Entry> unassigned = entries.take(unassignedId);

    std::vector<WeekRow> rows;
    for (const Person &person : peopleOf(context.db, entries)) {
        const bool listedAnyway = options.gb_RepWeekEmpAllEmployees && person.active
                                  && filter.personid.value_or(person.personid) == person.personid;
        if (listedAnyway || entries.contains(person.personid))
            rows.push_back(
                {FormatPersonName(options, person.fname, person.lname), entries.take(person.personid)});
    }
    if (!unassigned.empty())
        rows.push_back({gs_Unassigned, std::move(unassigned)});
    return rows;
}

QString hoursText(const std::vector<Entry> &entries)
{
    if (entries.empty() || entries.front().isUnassigned())
        return {};
    qint64 minutes = 0;
    for (const Entry &entry : entries)
        minutes += entry.minutes();
    return formatHours(minutes);
}

void addHoursColumn(Table &table, Twips width, const std::vector<WeekRow> &rows)
{
    table.columns.push_back({"Hours", width, Align::Right, Align::Centre});
    for (std::size_t index = 0; index < rows.size(); ++index)
        table.rows[index].cells.push_back({hoursText(rows[index].entries)});
}

std::vector<WeekRow> shiftRows(Context &context, const EntryFilter &filter)
{
    EntriesByName groups = groupedBy(&Entry::shift, readReportEntries(context, reportDays(context), filter));
    auto withoutShift = groups.extract(QString());

    std::vector<WeekRow> rows;
    for (const QString &name : shiftNames(context.db)) {
        const bool listedAnyway = !context.options.gb_RepWeekShiftSchedOnly && !name.isEmpty()
                                  && sameText(name, filter.shift.value_or(name));
        if (auto group = groups.extract(name))
            rows.push_back({name, std::move(group.mapped())});
        else if (listedAnyway)
            rows.push_back({name, {}});
    }
    appendRows(rows, std::move(groups));
    if (withoutShift)
        rows.push_back({"(No shift)", std::move(withoutShift.mapped())});
    return rows;
}

} // namespace

Document weeklyReportByEmployee(Context &context, const ReportFont &font, const EntryFilter &filter)
{
    const Options &options = context.options;
    const std::vector<WeekRow> rows = employeeRows(context, filter);
    const Twips hoursWidth = options.gb_RepWeekEmpTotalHrs ? hoursWidthPerPoint * printedSize(font) : 0;
    Table table =
        weekTable(context, {"Employee", font, options.gi_RepWeekEmpPadding, twipsPerInch + hoursWidth}, rows,
                  EntryWriter(options, byEmployeeKeys, EntryWriter::Name::InRow));
    if (options.gb_RepWeekEmpTotalHrs)
        addHoursColumn(table, hoursWidth, rows);
    return weekDocument(context, std::move(table), options.gs_ReportDateFormat);
}

Document weeklyReportByShift(Context &context, const ReportFont &font, const EntryFilter &filter)
{
    const Options &options = context.options;
    Table table = weekTable(context, {"Shift", font, options.gi_RepWeekShiftPadding},
                            shiftRows(context, filter), EntryWriter(options, byShiftKeys));
    return weekDocument(context, std::move(table), options.gs_ReportDateFormat);
}

Document buildweekposreport(Context &context, const ReportFont &font, const EntryFilter &filter)
{
    const Options &options = context.options;
    std::vector<WeekRow> rows;
    appendRows(rows, groupedBy(&Entry::position, readReportEntries(context, reportDays(context), filter)));
    Table table = weekTable(context, {"Position", font, options.gi_RepWeekPosPadding, roomBesideDays}, rows,
                            EntryWriter(options, byPositionKeys));
    return weekDocument(context, std::move(table), u"dddd mmm dd, yyyy");
}

} // namespace ombrivel
