// Four computers work on one data folder with a seeded random mix of commands, a colleague's action often
// coming between a command's question and its write. One command runs at a time, so the order of the writes
// is known, and after each the file is checked: no row of a schedule under a name that no schedule has, no
// two schedules of one name, no entry that a program was told is stored gone but by a command that removes
// entries, every entry that a program was told is stored in the schedule that it has open, a message for
// every refusal, the one message when a program's schedule has been deleted, no entry that names a shift,
// position or section that no longer exists, but under a name that the user typed, and every entry stored
// with an item that its program held by key names that item, while names recur: a renamed item's name is
// given to a new one, and two items swap their names.
//
// The run in CI is short. A longer one, or another seed:
//
//   OMBRIVEL_RANDOM_RUN=COMMANDS-PER-COMPUTER[,SEED] durability_tests --gtest_filter='RandomRun*'

#include "core/Entry.h"
#include "durability/ComputerProcess.h"
#include "durability/ShopTest.h"
#include "support/Printers.h"

#include <QMap>

#include <iostream>
#include <memory>
#include <random>

namespace ombrivel {
namespace {

constexpr int computers = 4;
constexpr int usualCommandsEach = 250;
constexpr unsigned usualSeed = 20261229;

const QString gonePrefix = "The schedule '";
const QString goneSuffix = "' no longer exists. It may have been deleted on another computer.";

struct RunSize
{
    int commandsEach = usualCommandsEach;
    unsigned seed = usualSeed;
};

RunSize runSize()
{
    RunSize size;
    const QStringList parts = qEnvironmentVariable("OMBRIVEL_RANDOM_RUN").split(',', Qt::SkipEmptyParts);
    if (!parts.isEmpty())
        size.commandsEach = parts[0].toInt();
    if (parts.size() > 1)
        size.seed = parts[1].toUInt();
    return size;
}

/// The commands that may remove entries, each from the schedules that it names or has open.
const QStringList removingCommands = {"cut",       "delete",     "delete-day",  "copy-day",
                                      "copy-week", "copy-range", "get-default", "fill",
                                      "rebuild",   "undo",       "drop",        "save-as"};
/// The commands that work on the open schedule, and so find out its current name first.
const QStringList openScheduleCommands = {"add",        "edit",     "paste",        "cut",         "delete",
                                          "delete-day", "sales",    "save-default", "get-default", "fill",
                                          "rebuild",    "staffing", "gather"};
/// A refusal of these may be silent: the entry to edit has gone meanwhile, and the window just closes.
const QStringList silentlyRefused = {"edit"};

const QStringList scheduleNames = {"Main", "Other", "Spring", "Summer", "Autumn", "Winter"};
const QStringList positionNames = {"Cook", "Server", "Host", "Dishwasher", "Chef", "Waiter", "Greeter"};
const QStringList shiftNames = {"Breakfast", "Dinner", "Night", "Morning", "Evening", "Late"};
const QStringList sectionNames = {"Kitchen", "Floor", "Patio", "Bar", "Terrace"};
const QStringList staffNames = {"Adler", "Brandt", "Castillo", "Dumont"};

/// The schedule from which a command may remove entries: by key where the command has found it before its
/// question, by name where it looks for the name in its write.
struct Target
{
    qint64 key = 0;
    QString name;
};

class RandomRunTest : public ShopTest
{
protected:
    RandomRunTest()
        : ShopTest(14)
        , m_size(runSize())
        , m_random(m_size.seed)
    {
        context.db.CloseDB();
    }

    /// A pick among the items.
    template <typename List>
    auto pick(const List &items)
    {
        return items[std::uniform_int_distribution<qsizetype>(0, items.size() - 1)(m_random)];
    }
    int number(int low, int high) { return std::uniform_int_distribution<int>(low, high)(m_random); }
    bool chance(double probability) { return std::bernoulli_distribution(probability)(m_random); }
    double real() { return std::uniform_real_distribution<double>(0, 1)(m_random); }

    QString anyDay() { return QDate(2026, 3, 1).addDays(number(0, 20)).toString(Qt::ISODate); }
    QString anySchedule() { return chance(0.5) ? QString("-") : pick(scheduleNames); }

