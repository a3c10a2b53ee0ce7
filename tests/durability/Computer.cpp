// Works on a data folder as one computer of a shop would: each command that it reads calls the operation that
// the window behind it calls, and everything the user would see is printed.
//
//   durability-computer DATA-FOLDER [start [WAIT-MS]]
//
// With "start" it opens the data as the program's start does, from the default data folder, which must be
// DATA-FOLDER, and prints "busy" whenever it begins to wait for another computer's lock, and "tick" four
// times a second while its events are handled meanwhile; WAIT-MS shortens the start's wait, for a test of its
// end. It prints "ready", then takes one command a line from its input, its words apart by blanks, and
// answers each with lines of
//
//   asked TEXT     a question, answered Yes
//   told TEXT      a message
//   held           see "hold" below; the command goes on after a line of input
//   stored KEY     an entry that the command reported stored
//   holds KEY FIELD ITEM   after it, the key of the shift, position or section (FIELD) that this computer
//                  held and gave the entry
//   typed NAME     a name that an edit gives an entry although no list holds it, as if typed
//   removed KEY    an entry that it reported removed
//   open NAME      the schedule that is open afterwards; "open" alone for none
//   end OUTCOME    "done"; "refused" when the operation answered that it did nothing; "failed" when it threw;
//                  "idle" when the window would not have offered it: no entries chosen, nothing to undo or
//                  paste, no such schedule or employee in the list
//
// A command that begins with "hold" stops at its first question, or, if it asks none, between what its window
// reads and its write, so that a test can let another computer act in between. One that begins with
// "hold-write" stops inside its own code, after its questions and checks, just before its write takes the
// lock. One that begins with "hold-question N" stops at its Nth question, wherever its code asks it, and
// nowhere else. The commands:
//
//   open NAME | day YYYY-MM-DD
//   add HH:MM | book HH:MM PERSONID | edit INDEX [FIELD=NAME ...] | clip COUNT | paste | cut COUNT | delete
//   COUNT delete-day | bar SHIFT POSITION SECTION | use-bar-position copy-day FROM TO YYYY-MM-DD | copy-week
//   FROM TO YYYY-MM-DD | copy-range FROM TO YYYY-MM-DD sales AMOUNT | save-default | get-default | fill |
//   rebuild | staffing COUNT | gather | undo rename-position OLD NEW | rename-shift OLD NEW | rename-section
//   OLD NEW | new-position NAME | new-shift NAME [HH:MM HH:MM] | new-section NAME | swap-position A B |
//   swap-shift A B | swap-section A B | rename-employee LAST-NAME NEW | edit-employee LAST-NAME FIELD=VALUE
//   ... | delete-position NAME | delete-shift NAME | delete-section NAME | hire LAST-NAME | fire LAST-NAME
//   create NAME | rename OLD NEW | save-as NAME | drop NAME
//
// INDEX and COUNT pick among the entries that the daily window shows, as it read them after the last command;
// FROM and TO of a copy are schedule names, "-" for the open one; a range copy takes three days from the
// current one. The quick bar's shift, position and section are chosen from its lists by "bar", "-" for none;
// it starts with none, "Cook" and "Kitchen", and is filled again after this computer's own change to a list,
// as the program's is. An edit changes the note, and the shift, position, section or employee (by last name)
// that its FIELD=NAME words pick from the dialog's lists. An employee's edit types its values into his last
// or first name, city or phone.

#include "core/Entry.h"
#include "core/KnownItem.h"
#include "core/OpenSchedule.h"
#include "durability/SampleShop.h"
#include "employees/DeleteEmployee.h"
#include "employees/EditEmployee.h"
#include "employees/EmployeeLists.h"
#include "employees/NewEmployee.h"
#include "mainwindow/DataLocation.h"
#include "mainwindow/DataUpToDate.h"
#include "payroll/DailySales.h"
#include "schedule/AddEntry.h"
#include "schedule/Clipboard.h"
#include "schedule/DeleteEntries.h"
#include "schedule/EditEntry.h"
#include "schedulefiles/DefaultSchedule.h"
#include "schedulefiles/DeleteDay.h"
#include "schedulefiles/NamedSchedules.h"
#include "schedulefiles/ScheduleFiles.h"
#include "schedulefiles/Undo.h"
#include "setup/StaffingLevels.h"
#include "setup/WorkplaceItems.h"
#include "tools/AutoSchedule.h"
#include "tools/ScheduleCopy.h"

