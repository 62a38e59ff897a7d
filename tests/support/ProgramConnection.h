#pragma once

// connectProgram: the program's transaction, set up as the program sets it
// up (TestDatabase::setUpProgramTransaction), connected to the data source
// `dsn` of the tests' list (DatabaseTests.cmake) on the wait limits
// `limits` (the program's own by default; TestDatabase::shortWaitLimits()
// for a server or network that does not answer). With `port`, it connects
// through that port instead of the data source's own (a relay in between:
// SilentProxy). True once connected; otherwise false, and the failure is
// reported with the data source's name and the driver's text (the
// transaction's SQLCode and SQLErrText hold the rest), so that a test that
// expects the connection checks those.

#include "db/Transaction.h"
#include "db/WaitLimits.h"

#include <QString>

#include <optional>

namespace support {

bool connectProgram(db::Transaction &sqlca, const QString &dsn,
    const db::WaitLimits &limits = db::WaitLimits {}, std::optional<int> port = std::nullopt);

} // namespace support
