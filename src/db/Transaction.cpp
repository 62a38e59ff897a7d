#include "db/Transaction.h"

#include "db/ConnectString.h"
#include "db/Connection.h"
#include "db/OdbcIniSettings.h"
#include "db/Statement.h"

#include <QRegularExpression>

#include <algorithm>

#include <utility>

using namespace Qt::StringLiterals;

namespace db {

namespace {

const QString kLostWorkText = u"与数据库的连接已断开，本事务中未提交的修改已丢失。"_s;
const QString kNotConnectedText = u"事务未连接数据库。"_s;

// The keys under which a connect string or a data source gives a password.
const QStringList &passwordKeys()
{
    static const QStringList keys { u"PWD"_s, u"Password"_s };
    return keys;
}

} // namespace

struct Transaction::Impl
{
    Connection connection;
    // Between connect() and disconnect(); whether the connection is open or
    // lost meanwhile is the connection's to say.
    bool connected = false;
    // A statement that may have changed data ran since the last commit or
    // rollback: the transaction must stay open for the caller to end, and
    // if the connection is lost meanwhile, the work is gone with it.
    bool pendingWrites = false;
    WaitLimits limits;
    QString connectString; // as DBParm gives it
    // Texts that must never reach an error message: the connect strings
    // (as given and as sent) and the passwords, the longer texts first.
    QStringList secrets;
};

Transaction::Transaction()
    : d(std::make_unique<Impl>())
{ }

Transaction::~Transaction()
{
    disconnect();
}

void Transaction::setWaitLimits(const WaitLimits &limits)
{
    d->limits = limits;
}

QString Transaction::connectString() const
{
    // ConnectString='...' (or "..."), anywhere among comma-separated
    // parameters; the key is not case-sensitive.
    static const QRegularExpression pattern(uR"re(connectstring\s*=\s*(?:'([^']*)'|"([^"]*)"))re"_s,
        QRegularExpression::CaseInsensitiveOption);
    const QRegularExpressionMatch match = pattern.match(DBParm);
    if (!match.hasMatch())
        return {};
    return match.capturedStart(1) >= 0 ? match.captured(1) : match.captured(2);
}

Transaction::State Transaction::state() const
{
    if (!d->connected)
        return State::Closed;
    return d->connection.isOpen() && !d->connection.isLost() ? State::Open : State::Lost;
}

bool Transaction::isConnected() const
{
    return d->connected;
}

bool Transaction::hasPendingWrites() const
{
    return d->connected && d->pendingWrites;
}

Transaction::Result Transaction::result() const
{
    return { SQLCode, SQLErrText, SQLNRows, SQLState, SQLDBCode };
}

void Transaction::setResult(const Result &result)
{
    SQLCode = result.code;
    SQLErrText = sanitized(result.errText);
    SQLNRows = result.rows;
    SQLState = result.state;
    SQLDBCode = result.dbCode;
}

QString Transaction::sanitized(QString text) const
{
    // Drivers do not normally echo the connect string, but they do quote
    // the words of a statement, and the text ends up in a message box: make
    // sure neither the connect string nor a password is shown.
    for (const QString &secret : d->secrets)
        text.replace(secret, u"***"_s);
    return text;
}

bool Transaction::readParameters()
{
    if (!DBMS.isEmpty() && DBMS.compare(u"ODBC"_s, Qt::CaseInsensitive) != 0) {
        setResult(Result::failure(u"不支持的数据库接口：%1"_s.arg(DBMS)));
        return false;
    }
    d->connectString = connectString();
    if (d->connectString.isEmpty()) {
        setResult(Result::failure(u"DBParm 中没有连接字符串（ConnectString）。"_s));
        return false;
    }
    // The password as the connect string gives it (a value in braces whole,
    // with and without them), or else as its data source does.
    const ConnectString given(d->connectString);
    QStringList secrets { d->connectString };
    const auto dsn = given.value(u"DSN");
    const OdbcIniSettings settings;
    for (const QString &key : passwordKeys()) {
        std::optional<QString> password = given.value(key);
        if (!password && dsn && !dsn->isEmpty())
            password = settings.dataSourceValue(*dsn, key);
        if (password && !password->trimmed().isEmpty()) {
            secrets.append(password->trimmed());
            secrets.append(u'{' + QString(*password).replace(u"}"_s, u"}}"_s) + u'}');
        }
    }
    std::sort(secrets.begin(), secrets.end(),
        [](const QString &a, const QString &b) { return a.size() > b.size(); });
    d->secrets = secrets;
    return true;
}

bool Transaction::openConnection()
{
    Connection::Failure failure;
    const bool opened = d->connection.open(d->connectString, d->limits, AutoCommit, failure);
    // What was sent holds what was given: it goes first.
    const QString &sent = d->connection.sentConnectString();
    if (!d->secrets.contains(sent))
        d->secrets.prepend(sent);
    if (!opened) {
        setResult(Result::failure(failure));
        return false;
    }
    d->pendingWrites = false;
    return true;
}

void Transaction::connect()
{
    if (d->connected) {
        setResult(Result::failure(u"事务已连接数据库。"_s));
        return;
    }
    if (!readParameters() || !openConnection())
        return;
    d->connected = true;
    setResult(Result::success());
}

bool Transaction::restoreConnection()
{
    if (d->pendingWrites) {
        setResult(Result::failure(kLostWorkText));
        return false;
    }
    // The server has dropped the lost session: open() frees it and connects
    // anew; the transaction stays lost when that fails.
    return openConnection();
}

std::optional<Transaction::Result> Transaction::unusable()
{
    if (state() == State::Closed)
        return Result::failure(kNotConnectedText);
    if (state() == State::Lost && !restoreConnection())
        return result();
    return std::nullopt;
}

void Transaction::disconnect()
{
    if (!d->connected) {
        setResult(Result::success());
        return;
    }
    // Nothing is left to end on a lost connection: its server has dropped
    // the transaction with it. Otherwise work that was neither committed
    // nor rolled back is dropped, never committed behind the caller's back.
    Connection::Failure failure;
    const bool closed = d->connection.close(AutoCommit, failure);
    d->connected = false;
    d->pendingWrites = false;
    setResult(closed ? Result::success() : Result::failure(failure));
}

void Transaction::endTransaction(bool commitWork)
{
    if (state() == State::Closed) {
        setResult(Result::failure(kNotConnectedText));
        return;
    }
    if (state() == State::Lost) {
        // The server has dropped the transaction with the connection: a
        // rollback has nothing left to do, a commit of written work fails.
        if (commitWork && d->pendingWrites) {
            setResult(Result::failure(kLostWorkText));
            return;
        }
        d->pendingWrites = false;
        setResult(Result::success());
        return;
    }
    Connection::Failure failure;
    if (d->connection.endTransaction(commitWork, failure)) {
        // Ended, even if the deadline cut the connection just as the server
        // answered (it is lost then, and the next call makes it again).
        d->pendingWrites = false;
        setResult(Result::success());
        return;
    }
    setResult(Result::failure(failure));
    // A rollback that failed on a connection now lost has still ended the
    // transaction: the server drops it with the connection. A commit that
    // failed so may or may not have been done: the work stays pending, and
    // only the caller's rollback lets the transaction go on.
    if (!commitWork && state() == State::Lost)
        d->pendingWrites = false;
}

void Transaction::commit()
{
    endTransaction(true);
}

void Transaction::rollback()
{
    endTransaction(false);
}

Transaction::Result Transaction::run(const QString &sql, const std::vector<QVariant> &params,
    bool writes, std::vector<Row> *rows, long maxRows)
{
    if (const auto failure = unusable())
        return *failure;
    // Whether or not it succeeds, a statement that returns no rows may have
    // changed data (or, failing, spoilt the transaction): only the caller's
    // commit or rollback ends the transaction now.
    if (writes)
        d->pendingWrites = true;
    Connection &connection = d->connection;
    CallFailure failure;
    long affected = 0;
    const bool ok = connection.guarded([&] {
        Statement statement(connection, sql);
        if (!statement.prepare(failure) || !statement.execute(params, affected, failure)
            || (rows && !statement.fetch(maxRows, *rows, failure)))
            return false;
        statement.keep();
        return true;
    });
    return ok ? Result::success(affected) : Result::failure(failure);
}

bool Transaction::execute(const QString &sql, const std::vector<QVariant> &params)
{
    setResult(run(sql, params, true));
    return SQLCode == 0;
}

std::optional<std::vector<Transaction::Row>> Transaction::fetchRows(
    const QString &sql, const std::vector<QVariant> &params, long maxRows)
{
    std::vector<Row> rows;
    const Result read = run(sql, params, false, &rows, maxRows);
    if (read.code != 0) {
        // A read with nothing pending ends its transaction also when it
        // failed; the read's own failure is what the caller sees.
        if (state() == State::Open && !AutoCommit && !d->pendingWrites) {
            Connection::Failure ignored;
            d->connection.endTransaction(false, ignored);
        }
        setResult(read);
        return std::nullopt;
    }
    // With autocommit off the driver opened a transaction for the read; with
    // nothing written since the last commit or rollback there is nothing to
    // keep, and leaving it open would hold the read's locks (a shared lock
    // on the whole SQLite file, a lock on the table on PostgreSQL) for as
    // long as the window that read stays open. A rollback that fails (the
    // connection lost on it) fails the read.
    if (state() == State::Open && !AutoCommit && !d->pendingWrites) {
        Connection::Failure failure;
        if (!d->connection.endTransaction(false, failure)) {
            setResult(Result::failure(failure));
            return std::nullopt;
        }
    }
    setResult(Result::success(long(rows.size())));
    return rows;
}

std::optional<std::vector<Transaction::Row>> Transaction::select(
    const QString &sql, const std::vector<QVariant> &params)
{
    return fetchRows(sql, params, -1);
}

std::optional<Transaction::Row> Transaction::selectSingleRow(
    const QString &sql, const std::vector<QVariant> &params)
{
    // Two rows are enough to tell "exactly one" from "more than one".
    auto rows = fetchRows(sql, params, 2);
    if (!rows)
        return std::nullopt;
    if (rows->empty()) {
        setResult(Result::noRow());
        return std::nullopt;
    }
    if (rows->size() > 1) {
        setResult(Result::failure(u"单行查询返回了多于一行的结果。"_s));
        return std::nullopt;
    }
    return std::move(rows->front());
}

} // namespace db
