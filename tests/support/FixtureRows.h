#pragma once

#include "core/Database.h"

namespace ombrivel {

/// Writes rows of the schedule tables as they stand, for a test's or the benchmark's own rows and for what
/// another program or an older version may have left in the file. No command can.
class FixtureRows
{
public:
    explicit FixtureRows(Database &db)
        : m_rows(db)
    {}

    qint64 InsertRecs(const QString &sql, const SqlValues &values = {}) const
    {
        return m_rows.insert(sql, values);
    }
    qint64 UdateRecs(const QString &sql, const SqlValues &values = {}) const
    {
        return m_rows.update(sql, values);
    }
    qint64 DeleteRecs(const QString &sql, const SqlValues &values = {}) const
    {
        return m_rows.remove(sql, values);
    }

    void executeScript(const QString &sql) const { m_rows.script(sql); }

private:
    ScheduleRows m_rows;
};

} // namespace ombrivel