#include <QCoreApplication>
#include <QTimer>

#include <algorithm>
#include <cstdio>
#include <iostream>
#include <string>

namespace ombrivel {
namespace {

void print(const QString &word, const QString &text = {})
{
    std::printf("%s\n", qPrintable((word + ' ' + text).trimmed().replace('\n', ' ')));
    std::fflush(stdout);
}

/// Where a held command waits.
class Hold
{
public:
    void arm() { m_armed = true; }
    void armAtWrite() { m_armedAtWrite = true; }
    void armAtQuestion(int number) { m_questionsBeforeHold = number; }

    /// The first call of an armed command waits for the word to go on.
    void reach()
    {
        if (!std::exchange(m_armed, false))
            return;
        wait();
    }

    /// A question of the command's own code, at which an armed command may wait.
    void reachQuestion()
    {
        if (m_questionsBeforeHold > 0 && --m_questionsBeforeHold == 0)
            wait();
        else
            reach();
    }

    /// The command's first write transaction, about to take the lock.
    void reachWrite()
    {
        if (std::exchange(m_armedAtWrite, false))
            wait();
    }

private:
    static void wait()
    {
        print("held");
        std::string go;
        std::getline(std::cin, go);
    }

    bool m_armed = false;
    bool m_armedAtWrite = false;
    int m_questionsBeforeHold = 0;
};

/// Answers Yes, and holds a held command at its first question.
class ComputerPrompter : public Prompter
{
public:
    explicit ComputerPrompter(Hold &hold)
        : m_hold(hold)
    {}

    Answer show(const Message &message) override
    {
        if (message.buttons == Buttons::Ok) {
            print("told", message.text);
        } else {
            print("asked", message.text);
            m_hold.reachQuestion();
        }
        return agreeingAnswer(message.buttons);
    }

private:
    Hold &m_hold;
};

/// What the program's start does with the data, on a user's first start.
void startAsTheProgram(Context &context, std::chrono::milliseconds lockWait)
{
    context.session.gl_NumRun = 1;
    QTimer ticks;
    QObject::connect(&ticks, &QTimer::timeout, [] { print("tick"); });
    ticks.start(250);
    {
        const StartWait wait(
            context.db, [] { print("busy"); }, lockWait);
        openData(context, {});
        context.session.gdt_CurrentDate = sampleToday();
        prepareData(context);
    }
    ticks.stop();
    (void)openSchedule(context, schedulesNamed(context.db, "Main").front().id);
}

enum class Outcome { Done, Refused, Idle };

Outcome outcome(bool done)
{
    return done ? Outcome::Done : Outcome::Refused;
}

class Computer
{
public:
    Computer(Context &context, Hold &hold)
        : m_context(context)
        , m_hold(hold)
    {}

    Outcome run(const QStringList &words);

    void start()
    {
        fillBar({}, "Cook", "Kitchen");
        refresh();
    }

    /// Reads the current day again, as the daily window does after each command. What another computer
    /// changes later stays unseen until the next.
    void refresh()
    {
        m_shown = readDailyEntries(m_context.db, openName(), DateRange::oneDay(today()),
                                   m_context.options.gs_DailySort);
    }

private:
    QString openName() const { return m_context.session.openScheduleName(); }
    QDate today() const { return m_context.session.gdt_CurrentDate; }

