#pragma once

namespace ombrivel {

class SqlConnection;

/// Gives an empty file every table and index, and the few rows with which a new data file starts.
void createSchema(SqlConnection &file);

} // namespace ombrivel
