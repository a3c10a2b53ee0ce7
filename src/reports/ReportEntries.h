#pragma once

#include "core/Entry.h"
#include "reports/ReportSettings.h"

#include <optional>
#include <vector>

namespace ombrivel {

struct Context;

/// What is left unset stands for "All".
struct EntryFilter
{
    std::optional<qint64> personid;
    std::optional<QString> shift;
};

/// The open schedule's entries that a report shows, by start and then by name. Unassigned ones are among
/// them only when the options say so.
std::vector<Entry> readReportEntries(Context &context, DateRange days, const EntryFilter &filter);

/// Writes entries into the cells of a report, as its options say.
class EntryWriter
{
public:
    /// Where the row names the employee already, an entry that would say nothing shows its times.
    enum class Name { Shown, InRow };

    EntryWriter(const Options &options, const ReportKeys &keys, Name name = Name::Shown);

    /// Adds the entry below those that the cell has.
    void append(QString &cell, const Entry &entry) const;

private:
    bool isOn(ReportKeys::Switch key) const { return key && m_options.*key; }
    QString timesOf(const Entry &entry) const;
    QString textOf(const Entry &entry) const;

    const Options &m_options;
    const ReportKeys &m_keys;
    Name m_name;
};

} // namespace ombrivel
