/*
 * Runs one ODBC statement for a Connection, in a fixed order of calls: prepare(), then execute(),
 * then fetch() if the statement returns rows, with keep() last. prepare() takes a handle that the
 * connection's statement cache already holds for the same SQL text, and only allocates and
 * prepares a new one when none is kept. execute() turns each QVariant into a Parameter that owns
 * the buffer the driver reads from. fetch() reads every column of every row as text through
 * readColumn. Each failure is turned into a CallFailure by the connection, from the diagnostics of
 * the handle involved.
 */
#include "db/Statement.h"

#include "db/Connection.h"
#include "db/OdbcText.h"

#include <utility>

using namespace Qt::StringLiterals;

namespace db {

// One bound parameter with its buffer. The vector of them is sized once and
// never grown, so that no buffer moves while the driver points at it.
struct Statement::Parameter
{
    // Kind picks which buffer member is handed to the driver; only that member holds a value.
    enum class Kind { Text, Double, Real, Integer, Null };

    explicit Parameter(const QVariant &value);
    SQLRETURN bind(SQLHSTMT statement, SQLUSMALLINT number);

    Kind kind = Kind::Null;
    QString text;
    double doubleValue = 0;
    float realValue = 0;
    SQLBIGINT integerValue = 0;
    // Passed to the driver by address: SQL_NULL_DATA for NULL, the byte length for text, and 0 for
    // numbers, which is not SQL_NULL_DATA, so the value is sent.
    SQLLEN indicator = 0;
};

Statement::Parameter::Parameter(const QVariant &value)
{
    // An invalid QVariant and a null one of any type both become SQL NULL.
    if (!value.isValid() || value.isNull()) {
        kind = Kind::Null;
        indicator = SQL_NULL_DATA;
        return;
    }
    switch (value.typeId()) {
    case QMetaType::Double:
        kind = Kind::Double;
        doubleValue = value.toDouble();
        break;
    case QMetaType::Float:
        kind = Kind::Real;
        realValue = value.toFloat();
        break;
    case QMetaType::Bool:
    case QMetaType::Char:
    case QMetaType::SChar:
    case QMetaType::UChar:
    case QMetaType::Short:
    case QMetaType::UShort:
    case QMetaType::Int:
    case QMetaType::UInt:
    case QMetaType::Long:
    case QMetaType::ULong:
    case QMetaType::LongLong:
    case QMetaType::ULongLong:
        // Bool is sent as 0 or 1 in a BIGINT.
        kind = Kind::Integer;
        integerValue = value.toLongLong();
        break;
    // Any other type, for example a QDate, is sent as its QString form.
    default:
        kind = Kind::Text;
        text = value.toString();
        // The length is in bytes, not characters: "abc" with a two-byte SQLWCHAR gives 6.
        indicator = SQLLEN(text.size() * qsizetype(sizeof(SQLWCHAR)));
        break;
    }
}

SQLRETURN Statement::Parameter::bind(SQLHSTMT statement, SQLUSMALLINT number)
{
    switch (kind) {
    case Kind::Text:
        // Column size in characters; drivers refuse 0, so an empty string
        // still declares one character.
        return SQLBindParameter(statement, number, SQL_PARAM_INPUT, SQL_C_WCHAR, SQL_VARCHAR,
            SQLULEN(qMax<qsizetype>(text.size(), 1)), 0, toSqlWMutable(text), indicator,
            &indicator);
    case Kind::Double:
        return SQLBindParameter(statement, number, SQL_PARAM_INPUT, SQL_C_DOUBLE, SQL_DOUBLE, 15, 0,
            &doubleValue, 0, &indicator);
    case Kind::Real:
        return SQLBindParameter(statement, number, SQL_PARAM_INPUT, SQL_C_FLOAT, SQL_REAL, 7, 0,
            &realValue, 0, &indicator);
    case Kind::Integer:
        return SQLBindParameter(statement, number, SQL_PARAM_INPUT, SQL_C_SBIGINT, SQL_BIGINT, 19,
            0, &integerValue, 0, &indicator);
    case Kind::Null:
        break;
    }
    // A NULL is bound with no buffer at all; the indicator's SQL_NULL_DATA tells the driver there
    // is no value.
    return SQLBindParameter(
        statement, number, SQL_PARAM_INPUT, SQL_C_WCHAR, SQL_VARCHAR, 1, 0, nullptr, 0, &indicator);
}

namespace {

// Reads one column of the current row as text, in as many pieces as the
// driver needs for a long value. nullopt for SQL NULL; false on failure.
bool readColumn(SQLHSTMT statement, SQLUSMALLINT column, std::optional<QString> &value)
{
    QString result;
    SQLWCHAR buffer[512];
    for (;;) {
        SQLLEN indicator = 0;
        const SQLRETURN rc
            = SQLGetData(statement, column, SQL_C_WCHAR, buffer, sizeof buffer, &indicator);
        // SQL_NO_DATA after a full piece means the value ended exactly at the buffer's end, so
        // what was read so far is the whole value.
        if (rc == SQL_NO_DATA)
            break;
        if (!succeeded(rc))
            return false;
        if (indicator == SQL_NULL_DATA) {
            value.reset();
            return true;
        }
        // One slot is left for the terminator that the driver writes, so a piece holds at most 511
        // characters.
        const qsizetype capacity = qsizetype(std::size(buffer)) - 1;
        qsizetype chars = capacity;
        // The indicator gives the bytes still left, or SQL_NO_TOTAL when that is unknown; 20 bytes
        // gives 10 characters, and an unknown length counts as a full buffer.
        if (indicator != SQL_NO_TOTAL && indicator >= 0)
            chars = qMin<qsizetype>(capacity, qsizetype(indicator) / qsizetype(sizeof(SQLWCHAR)));
        if (rc == SQL_SUCCESS_WITH_INFO && chars == capacity) {
            // Truncated (01004): this piece fills the buffer, read on.
            result.append(fromSqlW(buffer, capacity));
            continue;
        }
        result.append(fromSqlW(buffer, chars));
        break;
    }
    value = result;
    return true;
}

} // namespace

Statement::Statement(Connection &connection, QString sql)
    : m_connection(connection)
    , m_sql(std::move(sql))
{ }

Statement::~Statement() = default;

bool Statement::prepare(CallFailure &failure)
{
    // A cached handle leaves the cache here and returns to it only through keep().
    m_handle = m_connection.statements().take(m_sql);
    if (m_handle.get() != nullptr)
        return true;
    if (!succeeded(SQLAllocHandle(SQL_HANDLE_STMT, m_connection.handle(), m_handle.out()))) {
        failure = m_connection.failureFrom(
            SQL_HANDLE_DBC, m_connection.handle(), u"无法分配语句句柄。"_s);
        return false;
    }
    if (!succeeded(SQLPrepareW(
            m_handle.get(), const_cast<SQLWCHAR *>(toSqlW(m_sql)), SQLINTEGER(m_sql.size())))) {
        failure = m_connection.failureFrom(SQL_HANDLE_STMT, m_handle.get(), u"语句准备失败。"_s);
        return false;
    }
    return true;
}

bool Statement::execute(const std::vector<QVariant> &params, long &rows, CallFailure &failure)
{
    // The vector is rebuilt on every execute: a handle taken from the cache had its old bindings
    // reset by keep(), so only these new buffers are bound.
    m_bound.clear();
    m_bound.reserve(params.size());
    for (const QVariant &value : params)
        m_bound.emplace_back(value);
    for (std::size_t i = 0; i < m_bound.size(); ++i) {
        // ODBC numbers parameters from 1.
        if (!succeeded(m_bound[i].bind(m_handle.get(), SQLUSMALLINT(i + 1)))) {
            failure
                = m_connection.failureFrom(SQL_HANDLE_STMT, m_handle.get(), u"参数绑定失败。"_s);
            return false;
        }
    }
    const SQLRETURN rc = SQLExecute(m_handle.get());
    if (rc == SQL_NO_DATA) {
        // A searched UPDATE or DELETE that matched no row.
        rows = 0;
        return true;
    }
    if (!succeeded(rc)) {
        failure = m_connection.failureFrom(SQL_HANDLE_STMT, m_handle.get(), u"语句执行失败。"_s);
        return false;
    }
    SQLLEN affected = 0;
    // A driver that cannot count the affected rows reports 0 instead of failing the statement.
    if (!succeeded(SQLRowCount(m_handle.get(), &affected)))
        affected = 0;
    rows = long(affected);
    return true;
}

bool Statement::fetch(long maxRows, std::vector<Row> &rows, CallFailure &failure)
{
    SQLHSTMT statement = m_handle.get();
    SQLSMALLINT columns = 0;
    if (!succeeded(SQLNumResultCols(statement, &columns))) {
        failure = m_connection.failureFrom(SQL_HANDLE_STMT, statement, u"无法读取结果列。"_s);
        return false;
    }
    for (;;) {
        // The limit is checked before each SQLFetch, so no row beyond it is fetched, and rows
        // already in `rows` count toward it; any negative maxRows means no limit.
        if (maxRows >= 0 && long(rows.size()) >= maxRows)
            return true;
        const SQLRETURN rc = SQLFetch(statement);
        if (rc == SQL_NO_DATA)
            return true;
        if (!succeeded(rc)) {
            failure = m_connection.failureFrom(SQL_HANDLE_STMT, statement, u"读取结果行失败。"_s);
            return false;
        }
        Row row(static_cast<std::size_t>(columns));
        for (SQLSMALLINT c = 1; c <= columns; ++c) {
            // Each slot of the row is written in place: it is left empty for NULL and holds the
            // text otherwise.
            if (!readColumn(statement, SQLUSMALLINT(c), row[std::size_t(c - 1)])) {
                failure = m_connection.failureFrom(SQL_HANDLE_STMT, statement, u"读取列值失败。"_s);
                return false;
            }
        }
        rows.push_back(std::move(row));
    }
}

// If either reset fails, the handle stays in m_handle and is not returned to the cache.
void Statement::keep()
{
    // Kept with its cursor closed, so that it holds no result and no lock,
    // and with its parameters unbound, so that it keeps no pointer into the
    // buffers that go with this object.
    if (succeeded(SQLFreeStmt(m_handle.get(), SQL_CLOSE))
        && succeeded(SQLFreeStmt(m_handle.get(), SQL_RESET_PARAMS)))
        m_connection.statements().put(m_sql, std::move(m_handle));
}

} // namespace db
