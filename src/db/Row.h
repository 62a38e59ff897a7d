#pragma once

#include <QString>

#include <optional>
#include <vector>

namespace db {

// One row of a query's result as text, a column a value (nullopt for SQL
// NULL).
using Row = std::vector<std::optional<QString>>;

} // namespace db