    QString nextCommand()
    {
        const int roll = number(0, 99);
        if (roll < 10)
            return "open " + pick(scheduleNames);
        if (roll < 13)
            return "day " + anyDay();
        if (roll < 15)
            return QString("bar %1 %2 %3").arg(pick(shiftNames), pick(positionNames), pick(sectionNames));
        if (roll < 27)
            return QString("add %1:%2")
                .arg(number(0, 23), 2, 10, QChar('0'))
                .arg(number(0, 1) * 30, 2, 10, QChar('0'));
        if (roll < 31) {
            // Picks from the dialog's lists, or types a name that none holds.
            QString edit = "edit " + QString::number(number(0, 4));
            if (chance(0.3))
                edit += " shift=" + pick(shiftNames + QStringList{"Brunch"});
            if (chance(0.3))
                edit += " position=" + pick(positionNames + QStringList{"Trainee"});
            if (chance(0.3))
                edit += " section=" + pick(sectionNames);
            return edit;
        }
        if (roll < 34)
            return "clip " + QString::number(number(1, 3));
        if (roll < 37)
            return "paste";
        if (roll < 40)
            return "cut " + QString::number(number(1, 2));
        if (roll < 43)
            return "delete " + QString::number(number(1, 2));
        if (roll < 45)
            return "delete-day";
        if (roll < 50)
            return QString("%1 %2 %3 %4")
                .arg(pick(QStringList{"copy-day", "copy-week", "copy-range"}), anySchedule(), anySchedule(),
                     anyDay());
        if (roll < 53)
            return "sales " + QString::number(number(500, 4000));
        if (roll < 55)
            return "save-default";
        if (roll < 57)
            return "get-default";
        if (roll < 60)
            return pick(QStringList{"fill", "rebuild"});
        if (roll < 63)
            return "staffing " + QString::number(number(0, 5));
        if (roll < 65)
            return "gather";
        if (roll < 71)
            return "undo";
        // Names recur: a renamed item's name is given to a new one, or two items swap their names.
        if (roll < 77) {
            const int which = number(0, 2);
            const QStringList &names = which == 0 ? positionNames : which == 1 ? shiftNames : sectionNames;
            const QString kind = QStringList{"position", "shift", "section"}[which];
            const int way = number(0, 5);
            if (way < 3)
                return QString("rename-%1 %2 %3").arg(kind, pick(names), pick(names));
            if (way < 5)
                return QString("new-%1 %2").arg(kind, pick(names));
            return QString("swap-%1 %2 %3").arg(kind, pick(names), pick(names));
        }
        if (roll < 80)
            return "hire " + pick(staffNames);
        if (roll < 82)
            return "fire " + pick(staffNames);
        if (roll < 86)
            return "create " + pick(scheduleNames);
        if (roll < 92)
            return QString("rename %1 %2").arg(pick(scheduleNames), pick(scheduleNames));
        if (roll < 95)
            return "save-as " + pick(scheduleNames);
        return "drop " + pick(scheduleNames);
    }

    /// Each entry's schedule name, by key, the undo snapshot's aside.
    QMap<qint64, QString> entries()
    {
        QMap<qint64, QString> found;
        context.db.connection().query("SELECT schedid, sname FROM sched WHERE sname <> ?", {undoScheduleName},
                                      [&](const SqlRow &row) { found[row.id(0)] = row.text(1); });
        return found;
    }

    QMap<qint64, QString> schedules()
    {
        QMap<qint64, QString> found;
        context.db.connection().query("SELECT id, schedname FROM schedname", {},
                                      [&](const SqlRow &row) { found[row.id(0)] = row.text(1); });
        return found;
    }

    /// Nothing for Undo, which may put back a snapshot of whichever schedule the program had open.
    std::optional<Target> removableSchedule(const QString &command, qint64 openKey)
    {
        const QStringList words = command.split(' ');
        if (words[0].startsWith("copy-"))
            return Target{words[2] == "-" ? openKey : keyOf(words[2])};
        if (words[0] == "drop")
            return Target{keyOf(words[1])};
        if (words[0] == "save-as")
            return Target{0, words[1]};
        if (words[0] == "undo")
            return std::nullopt;
        return Target{openKey};
    }

    qint64 keyOf(const QString &name)
    {
        const QMap<qint64, QString> all = schedules();
        for (auto found = all.begin(); found != all.end(); ++found)
            if (found->compare(name, Qt::CaseInsensitive) == 0)
                return found.key();
        return 0;
    }

