#pragma once

#include "core/Context.h"

#include <QStringList>

#include <functional>

// A small restaurant's data and the commands that rewrite many of its rows, shared by the tests that break
// those commands off and by the program that a test kills.
namespace ombrivel {

/// Yes to a question, OK to a message.
Answer agreeingAnswer(Buttons buttons);

/// Answers every question with Yes and every message with OK, and keeps what it was shown.
class AgreeingPrompter : public Prompter
{
public:
    Answer show(const Message &message) override;

    QStringList shown;
};

/// The day of the sample data that is current: a Monday, in the second of its weeks.
QDate sampleToday();

/// Fills a fresh data file: positions, shifts, sections, `staff` employees with qualifications,
/// availability, desired shifts and leave; the schedules "Main" and "Other" with `days` days of entries from
/// the Sunday before `sampleToday` minus a week, ten a day for every twenty-four employees, open slots among
/// them; daily sales, staffing levels and a default schedule. "Main" is open.
void fillSampleShop(Context &context, int days, int staff = 24);

/// Prepares a context for the data file in `folder`: the session that a start would set up, and the options.
void startOn(Context &context, const QString &folder);

/// A command that rewrites many rows. `folder` is where a restore takes its file from.
struct BulkCommand
{
    const char *name;
    std::function<void(Context &context, const QString &folder)> run;
};

/// Rebuild, fill, copy, Save As, rename, Get Default Schedule and restore.
const std::vector<BulkCommand> &bulkCommands();
const BulkCommand &bulkCommand(const QString &name);

/// Every row of every table but the options and the key counters, each as its fields joined by "|".
QStringList allStoredRows(Database &db);

/// Adds `count` open slots to the days of the current week, as the daily window's Add does, and hands the
/// key of each that was reported stored to `added`. `lane` keeps the times of several writers apart. A failed
/// add has shown its messages and is followed by the next one, as in the program.
void addOpenSlots(Context &context, int lane, int count, const std::function<void(qint64)> &added);

/// "ok" for a sound file.
QString integrityOf(Database &db);

} // namespace ombrivel