    /// What the edge of the window's menu item, control or button does before the operation: finds the name
    /// that the open schedule has now, or says that it no longer exists and runs nothing.
    void edge() { (void)lookUpOpenSchedule(m_context); }

    /// A schedule's key, as the chooser lists it.
    qint64 keyOf(const QString &name)
    {
        const std::vector<NamedSchedule> found = schedulesNamed(m_context.db, name);
        return found.empty() ? 0 : found.front().id;
    }

    /// The first of the entries that the daily window shows.
    std::vector<Entry> dayEntries(qsizetype count) const
    {
        std::vector<Entry> entries = m_shown;
        entries.resize(std::min<size_t>(entries.size(), size_t(count)));
        return entries;
    }

    Outcome removeEntries(const std::vector<Entry> &entries, bool removed)
    {
        if (entries.empty())
            return Outcome::Idle;
        if (removed)
            for (const Entry &entry : entries)
                print("removed", QString::number(entry.schedid));
        return outcome(removed);
    }

    Outcome add(const QString &time)
    {
        const QTime start = QTime::fromString(time, "HH:mm");
        m_hold.reach();
        edge();
        const std::optional<Entry> entry =
            addToSchedule(m_context, {unassignedId, gs_Unassigned}, barWith(start, start.addSecs(30 * 60)));
        if (entry) {
            print("stored", QString::number(entry->schedid));
            printHeldFromBar(entry->schedid);
        }
        return outcome(entry.has_value());
    }

    /// An hour of the employee's, from the quick bar.
    Outcome book(const QString &time, qint64 personid)
    {
        const QTime start = QTime::fromString(time, "HH:mm");
        // As the daily window's list shows him.
        const std::optional<Person> listed = readPerson(m_context.db, personid);
        const KnownEmployee employee = listed ? knownEmployee(*listed) : KnownEmployee{personid, {}};
        edge();
        const std::optional<Entry> entry =
            addToSchedule(m_context, employee, barWith(start, start.addSecs(60 * 60)));
        if (entry) {
            print("stored", QString::number(entry->schedid));
            printHeldFromBar(entry->schedid);
        }
        return outcome(entry.has_value());
    }

    QuickEntry barWith(QTime start, QTime end) const
    {
        QuickEntry values = m_bar;
        values.start = start;
        values.end = end;
        return values;
    }

    /// The item of the list that has that name, or the list's first when none has; none for no name.
    KnownItem itemNamed(ItemKind kind, const QString &name) const
    {
        const ItemChoices choices(m_context.db, kind);
        const KnownItem item = choices.named(name);
        if (item.isListed() || name.isEmpty() || choices.names().isEmpty())
            return item.isListed() ? item : KnownItem{kind, 0, {}};
        return choices.named(choices.names().front());
    }

    void fillBar(const QString &shift, const QString &position, const QString &section)
    {
        m_bar.shift = itemNamed(ItemKind::Shift, shift);
        m_bar.position = itemNamed(ItemKind::Position, position);
        m_bar.section = itemNamed(ItemKind::Section, section);
    }

    /// What the bar shows once its lists have been read again: the items that it held, under their names of
    /// now; for one that has gone, the same name, or the first of its list.
    void refillBar()
    {
        for (KnownItem *held : {&m_bar.shift, &m_bar.position, &m_bar.section}) {
            const ItemChoices choices(m_context.db, held->kind);
            const auto same = std::ranges::find(choices.items(), held->key, &KnownItem::key);
            *held =
                held->isListed() && same != choices.items().end() ? *same : itemNamed(held->kind, held->name);
        }
    }

    /// Names an item that a stored entry took from what this computer held, for the test to compare.
    static void printHeld(qint64 entry, const std::optional<KnownItem> &item)
    {
        static const char *const columns[] = {"position", "shift", "section"};
        if (item && item->isListed())
            print("holds", QString("%1 %2 %3").arg(entry).arg(columns[int(item->kind)]).arg(item->key));
    }

