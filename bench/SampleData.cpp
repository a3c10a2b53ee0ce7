#include "SampleData.h"

#include "core/Context.h"
#include "core/DataFile.h"
#include "core/Entry.h"
#include "core/OptionTable.h"
#include "core/Person.h"
#include "core/Workplace.h"
#include "platform/Folders.h"
#include "support/FixtureRows.h"

#include <QDir>
#include <QRandomGenerator>

namespace ombrivel {

namespace {

struct SamplePosition
{
    const char *title;
    double baserate;
    StoredColor color;
};

const SamplePosition positions[] = {
    {"Server", 14, StoredColor::fromRgb(168, 208, 240)},
    {"Cook", 19.5, StoredColor::fromRgb(255, 205, 150)},
    {"Bartender", 16.25, StoredColor::fromRgb(205, 180, 235)},
    {"Host", 13.5, StoredColor::fromRgb(175, 225, 180)},
    {"Manager", 27, StoredColor::fromRgb(47, 84, 150)},
    {"Dishwasher", 13, StoredColor::fromRgb(215, 215, 205)},
    {"Baker", 18, StoredColor::fromRgb(250, 230, 150)},
    {"Cashier", 14.5, StoredColor::fromRgb(245, 185, 200)},
    {"Driver", 17, StoredColor::fromRgb(150, 220, 220)},
    {"Cleaner", 13.25, StoredColor::fromRgb(120, 90, 60)},
};

const Shift shifts[] = {
    {"Opening", {6, 0}, {14, 0}, "Breakfast and lunch"},
    {"Day", {9, 0}, {17, 0}, "Office hours"},
    {"Evening", {15, 30}, {23, 0}, "Dinner service"},
    {"Night", {22, 0}, {6, 0}, "Close and prepare"},
};

const QStringList sections = {"Dining Room", "Kitchen", "Patio"};
const QStringList leaveKinds = {"Vacation", "Vacation", "Sick", "Personal"};

// 31 and 29 names, so that no pair comes twice among 899 employees.
const QStringList lastNames =
    QString("Abara Bennett Castillo Dubois Eriksen Fischer Gallagher Haddad Ivanova Jensen "
            "Kowalski Lindqvist Moreno Nakamura O'Hara Patel Quinn Rossi Santos Thompson "
            "Usman Vasquez Whitfield Xu Yilmaz Zimmermann Adeyemi Brandt Chen Delgado Ellis")
        .split(' ');
const QStringList firstNames =
    QString("Maya Liam Sofia Noah Zoë Ethan Amara Lucas Priya Owen Elena Mateo Hannah Kenji "
            "Grace Omar Chloe Felix Nadia Samuel Ingrid Diego Leah Tomas Aisha Victor Ruth "
            "Jonas Mei")
        .split(' ');

class ThrowingPrompter : public Prompter
{
public:
    Answer show(const Message &message) override { throw std::runtime_error(message.text.toStdString()); }
};

class SampleWriter
{
public:
    SampleWriter(Database &db, const SampleRecipe &recipe)
        : m_db(db)
        , m_recipe(recipe)
    {}

    void write()
    {
        m_db.DeleteRecs("DELETE FROM person");
        writeWorkplace();
        for (int number = 0; number < m_recipe.employees; ++number)
            writeEmployee(number);
        writeSales();
        writeEntries();
    }

private:
    int below(int limit) { return m_random.bounded(limit); }
    const SamplePosition &positionOf(qint64 number) const { return positions[number % m_recipe.positions]; }
    const Shift &shiftOf(qint64 number) const
    {
        return shifts[number / m_recipe.positions % std::ssize(shifts)];
    }

    void writeWorkplace()
    {
        m_db.InsertRecs(
            "INSERT INTO schedname (schedname, comment) VALUES ('Main', 'The schedule on the wall'), "
            "('Summer Plan', 'A draft')");
        for (const QString &section : sections)
            m_db.InsertRecs("INSERT INTO section VALUES (?, '')", {section});
        for (const Shift &shift : shifts)
            m_db.InsertRecs("INSERT INTO shift VALUES (?, ?, ?, ?)",
                            {shift.name, shift.strttime, shift.endtime, shift.description});
        const int needed =
            std::max(1, m_recipe.employees * 5 / daysPerWeek / m_recipe.positions / int(std::size(shifts)));
        for (int number = 0; number < m_recipe.positions; ++number) {
            const SamplePosition &position = positions[number];
            m_db.InsertRecs("INSERT INTO position VALUES (?, '', ?, ?)",
                            {position.title, position.baserate, position.color.value});
            for (int weekday = 1; weekday <= daysPerWeek; ++weekday)
                FixtureRows(m_db).InsertRecs("INSERT INTO staffing SELECT ?, name, ?, 'Main', ? FROM shift",
                                             {weekday, position.title, needed});
        }
    }

