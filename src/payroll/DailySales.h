#pragma once

#include "core/Week.h"
#include "platform/Money.h"

#include <QMap>

#include <array>
#include <optional>

namespace ombrivel {

struct Context;

/// The days of the open schedule that have a row of sales, each with its figure if the row holds one.
QMap<QDate, std::optional<Money>> readDailySales(Context &context, DateRange days);

/// From the first day of a week to its last.
using WeekSales = std::array<std::optional<Money>, daysPerWeek>;

/// The week that holds `day`, for editing: nothing for a day without a row, 0 for a row without a figure.
WeekSales readWeekSales(Context &context, QDate day);

/// Stores all seven days of the week that holds `day`, or none. False when the right is missing.
[[nodiscard]] bool storeWeekSales(Context &context, QDate day, const WeekSales &sales);

} // namespace ombrivel
