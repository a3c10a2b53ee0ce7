#pragma once

#include "core/Database.h"
#include "core/Options.h"
#include "core/Prompter.h"
#include "core/Rights.h"
#include "core/Session.h"
#include "platform/Locale.h"
#include "platform/UserSettings.h"

namespace ombrivel {

using Clock = std::function<WallTime()>;

WallTime systemTime();

/// All the state of one running program. Operations take it by reference; there is no other shared state.
struct Context
{
    explicit Context(Prompter &prompter, UserSettings settings = UserSettings(), Clock now = systemTime);
    Q_DISABLE_COPY_MOVE(Context)

    QDate today() const { return now().date(); }

    /// The week that holds `day`, beginning on the preferred weekday.
    DateRange weekOf(QDate day) const;

    /// Whether the run has the right; shows the refusal when it has not.
    [[nodiscard]] bool require(Right right) const;

    /// Whether a named schedule is open; says "No schedule file is open." when none is. The command's edge
    /// has found the name that it has now, or told that it no longer exists, before the command ran.
    [[nodiscard]] bool requireOpenSchedule();

    Prompter &prompter;
    UserSettings settings;
    Clock now;
    RegionalNumberFormat regional = LoadRegionalNumberFormat();
    Session session;
    Options options;
    Rights rights;
    Database db;
};

} // namespace ombrivel