    QStringList soundnessFaults(const QStringList &typed = {})
    {
        QStringList faults;
        if (const QString integrity = integrityOf(context.db); integrity != "ok")
            faults += "integrity: " + integrity;
        // Rows without a name are those made while no schedule was open, which a Save As adopts.
        for (const char *table : {"sched", "daynote", "staffing"})
            faults += context.db.readTexts(
                QString("SELECT DISTINCT 'a row of %1 under ' || sname FROM %1 "
                        "WHERE sname NOT IN (?, '') AND sname NOT IN (SELECT schedname FROM schedname)")
                    .arg(table),
                {undoScheduleName});
        faults += context.db.readTexts("SELECT 'two schedules named ' || schedname FROM schedname "
                                       "GROUP BY schedname COLLATE NOCASE HAVING count(*) > 1");
        // Each name that an entry holds is one that a list offers, unless a user typed it.
        SqlValues typedNames(typed.begin(), typed.end());
        const QString typedList = QStringList(typed.size(), "?").join(", ");
        for (const auto &[field, table, name] : {std::tuple{"shift", "shift", "name"},
                                                 {"position", "position", "title"},
                                                 {"section", "section", "name"}})
            faults += context.db.readTexts(
                QString("SELECT DISTINCT 'an entry of the %1 ' || %1 || ' that no longer exists' FROM sched "
                        "WHERE ifnull(%1, '') <> '' AND %1 NOT IN (SELECT %3 FROM %2) AND %1 NOT IN (%4)")
                    .arg(field, table, name, typedList),
                typedNames);
        return faults;
    }

    /// What is wrong with an entry that a program stored with a shift, position or section that it held by
    /// key ("ENTRY FIELD KEY"): it names that item under its name of now, whatever another item is called.
    QString heldItemFault(const QString &held)
    {
        const QStringList words = held.split(' ');
        const QString field = words.value(1);
        if (!QStringList{"position", "shift", "section"}.contains(field))
            return "a line of no item: " + held;
        // Each table is named after the entry's field that copies its name.
        const std::optional<std::pair<QString, QString>> names = context.db.readFirst(
            QString("SELECT sched.%1, %1.%2 FROM sched, %1 WHERE schedid = ? AND %1.rowid = ?")
                .arg(field, field == "position" ? "title" : "name"),
            {words.value(0).toLongLong(), words.value(2).toLongLong()}, [](const SqlRow &row) {
                return std::pair{row.NullToEmpty(0), row.NullToEmpty(1)};
            });
        if (!names)
            return "entry " + words.value(0) + " or the " + field + " of key " + words.value(2) + " has gone";
        if (names->first.compare(names->second, Qt::CaseInsensitive) != 0)
            return "entry " + words.value(0) + " names the " + field + " " + names->first + ", not "
                   + names->second + ", which the program held";
        return {};
    }

