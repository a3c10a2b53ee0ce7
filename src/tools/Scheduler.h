#pragma once

#include "schedule/Rules.h"
#include "tools/SchedulerInput.h"

#include <functional>
#include <unordered_map>

namespace ombrivel {

/// Called before each entry of a sweep, with its index among the `count` that were open when the sweep began.
using SweepProgress = std::function<void(qint64 index, qint64 count)>;

struct Assignment
{
    qint64 schedid = 0;
    Person person;
};

/// Decides who gets the open entries of the open schedule. It reads as it is built and writes nothing:
/// build it inside the transaction that stores its plan.
class Scheduler
{
public:
    /// `days` lie within one week, whose hours are balanced. `balanced` says which schedules' hours those
    /// are.
    Scheduler(Context &context, DateRange days, Reach balanced, SweepProgress progress);
    Q_DISABLE_COPY_MOVE(Scheduler)

    /// Runs the passes that the options ask for. Each placement counts for all later decisions.
    std::vector<Assignment> plan();
    qint64 openCount() const { return std::ssize(m_open); }

private:
    /// An active employee with the minutes scheduled in the week so far.
    struct Candidate
    {
        Person person;
        qint64 inOpenSchedule = 0;
        qint64 byOption = 0;

        qint64 minutes(Reach reach) const { return reach == Reach::ByOption ? byOption : inOpenSchedule; }
    };
    using Candidates = std::vector<Candidate *>;
    using Pass = void (Scheduler::*)(bool allowDouble);

    void repeat(Pass pass, bool allowDouble);
    void FillDesiredShifts();
    void FillFewestHours(bool allowDouble);
    void FillFirstFit(bool allowDouble);
    /// Gives each open entry to whom `choose` picks among its candidates, if anybody.
    void sweep(const std::function<Candidate *(const OpenEntry &, const Candidates &)> &choose);

    bool passes(const Candidate &candidate, const OpenEntry &entry, Reach reach) const;
    bool mayWorkThatDay(const Candidate &candidate, const OpenEntry &entry, bool allowDouble) const;
    void place(Candidate &candidate, const OpenEntry &entry);

    const Options &m_options;
    QString m_schedule;
    Reach m_balanced;
    SweepProgress m_progress;
    Rules m_rules;
    std::vector<OpenEntry> m_open;
    std::vector<Wish> m_wishes;
    std::unordered_map<qint64, Candidate> m_staff;
    QHash<QString, Candidates> m_candidates; ///< By the `textKey` of the position.
    std::vector<Assignment> m_placed;
};

} // namespace ombrivel
