#pragma once

#include "db/CallFailure.h"
#include "db/OdbcHandle.h"
#include "db/Row.h"

#include <QString>
#include <QVariant>

#include <optional>
#include <vector>

namespace db {

class Connection;

// One SQL statement run on a connection: prepared (or taken from the
// connection's cache, StatementCache), its parameters bound with their SQL
// types, executed, and its rows read as text. A Statement makes driver
// calls, so it is made and used inside one guarded call of its connection
// (Connection::guarded()).
//
// keep() puts a statement that has run without fault back into the cache,
// its cursor closed and its parameters unbound; a statement that is not
// kept is freed when it goes, its cursor with it, so that a handle that an
// error may have spoilt is never used again.
class Statement
{
public:
    Statement(Connection &connection, QString sql);
    ~Statement();
    Statement(const Statement &) = delete;
    Statement &operator=(const Statement &) = delete;

    // Takes the statement prepared before from the cache, or allocates and
    // prepares it.
    bool prepare(CallFailure &failure);
    // Binds `params` (QString as VARCHAR, double as DOUBLE, float as REAL,
    // integers as BIGINT, a null QVariant as NULL) and executes. `rows` is
    // what the driver counts as affected: 0 for an UPDATE or DELETE that
    // matched nothing.
    bool execute(const std::vector<QVariant> &params, long &rows, CallFailure &failure);
    // Reads up to `maxRows` rows (all of them with -1) into `rows`.
    bool fetch(long maxRows, std::vector<Row> &rows, CallFailure &failure);
    // Back into the cache: a statement the driver will not reset is freed
    // instead.
    void keep();

private:
    struct Parameter;

    Connection &m_connection;
    const QString m_sql;
    OdbcHandle m_handle { SQL_HANDLE_STMT };
    // The buffers of the bound parameters, which must stay where they are
    // until the statement has been reset.
    std::vector<Parameter> m_bound;
};

} // namespace db