    void printHeldFromBar(qint64 entry) const
    {
        printHeld(entry, m_bar.shift);
        printHeld(entry, m_bar.section);
        if (m_context.options.gb_DailyUseQuickBarPosition)
            printHeld(entry, m_bar.position);
    }

    Outcome edit(int index, const QStringList &picks)
    {
        const std::vector<Entry> entries = dayEntries(index + 1);
        if (qsizetype(entries.size()) <= index)
            return Outcome::Idle;
        edge();
        const std::optional<Entry> loaded = readEntryToEdit(m_context, entries[size_t(index)].schedid);
        if (!loaded)
            return Outcome::Idle;
        // As the dialog's lists offer them when it opens.
        EntryEdit change{.comment = "Edited " + loaded->comment};
        for (const QString &pick : picks) {
            const QString field = pick.section('=', 0, 0);
            const QString name = pick.section('=', 1);
            if (field == "employee") {
                const qint64 personid = m_context.db.readNumber(
                    "SELECT personid FROM person WHERE lname = ? ORDER BY personid", {name});
                change.employee = knownEmployee(readPerson(m_context.db, personid).value());
            } else {
                const ItemKind kind = field == "shift"      ? ItemKind::Shift
                                      : field == "position" ? ItemKind::Position
                                                            : ItemKind::Section;
                const KnownItem item = ItemChoices(m_context.db, kind).named(name);
                if (!item.isListed())
                    print("typed", name);
                (kind == ItemKind::Shift      ? change.shift
                 : kind == ItemKind::Position ? change.position
                                              : change.section) = item;
            }
        }
        m_hold.reach();
        edge(); // The dialog's OK.
        const bool saved = saveEditedEntry(m_context, *loaded, change) == EditOutcome::Saved;
        if (saved) {
            print("stored", QString::number(loaded->schedid));
            for (const std::optional<KnownItem> &item : {change.shift, change.position, change.section})
                printHeld(loaded->schedid, item);
        }
        return outcome(saved);
    }

    Outcome copy(CopyRequest::Mode mode, const QStringList &words)
    {
        const auto schedule = [&](const QString &word) { return word == "-" ? openName() : word; };
        // As the dialog's lists keep them.
        const auto key = [&](const QString &word) {
            return word == "-" ? m_context.session.openScheduleKey() : keyOf(word);
        };
        const QDate to = QDate::fromString(words.value(3), Qt::ISODate);
        const DateRange range = DateRange::starting(today(), 3);
        CopyRequest request{.mode = mode,
                            .from = {.schedule = schedule(words.value(1)),
                                     .date = today(),
                                     .selection = range,
                                     .scheduleKey = key(words.value(1))},
                            .to = {.schedule = schedule(words.value(2)),
                                   .date = to,
                                   .selection = DateRange::starting(to, range.dayCount()),
                                   .scheduleKey = key(words.value(2))}};
        copySchedule(m_context, request);
        return Outcome::Done;
    }

    Outcome sales(double amount)
    {
        WeekSales week = readWeekSales(m_context, today());
        week.fill(Money::fromDouble(amount));
        m_hold.reach();
        return outcome(storeWeekSales(m_context, today(), week));
    }

    Outcome autoRun(AutoRun::Kind kind)
    {
        const AutoRun run{kind, m_context.weekOf(today())};
        edge();
        if (!mayRun(m_context, run))
            return Outcome::Refused;
        m_hold.reach();
        showSummary(m_context, run, RunAutoSchedule(m_context, run));
        return Outcome::Done;
    }

    /// A number typed into the row of "Dinner" and "Cook", as the staffing window read it.
    Outcome staffing(int count)
    {
        const StaffingDay day{m_context.session.openSchedule().value_or(KnownSchedule{}),
                              today().dayOfWeek() % 7 + 1};
        const std::vector<Level> rows = readLevels(m_context.db, day);
        const auto row = std::ranges::find_if(rows, [](const Level &level) {
            return level.shift.name == "Dinner" && level.position.name == "Cook";
        });
        if (row == rows.end())
            return Outcome::Idle;
        m_hold.reach();
        Level level = *row;
        level.numreq = count;
        return outcome(savestaffingrow(m_context, day, level));
    }

