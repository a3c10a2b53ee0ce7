#pragma once

#include "core/Person.h"
#include "core/Prompter.h"
#include "schedule/Rules.h"

namespace ombrivel {

/// The rules as the user meets them when an entry is added or edited. Each test shows its own message or
/// question; the caller runs them in its own order and stops at the first refusal.
class EntryChecks
{
public:
    /// Reads the employee's week. `span` starts on `day`.
    EntryChecks(Context &context, Person person, QDate day, TimeSpan span);

    /// True, after a message, when the employee has an entry at that time.
    [[nodiscard]] bool CheckAddConflict() const;
    /// The same for new times of an entry that the employee has already.
    [[nodiscard]] bool OverlapsOtherEntry(qint64 schedid) const;
    /// The same two asked again of the rows as they are now, inside the write's transaction, for another
    /// computer may have booked the employee since; the message waits until the transaction has ended.
    [[nodiscard]] bool collidesNow() const;
    [[nodiscard]] bool overlapsOtherEntryNow(qint64 schedid) const;

    // Each of these is true when there is nothing to ask, its alert is switched off, or the user says Yes.
    [[nodiscard]] bool confirmShiftLength() const;
    [[nodiscard]] bool confirmDoubleShift(const QString &title) const;
    /// Asks when the week is in overtime without this entry.
    [[nodiscard]] bool confirmWeekInOvertime(const QString &title) const;
    /// Asks when it is this entry that takes the week into overtime.
    [[nodiscard]] bool confirmReachingOvertime(const QString &title) const;
    [[nodiscard]] bool confirmAvailability(Icon icon) const;
    [[nodiscard]] bool confirmLeave(Icon icon) const;

private:
    bool collides(const Bookings &bookings) const;
    bool overlapsOtherEntry(const Bookings &bookings, qint64 schedid) const;
    /// A message that waits for the end of a transaction that is open.
    void tell(const QString &text, const QString &title = gs_AppTitle) const;
    Bookings bookingsNow() const;
    QString fullName() const;
    qint64 entryHours() const;
    qint64 weekHours() const;

    Context &m_context;
    Person m_person;
    QDate m_day;
    TimeSpan m_span;
    Rules m_rules;
};

} // namespace ombrivel
