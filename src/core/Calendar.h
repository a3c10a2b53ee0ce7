#pragma once

#include "core/Entry.h"

#include <span>

namespace ombrivel {

class Prompter;

/// The days that have a stored form (`hasStoredForm`). Every date control offers these days and no other.
DateRange storableDays();

/// Whether every day of the range has a stored form (`hasStoredForm`). A reversed range has none to lack.
bool isStorable(DateRange days);
/// Whether the entry's day, start and end have one. An empty start or end has nothing to store.
bool isStorable(const Entry &entry);
bool isStorable(std::span<const Entry> entries);

/// The one message of a command that would need a day without a stored form: it stores nothing.
void tellOutsideCalendar(Prompter &prompter);

/// Whether the days, or the entries' days, can be stored; shows the message when they cannot.
[[nodiscard]] bool requireStorable(Prompter &prompter, DateRange days);
[[nodiscard]] bool requireStorable(Prompter &prompter, std::span<const Entry> entries);

} // namespace ombrivel