    Outcome renameItem(ItemKind kind, const QString &oldName, const QString &newName)
    {
        // The settings window's row of that name, held by its key as the window holds it.
        const KnownItem named{kind, 0, oldName};
        SaveOutcome saved = SaveOutcome::Vanished;
        if (kind == ItemKind::Position) {
            std::optional<Position> position = positionToEdit(m_context, named);
            if (!position)
                return Outcome::Refused;
            position->title = newName;
            saved = savePosition(m_context, *position, KnownItem{kind, position->key, oldName});
        } else if (kind == ItemKind::Shift) {
            std::optional<Shift> shift = shiftToEdit(m_context, named);
            if (!shift)
                return Outcome::Refused;
            shift->name = newName;
            saved = saveShift(m_context, *shift, KnownItem{kind, shift->key, oldName});
        } else {
            std::optional<Section> section = sectionToEdit(m_context, named);
            if (!section)
                return Outcome::Refused;
            section->name = newName;
            saved = saveSection(m_context, *section, KnownItem{kind, section->key, oldName});
        }
        refillBar();
        return outcome(saved == SaveOutcome::Saved);
    }

    /// A new item, as the settings window adds one; a shift from 9:00 to 17:00 unless its times are given.
    Outcome newItem(ItemKind kind, const QString &name, const QStringList &times)
    {
        const auto time = [&](int at, QTime otherwise) {
            return at < times.size() ? QTime::fromString(times[at], "HH:mm") : otherwise;
        };
        const SaveOutcome saved =
            !acceptsNewName(m_context, kind, name) ? SaveOutcome::Refused
            : kind == ItemKind::Position           ? savePosition(m_context, {.title = name})
            : kind == ItemKind::Shift
                ? saveShift(m_context, {name, time(0, QTime(9, 0)), time(1, QTime(17, 0)), {}})
                : saveSection(m_context, {name, {}});
        refillBar();
        return outcome(saved == SaveOutcome::Saved);
    }

    /// As a user swaps two names in the settings window, by way of a third.
    Outcome swapItems(ItemKind kind, const QString &first, const QString &second)
    {
        const QString aside = first + " (swapped)";
        for (const auto &[from, to] : {std::pair{first, aside}, {second, first}, {aside, second}}) {
            if (const Outcome renamed = renameItem(kind, from, to); renamed != Outcome::Done)
                return renamed;
        }
        return Outcome::Done;
    }

    Outcome deleteItem(ItemKind kind, const QString &name)
    {
        const bool deleted = ombrivel::deleteItem(m_context, KnownItem{kind, 0, name});
        refillBar();
        return outcome(deleted);
    }

    /// As the employee editor saves what its FIELD=VALUE words typed into the fields of its first general
    /// page: lname, fname, city or phone.
    Outcome editEmployee(const QString &lastName, const QStringList &typed)
    {
        const qint64 personid = m_context.db.readNumber(
            "SELECT personid FROM person WHERE lname = ? ORDER BY personid", {lastName});
        const std::optional<EmployeeRecord> record = readEmployeeRecord(m_context.db, personid);
        if (!record)
            return Outcome::Idle;
        EmployeeEdit edit{
            .record = *record, .availability = loadavailability(m_context.db, personid), .shown = *record};
        edit.shownAvailability = edit.availability;
        for (const QString &word : typed) {
            const QString field = word.section('=', 0, 0);
            const QString value = word.section('=', 1);
            const bool named = field == "lname" || field == "fname";
            (field == "lname"   ? edit.record.lname
             : field == "fname" ? edit.record.fname
             : field == "city"  ? edit.record.city
                                : edit.record.phone) = value;
            (named ? edit.changes.lb_NameChanged : edit.changes.lb_OtherChanged) = true;
        }
        m_hold.reach(); // The editor shows him while the user types.
        return outcome(saveEmployee(m_context, edit).saved);
    }