    void writeEmployee(int number)
    {
        const QString &lname = lastNames[number % lastNames.size()];
        const QString &fname = firstNames[number % firstNames.size()];
        const SamplePosition &position = positionOf(number);
        const qint64 id = m_db.InsertRecs(
            "INSERT INTO person (lname, fname, primpos, hourlyrate, hoursperweek, shiftsperweek, skilllevel, "
            "active, "
            "addr, city, state, zip, phone, cellphone, email, empid, doh) "
            "VALUES (?, ?, ?, ?, 40, 5, ?, 1, ?, 'Maple Falls', 'OR', '97000', ?, ?, ?, ?, ?)",
            {lname, fname, position.title, position.baserate + below(12) * 0.25, 1 + below(10),
             QString::number(10 + below(900)) + " Orchard Lane",
             QString::asprintf("555-01%02d", number % 100),
             QString::asprintf("555-01%02d", (number + 50) % 100), fname.toLower() + "@example.com",
             QString::number(1001 + number), QDate(2019, 1, 1).addDays(below(1700))});

        const SamplePosition &second = positionOf(number + 1 + below(m_recipe.positions - 1));
        m_db.InsertRecs("INSERT INTO qualifications (personid, lname, fname, position, hourlyrate, slevel) "
                        "VALUES (?, ?, ?, ?, ?, ?)",
                        {id, lname, fname, second.title, second.baserate + 0.5, 1 + below(10)});
        m_db.InsertRecs("INSERT INTO desiredshift (personid, sday, shift, position) VALUES (?, ?, ?, ?)",
                        {id, 1 + below(daysPerWeek), shiftOf(number).name, position.title});
        const int shortDay = 1 + below(2 * daysPerWeek);
        for (int weekday = 1; weekday <= daysPerWeek; ++weekday) {
            m_db.InsertRecs("INSERT INTO availability VALUES (?, ?, ?, ?, ?)",
                            {id, lname, fname, weekdayName(weekday),
                             weekday == shortDay ? "NNNNNNNNNNNNYYYYYYYYYYYY" : "YYYYYYYYYYYYYYYYYYYYYYYY"});
        }
        writeLeave(id, lname + ", " + fname);
    }

    void writeLeave(qint64 personid, const QString &fullname)
    {
        const DateRange days = m_recipe.leaveAndSales;
        for (QDate first = days.first.addDays(below(90)); first <= days.last;
             first = first.addDays(60 + below(60))) {
            const QString &kind = leaveKinds[below(int(leaveKinds.size()))];
            for (int day = 0, length = 1 + below(5); day < length; ++day) {
                m_db.InsertRecs(
                    "INSERT INTO employeeleave (personid, fullname, typeofleave, sday) VALUES (?, ?, ?, ?)",
                    {personid, fullname, kind, first.addDays(day)});
            }
        }
    }

    void writeSales()
    {
        for (QDate day = m_recipe.leaveAndSales.first; day <= m_recipe.leaveAndSales.last;
             day = day.addDays(1))
            FixtureRows(m_db).InsertRecs("INSERT INTO daynote VALUES (?, ?, 'Main')",
                                         {day, m_recipe.employees * (280 + below(120))});
    }

    /// One statement, which visits the days and within each day the staff by key.
    void writeEntries()
    {
        m_db.InsertRecs(
            "CREATE TEMP TABLE staff AS SELECT (SELECT count(*) FROM person AS earlier "
            "WHERE earlier.personid < person.personid) AS number, personid, lname, fname, primpos "
            "FROM person ORDER BY personid");
        QStringList shiftRows;
        SqlValues values{m_recipe.entries.first, m_recipe.entries.last};
        for (qsizetype number = 0; number < std::ssize(shifts); ++number) {
            shiftRows += "(?, ?, ?, ?)";
            values.insert(values.end(),
                          {number, shifts[number].name, shifts[number].strttime, shifts[number].endtime});
        }
        QStringList sectionRows;
        for (qsizetype number = 0; number < sections.size(); ++number) {
            sectionRows += "(?, ?)";
            values.insert(values.end(), {number, sections[number]});
        }
        values.insert(values.end(), {m_recipe.positions, std::ssize(shifts), sections.size(), daysPerWeek});
        FixtureRows(m_db).InsertRecs(
            "WITH RECURSIVE days (day) AS (SELECT date(?1) UNION ALL SELECT date(day, '+1 day') FROM days "
            "WHERE day < ?2), shifts (number, name, strttime, endtime) AS (VALUES "
                + shiftRows.join(", ") + "), sections (number, name) AS (VALUES " + sectionRows.join(", ")
                + "), recipe (positions, shifts, sections, week) AS (SELECT ?, ?, ?, ?) "
                  "INSERT INTO sched (personid, lname, fname, sday, strttime, endtime, position, shift, "
                  "section, comment, sname) "
                  "SELECT personid, lname, fname, day, day || ' ' || shifts.strttime, "
                  "CASE WHEN shifts.endtime < shifts.strttime THEN date(day, '+1 day') ELSE day END "
                  "|| ' ' || shifts.endtime, primpos, shifts.name, sections.name, "
                  "CASE WHEN (CAST(julianday(day) + 0.5 AS INTEGER) + staff.number * 7) % 19 = 0 "
                  "THEN 'Trains the new starter' ELSE '' END, 'Main' "
                  "FROM days CROSS JOIN recipe CROSS JOIN staff "
                  "CROSS JOIN shifts ON shifts.number = staff.number / recipe.positions % recipe.shifts "
                  "CROSS JOIN sections ON sections.number = staff.number % recipe.sections "
                  "WHERE (strftime('%w', day) + 1 + staff.number) % recipe.week >= 2",
            values);
        m_db.DeleteRecs("DROP TABLE temp.staff");
    }

    Database &m_db;
    SampleRecipe m_recipe;
    QRandomGenerator m_random{20260309};
};

} // namespace

void makeSampleFile(const QString &folder, const SampleRecipe &recipe)
{
    ThrowingPrompter prompter;
    Context context(prompter);
    QDir().mkpath(folder);
    context.session.gs_DBPath = QDir(folder).filePath(dataFileName);
    createDataFile(GetSpecialFolder(SpecialFolder::Program) + templateFileName, context.session.gs_DBPath,
                   context.db.key());

    Transaction transaction(context.db);
    SampleWriter(context.db, recipe).write();
    SetOption(context.db, "currentschedule", "Main");
    SetOption(context.db, "nrun", "3");
    SetOption(context.db, "gs_versionnumber", "2.0.0");
    transaction.commit();
}

} // namespace ombrivel
