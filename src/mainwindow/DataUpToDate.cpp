#include "mainwindow/DataUpToDate.h"

#include "core/Context.h"
#include "core/Entry.h"
#include "core/OptionStore.h"
#include "core/OptionTable.h"
#include "core/Upgrade.h"
#include "core/Version.h"
#include "platform/DateFormat.h"
#include "schedulefiles/Undo.h"

#include <QCoreApplication>

namespace ombrivel {

StartWait::StartWait(Database &db, std::function<void()> begins, std::chrono::milliseconds limit)
    : m_db(db)
{
    m_db.setLockWait(
        limit,
        [begins = std::move(begins)](SqlConnection::Waiting step) {
            if (step == SqlConnection::Waiting::Begins && begins)
                begins();
            // The start is in the middle of a statement: its windows paint, but take no input.
            QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
        },
        stillWritingText);
}

StartWait::~StartWait()
{
    m_db.setLockWait(usualLockWait);
}

namespace {

/// What the start has to change in the file.
struct Changes
{
    bool version = false;
    bool lastRun = false;
    bool undoRows = false;

    bool any() const { return version || lastRun || undoRows; }
};

Changes changesDue(Context &context)
{
    Database &db = context.db;
    return {.version = GetOption(db, "gs_versionnumber") != context.session.gs_VersionText,
            .lastRun = GetOption(db, "DateofLastRun") != formatDate(context.today()),
            .undoRows = db.readNumber("SELECT count(*) FROM sched WHERE sname = ?", {undoScheduleName}) > 0};
}

void bringDataUpToDate(Context &context)
{
    Database &db = context.db;
    context.session.gs_VersionText = programVersion().toString();

    if (changesDue(context).any()) {
        Transaction transaction(db);
        // Another computer may have done some of it while this one waited for the lock.
        const Changes changes = changesDue(context);
        if (changes.version) {
            FixOvernightEndTimes(db);
            SetOption(db, "gs_versionnumber", context.session.gs_VersionText);
        }
        if (changes.lastRun)
            SetOption(db, "DateofLastRun", formatDate(context.today()));
        if (changes.undoRows)
            ClearUndo(context);
        transaction.commit();
    }

    UpgradeSchema(context);
}

} // namespace

void prepareData(Context &context)
{
    getoptions(context);
    SetDefaultReportOptions(context.options);
    LoadReportOptions(context);
    bringDataUpToDate(context);
}

} // namespace ombrivel