    Outcome hire(const QString &lastName)
    {
        resetStagedLists(m_context.db); // As the wizard does when it opens.
        EmployeeRecord record;
        record.lname = lastName;
        record.fname = "Sam";
        record.primpos = "Cook";
        return outcome(SaveNewEmployee(m_context, record, std::nullopt).saved);
    }

    Outcome fire(const QString &lastName)
    {
        const qint64 personid = m_context.db.readNumber(
            "SELECT personid FROM person WHERE lname = ? ORDER BY personid", {lastName});
        return personid > 0 ? outcome(deleteEmployee(m_context, personid)) : Outcome::Idle;
    }

    Context &m_context;
    Hold &m_hold;
    std::vector<Entry> m_shown;
    QuickEntry m_bar;
};

Outcome Computer::run(const QStringList &words)
{
    const QString &command = words.value(0);
    const QString &first = words.value(1);
    const int number = first.toInt();
    if (command == "open") {
        const qint64 id = keyOf(first);
        return id != 0 ? outcome(openSchedule(m_context, id)) : Outcome::Idle;
    }
    if (command == "day") {
        m_context.session.gdt_CurrentDate = QDate::fromString(first, Qt::ISODate);
        return Outcome::Done;
    }
    if (command == "add")
        return add(first);
    if (command == "book")
        return book(first, words.value(2).toLongLong());
    if (command == "edit")
        return edit(number, words.mid(2));
    if (command == "bar") {
        const auto name = [&](int index) {
            return words.value(index) == "-" ? QString() : words.value(index);
        };
        fillBar(name(1), name(2), name(3));
        return Outcome::Done;
    }
    if (command == "use-bar-position") {
        m_context.options.gb_DailyUseQuickBarPosition = true;
        return Outcome::Done;
    }
    if (command == "clip") {
        const std::vector<Entry> entries = dayEntries(number);
        return entries.empty() ? Outcome::Idle : outcome(copyEntries(m_context, entries));
    }
    if (command == "paste") {
        if (m_context.db.readNumber("SELECT count(*) FROM schedpaste") == 0)
            return Outcome::Idle;
        m_hold.reach();
        edge();
        return outcome(pasteEntries(m_context));
    }
    if (command == "cut") {
        const std::vector<Entry> entries = dayEntries(number);
        m_hold.reach();
        return removeEntries(entries, cutEntries(m_context, entries, CutUndo::Offered));
    }
    if (command == "delete") {
        const std::vector<Entry> entries = dayEntries(number);
        edge();
        return removeEntries(entries, deleteEntries(m_context, entries));
    }
    if (command == "delete-day") {
        edge();
        return outcome(deleteCurrentDay(m_context));
    }
    if (command == "copy-day")
        return copy(CopyRequest::Mode::Day, words);
    if (command == "copy-week")
        return copy(CopyRequest::Mode::Week, words);
    if (command == "copy-range")
        return copy(CopyRequest::Mode::Range, words);
    if (command == "sales")
        return sales(first.toDouble());
    if (command == "save-default") {
        edge();
        saveAsDefaultSchedule(m_context);
        return Outcome::Done;
    }
    if (command == "get-default") {
        edge();
        return outcome(getDefaultSchedule(m_context));
    }
    if (command == "fill")
        return autoRun(AutoRun::Kind::Fill);
    if (command == "rebuild")
        return autoRun(AutoRun::Kind::Rebuild);
    if (command == "staffing")
        return staffing(number);
    if (command == "gather") {
        edge();
        return outcome(gatherLevels(m_context));
    }
    if (command == "undo") {
        if (!m_context.session.undo)
            return Outcome::Idle;
        m_hold.reach();
        return outcome(RestoreUndo(m_context));
    }
    if (command == "rename-position")
        return renameItem(ItemKind::Position, first, words.value(2));
    if (command == "rename-shift")
        return renameItem(ItemKind::Shift, first, words.value(2));
    if (command == "rename-section")
        return renameItem(ItemKind::Section, first, words.value(2));
    if (command == "rename-employee")
        return editEmployee(first, {"lname=" + words.value(2)});
    if (command == "edit-employee")
        return editEmployee(first, words.mid(2));
    if (command.startsWith("new-") || command.startsWith("swap-")) {
        const QString kindWord = command.section('-', 1);
        const ItemKind kind = kindWord == "position" ? ItemKind::Position
                              : kindWord == "shift"  ? ItemKind::Shift
                                                     : ItemKind::Section;
        return command.startsWith("new-") ? newItem(kind, first, words.mid(2))
                                          : swapItems(kind, first, words.value(2));
    }
    if (command == "delete-position")
        return deleteItem(ItemKind::Position, first);
    if (command == "delete-shift")
        return deleteItem(ItemKind::Shift, first);
    if (command == "delete-section")
        return deleteItem(ItemKind::Section, first);
    if (command == "hire")
        return hire(first);
    if (command == "fire")
        return fire(first);
    if (command == "create")
        return outcome(createSchedule(m_context, {first, "Made by a test"}));
    if (command == "rename") {
        const qint64 id = keyOf(first);
        if (id == 0)
            return Outcome::Idle;
        m_hold.reach();
        return outcome(renameSchedule(m_context, id, {words.value(2), "Renamed"}));
    }
    if (command == "save-as") {
        m_hold.reach();
        return outcome(saveScheduleAs(m_context, {first, "Saved as"}));
    }
    if (command == "drop") {
        const qint64 id = keyOf(first);
        return id != 0 ? outcome(deleteSchedule(m_context, id)) : Outcome::Idle;
    }
    throw std::invalid_argument("no such command: " + command.toStdString());
}

} // namespace
} // namespace ombrivel