    const RunSize m_size;
    std::mt19937 m_random;
};

/// What the test knows of one computer.
struct Desk
{
    std::unique_ptr<ComputerProcess> process;
    QString held;               ///< The command that waits for its go, if any.
    qint64 openKey = 0;         ///< Its open schedule, as the test has followed it.
    bool openGoneSince = false; ///< Deleted while the held command waited, or since the program last looked.
    std::optional<Target> target; ///< Of the command that runs or waits.
    int left = 0;
};

TEST_F(RandomRunTest, FourComputersKeepEveryEntryTheyWereToldIsStored)
{
    const QString folder = account.dataFolder();
    Desk desks[computers];
    for (Desk &desk : desks) {
        desk.process = std::make_unique<ComputerProcess>(folder);
        desk.openKey = keyOf("Main");
        desk.left = m_size.commandsEach;
    }
    // Half of them take the quick bar's position for a new entry.
    for (int index = 0; index < computers; index += 2)
        ASSERT_EQ(desks[index].process->run("use-bar-position").outcome, "done");
    std::map<qint64, QString> promised; ///< Entries that a program was told are stored, with the command.
    QStringList log;
    int refusals = 0;
    int goneMessages = 0;
    int toldStored = 0;
    int heldItems = 0;      ///< Entries' items that a program held by key, checked.
    int recurringNames = 0; ///< New items and swaps made, which give names again.
    QStringList typed;      ///< Names that an edit gave an entry although no list held them.

    for (int busy = computers; busy > 0;) {
        const int index = number(0, computers - 1);
        Desk &desk = desks[index];
        if (desk.left == 0 && desk.held.isEmpty())
            continue;

        const QMap<qint64, QString> entriesBefore = entries();
        // The schedule that the command may take entries from, named as it is just before the write.
        const auto removableName = [&]() -> std::optional<QString> {
            if (!desk.target)
                return std::nullopt;
            return desk.target->key != 0 ? schedules().value(desk.target->key) : desk.target->name;
        };
        Reply reply;
        QString command;
        std::optional<QString> removable;
        if (!desk.held.isEmpty()) {
            command = std::exchange(desk.held, {});
            removable = removableName();
            reply = desk.process->go();
        } else {
            command = nextCommand();
            desk.target = removableSchedule(command, desk.openKey);
            removable = removableName();
            --desk.left;
            const double way = real();
            reply = way < 0.2    ? desk.process->hold(command)
                    : way < 0.35 ? desk.process->holdAtWrite(command)
                                 : desk.process->run(command);
        }
        const QString step = QString("step %1, computer %2: %3").arg(log.size()).arg(index).arg(command);
        log += step + (reply.held ? " (held)" : " -> " + reply.outcome + " " + reply.told().join(" / "));
        typed += reply.linesOf("typed");
        if (reply.held) {
            desk.held = command;
            continue;
        }
        ASSERT_FALSE(reply.outcome.isEmpty()) << step.toStdString();
        if (desk.left == 0)
            --busy;

        const QString word = command.section(' ', 0, 0);
        const QStringList told = reply.told();
        const QMap<qint64, QString> entriesAfter = entries();
        const QMap<qint64, QString> schedulesNow = schedules();

        for (const QString &line : reply.linesOf("stored")) {
            promised[line.toLongLong()] = step;
            ++toldStored;
            // In the schedule that the program has open, under the name that it has now.
            EXPECT_EQ(entriesAfter.value(line.toLongLong()), schedulesNow.value(desk.openKey))
                << step.toStdString() << " stored entry " << line.toStdString() << " in another schedule";
        }
        for (auto entry = entriesBefore.begin(); entry != entriesBefore.end(); ++entry) {
            if (entriesAfter.contains(entry.key()))
                continue;
            EXPECT_TRUE(removingCommands.contains(word)
                        && (!removable || entry->compare(*removable, Qt::CaseInsensitive) == 0))
                << step.toStdString() << " removed entry " << entry.key() << " of " << entry->toStdString();
            promised.erase(entry.key());
        }
        for (const QString &held : reply.linesOf("holds")) {
            ++heldItems;
            if (const QString fault = heldItemFault(held); !fault.isEmpty())
                ADD_FAILURE() << step.toStdString() << ": " << fault.toStdString();
        }
        if (reply.outcome == "done" && (word.startsWith("new-") || word.startsWith("swap-")))
            ++recurringNames;
        for (const QString &fault : soundnessFaults(typed))
            ADD_FAILURE() << step.toStdString() << ": " << fault.toStdString();
        if ((reply.outcome == "refused" || reply.outcome == "failed") && !silentlyRefused.contains(word)) {
            ++refusals;
            EXPECT_FALSE(told.isEmpty()) << step.toStdString() << " was refused without a word";
        }

        // Whose schedule is gone: the others learn it at their next command on it.
        for (Desk &other : desks)
            if (other.openKey != 0 && !schedulesNow.contains(other.openKey))
                other.openGoneSince = true;
        const bool goneMessage = std::ranges::any_of(told, [](const QString &text) {
            return text.startsWith(gonePrefix) && text.endsWith(goneSuffix);
        });
        goneMessages += goneMessage;
        const bool worked = reply.outcome != "idle";
        if (worked && openScheduleCommands.contains(word) && desk.openKey != 0) {
            if (desk.openGoneSince) {
                EXPECT_TRUE(goneMessage)
                    << step.toStdString() << " worked on a deleted schedule without a word";
                EXPECT_EQ(reply.openSchedule, "") << step.toStdString() << " still shows a deleted schedule";
            } else {
                EXPECT_EQ(reply.openSchedule, schedulesNow.value(desk.openKey))
                    << step.toStdString() << " shows another name than its schedule's";
            }
        }
        // Only these have looked at the open schedule, so their name for it is current.
        const bool opened =
            reply.outcome == "done" && QStringList{"open", "create", "save-as"}.contains(word);
        if (opened || (worked && openScheduleCommands.contains(word)) || reply.openSchedule.isEmpty()) {
            desk.openKey = reply.openSchedule.isEmpty() ? 0 : keyOf(reply.openSchedule);
            desk.openGoneSince = false;
        }
        if (testing::Test::HasFailure())
            break;
    }

    const QMap<qint64, QString> stored = entries();
    for (const auto &[key, step] : promised)
        EXPECT_TRUE(stored.contains(key))
            << "entry " << key << " was reported stored at " << step.toStdString();
    EXPECT_THAT(soundnessFaults(typed), testing::IsEmpty());
    if (testing::Test::HasFailure())
        std::cerr << log.mid(std::max<qsizetype>(0, log.size() - 40)).join('\n').toStdString() << '\n';
    RecordProperty("commands", int(log.size()));
    RecordProperty("entries_told_stored", toldStored);
    RecordProperty("entries_still_expected", int(promised.size()));
    RecordProperty("refusals", refusals);
    RecordProperty("held_items_checked", heldItems);
    RecordProperty("recurring_names", recurringNames);
    RecordProperty("gone_messages", goneMessages);
}

} // namespace
} // namespace ombrivel