int main(int argc, char *argv[])
{
    using namespace ombrivel;

    const QCoreApplication application(argc, argv);
    const QStringList arguments = QCoreApplication::arguments();
    if (arguments.size() < 2) {
        std::fputs("usage: durability-computer DATA-FOLDER [start]\n", stderr);
        return 2;
    }
    Hold hold;
    ComputerPrompter prompter(hold);
    Context context(prompter);
    Computer computer(context, hold);
    context.db.setBeforeWriteLock([&hold] { hold.reachWrite(); });
    try {
        if (arguments.value(2) == "start")
            startAsTheProgram(context, arguments.size() > 3
                                           ? std::chrono::milliseconds(arguments[3].toLongLong())
                                           : std::chrono::milliseconds(startLockWait));
        else
            startOn(context, arguments[1]);
    } catch (const ReportedFailure &) {
        print("end", "failed"); // The user has been told.
        return 1;
    } catch (const std::exception &failure) {
        std::fprintf(stderr, "failed to start: %s\n", failure.what());
        return 1;
    }
    computer.start();
    print("ready");
    std::string line;
    while (std::getline(std::cin, line)) {
        QStringList words = QString::fromStdString(line).split(' ', Qt::SkipEmptyParts);
        if (words.isEmpty())
            continue;
        if (words.front() == "hold") {
            hold.arm();
            words.removeFirst();
        } else if (words.front() == "hold-write") {
            hold.armAtWrite();
            words.removeFirst();
        } else if (words.front() == "hold-question") {
            hold.armAtQuestion(words.value(1).toInt());
            words.remove(0, 2);
        }
        QString ending;
        try {
            static const char *const endings[] = {"done", "refused", "idle"};
            ending = endings[int(computer.run(words))];
        } catch (const ReportedFailure &) {
            ending = "failed"; // The user has been told, as at the command's edge.
        }
        hold = Hold();
        computer.refresh();
        print("open", context.session.openScheduleName());
        print("end", ending);
    }
    return 0;
}
