// The transaction over ODBC, against the real driver of this run (SQLite
// ODBC or psqlODBC): refused connections with the driver's own text,
// autocommit off, commit and rollback, bound parameters and text that
// round-trips.

#include "db/Transaction.h"
#include "support/TestDatabase.h"

#include <QElapsedTimer>
#include <QTest>

using namespace Qt::StringLiterals;

namespace {

// Counts rows through m_db, the test's own side session and not the program's Transaction, so the
// result is only what another session can see. Any failed query, empty result or null count gives
// -1, so a comparison with 0 or 1 can never pass by accident.
long countRows(support::TestDatabase &db, const QString &table)
{
    // The table name is joined into the statement text because a name cannot be bound as a
    // parameter. Every caller in this file passes a fixed name.
    const auto rows = db.query(u"select count(*) from "_s + table);
    if (!rows || rows->size() != 1 || !rows->front().front())
        return -1;
    return rows->front().front()->toLong();
}

// Saves a row of year `nj` into xmsz from a second connection of the
// program, as a second copy of the program does: empty on success, else
// the driver's text.
QString saveFromSecondConnection(const QString &nj)
{
    // A Transaction object of its own opens a separate session. Its insert therefore competes for
    // xmsz with whatever the test's main connection still holds, and it can wait or fail if that
    // connection keeps a transaction open.
    db::Transaction other;
    support::TestDatabase::setUpProgramTransaction(other);
    other.connect();
    // Success is SQLCode 0. Any other value leaves the driver's text in SQLErrText, which is
    // passed back with the step's name in front.
    if (other.SQLCode != 0)
        return u"connect: "_s + other.SQLErrText;
    QString failure;
    // The year is bound to the first marker and "1" to xm_z_m. When the insert fails, the open
    // transaction is rolled back before the disconnect, so nothing of the failed insert stays
    // behind.
    if (!other.execute(u"insert into xmsz (nj, xm_z_m) values (?, ?)"_s, { nj, u"1"_s })) {
        failure = u"insert: "_s + other.SQLErrText;
        other.rollback();
    } else {
        // commit reports only through SQLCode, not through a return value, so it is checked after
        // the call.
        other.commit();
        if (other.SQLCode != 0)
            failure = u"commit: "_s + other.SQLErrText;
    }
    // The disconnect runs on every path, so the second session never outlives this call. An
    // untouched, empty failure string is the success result.
    other.disconnect();
    return failure;
}

// On PostgreSQL: the sessions of the test's database other than the side
// connection that asks which are idle inside an open transaction, and the
// locks that other sessions hold on table xmsz. Both 0 on SQLite, which
// has no such views; there the second connection's save shows the lock.
long otherSessionsIdleInTransaction(support::TestDatabase &db)
{
    if (support::TestDatabase::backend() != support::TestDatabase::Backend::Postgres)
        return 0;
    // pg_backend_pid() leaves out the asking session itself. The LIKE pattern also matches "idle
    // in transaction (aborted)", the state a session enters after a statement of its transaction
    // has failed.
    const auto rows
        = db.query(u"select count(*) from pg_stat_activity where datname = current_database()"
                   " and pid <> pg_backend_pid() and state like 'idle in transaction%'"_s);
    if (!rows || rows->size() != 1 || !rows->front().front())
        return -1;
    return rows->front().front()->toLong();
}

long otherSessionsLocksOnXmsz(support::TestDatabase &db)
{
    if (support::TestDatabase::backend() != support::TestDatabase::Backend::Postgres)
        return 0;
    // The count takes every relation named xmsz and every lock mode, so even a shared lock left by
    // an open read counts. A result of 0 means no other session holds a transaction that has
    // touched the table.
    const auto rows
        = db.query(u"select count(*) from pg_locks l join pg_class c on c.oid = l.relation"
                   " where c.relname = 'xmsz' and l.pid <> pg_backend_pid()"_s);
    if (!rows || rows->size() != 1 || !rows->front().front())
        return -1;
    return rows->front().front()->toLong();
}

} // namespace

// Each test function builds its own db::Transaction, sets it up as the program does, and checks
// SQLCode, SQLErrText, SQLState and SQLNRows after each call. Each test also drives m_db to
// create, remove or look into the database from outside.
class TestTransaction : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // Qt Test calls init before every test function, so each one starts from a newly created Demo
    // database. The counts of xmsz below rely on it starting empty.
    void init();

    void connectsThroughTheProgramsConnectString();
    void refusedWithoutDataSource();
    void refusedWhenDatabaseIsMissing();
    void refusedWithWrongPassword();
    void driverTextQuotingThePasswordIsMasked_data();
    void driverTextQuotingThePasswordIsMasked();
    void disconnectWithoutConnectionIsHarmless();
    void statementWithoutConnectionFails();

    void uncommittedInsertIsInvisibleToSecondConnection();
    void rollbackUndoesInsert();
    void disconnectDoesNotCommit();

    void floatParameterQuery_data();
    void floatParameterQuery();
    void singleRowQueryWithMoreThanOneRowFails();
    void failedStatementGivesDriverText();

    void parameterTypesRoundTrip();
    void chineseTextRoundTrips();
    void longValueIsReadWhole();

    void readEndsItsTransaction_data();
    void readEndsItsTransaction();
    void readAfterWriteStaysInTheTransaction();
    void readAfterCommitEndsItsTransactionAgain();

    void errorTextIsOneTrimmedLinePerMessage_data();
    void errorTextIsOneTrimmedLinePerMessage();
    void refusedConnectionTextIsTrimmed();

private:
    // The side connection: it creates and removes the test database and carries every check made
    // from outside the program's session.
    support::TestDatabase m_db;
};

void TestTransaction::init()
{
    QVERIFY2(m_db.create(support::TestDatabase::Standard::Demo), qPrintable(m_db.lastError()));
}

void TestTransaction::connectsThroughTheProgramsConnectString()
{
    db::Transaction sqlca;
    support::TestDatabase::setUpProgramTransaction(sqlca);
    QCOMPARE(sqlca.connectString(), u"DSN=vomar;PWD=merovi2749"_s);
    sqlca.connect();
    // Success after connect is SQLCode 0 together with an empty SQLErrText. The disconnect below
    // must also leave SQLCode at 0.
    QCOMPARE(sqlca.SQLCode, 0);
    QVERIFY(sqlca.isConnected());
    QVERIFY(sqlca.SQLErrText.isEmpty());
    sqlca.disconnect();
    QCOMPARE(sqlca.SQLCode, 0);
    QVERIFY(!sqlca.isConnected());
}

void TestTransaction::refusedWithoutDataSource()
{
    db::Transaction sqlca;
    support::TestDatabase::setUpProgramTransaction(sqlca);
    // DBParm carries the whole connect string inside ConnectString='...'. A DSN that no ini
    // section defines makes the driver manager refuse before any driver is loaded, hence state
    // IM002.
    sqlca.DBParm = u"ConnectString='DSN=kelvaro_no_such_dsn;PWD=merovi2749'"_s;
    sqlca.connect();
    QVERIFY(sqlca.SQLCode != 0);
    QVERIFY(!sqlca.isConnected());
    // The driver manager's own words.
    QVERIFY2(
        sqlca.SQLErrText.contains(u"Data source name not found"_s), qPrintable(sqlca.SQLErrText));
    QCOMPARE(sqlca.SQLState, u"IM002"_s);
    // The refusal text may echo neither the password nor the PWD= key, although the connect string
    // held both.
    QVERIFY(!sqlca.SQLErrText.contains(u"merovi2749"_s));
    QVERIFY(!sqlca.SQLErrText.contains(u"PWD="_s));
}

void TestTransaction::refusedWhenDatabaseIsMissing()
{
    // The DSN still names a database that m_db has just removed, so the refusal comes from the
    // driver itself and not from the driver manager.
    QVERIFY2(m_db.remove(), qPrintable(m_db.lastError()));
    db::Transaction sqlca;
    support::TestDatabase::setUpProgramTransaction(sqlca);
    sqlca.connect();
    QVERIFY(sqlca.SQLCode != 0);
    QVERIFY(!sqlca.isConnected());
    QVERIFY(!sqlca.SQLErrText.isEmpty());
    QVERIFY(!sqlca.SQLErrText.contains(u"merovi2749"_s));
    if (support::TestDatabase::backend() == support::TestDatabase::Backend::Sqlite) {
        // NoCreat=1: the refused connection leaves no new empty file behind.
        QVERIFY(!QFile::exists(qEnvironmentVariable("KELVARO_TEST_SQLITE_FILE")));
    } else {
        QVERIFY2(sqlca.SQLErrText.contains(u"does not exist"_s), qPrintable(sqlca.SQLErrText));
    }
}

void TestTransaction::refusedWithWrongPassword()
{
    if (support::TestDatabase::backend() != support::TestDatabase::Backend::Postgres)
        QSKIP("SQLite files have no password");
    db::Transaction sqlca;
    support::TestDatabase::setUpProgramTransaction(sqlca);
    // A wrong password has to reach the server's authentication and come back masked. Neither the
    // wrong value nor the PWD= key may appear in the text.
    sqlca.DBParm = u"ConnectString='DSN=vomar;PWD=wrongpw0000'"_s;
    sqlca.connect();
    QVERIFY(sqlca.SQLCode != 0);
    QVERIFY(!sqlca.isConnected());
    QVERIFY2(sqlca.SQLErrText.contains(u"password authentication failed"_s),
        qPrintable(sqlca.SQLErrText));
    QVERIFY(!sqlca.SQLErrText.contains(u"wrongpw0000"_s));
    QVERIFY(!sqlca.SQLErrText.contains(u"PWD="_s));
}

void TestTransaction::driverTextQuotingThePasswordIsMasked_data()
{
    // The password reaches the driver in three ways: in the connect string that connectParameters
    // builds, braced with a ";" inside it, and only from the DSN's own ini section, where the
    // connect string never names it. The masking must cover all three.
    QTest::addColumn<QString>("dbParm");
    QTest::addColumn<QString>("password");
    const QString password = support::TestDatabase::password();
    QTest::newRow("given in the connect string")
        << support::TestDatabase::connectParameters(u"vomar"_s) << password;
    // The whole value in braces, not only up to the ";" inside it.
    QTest::newRow("given in braces with a semicolon")
        << u"ConnectString='DSN=vomar_semicolon;PWD={se;cret}'"_s << u"se;cret"_s;
    QTest::newRow("given by the data source's own section")
        << u"ConnectString='DSN=vomar_password'"_s << password;
}

void TestTransaction::driverTextQuotingThePasswordIsMasked()
{
    QFETCH(QString, dbParm);
    QFETCH(QString, password);
    db::Transaction sqlca;
    support::TestDatabase::setUpProgramTransaction(sqlca);
    sqlca.DBParm = dbParm;
    sqlca.connect();
    QVERIFY2(sqlca.SQLCode == 0, qPrintable(sqlca.SQLErrText));
    // Both drivers quote the word at which a statement goes wrong: here the
    // password, as a string literal where none may stand.
    const QString word = u"'%1'"_s.arg(password);
    // Three string literals in a row make the statement invalid, so execute returns false. The
    // driver's message then quotes the literal, quotes included, which is why '***' is the
    // expected form.
    QVERIFY(!sqlca.execute(u"select %1 %1 %1"_s.arg(word)));
    QVERIFY2(sqlca.SQLErrText.contains(u"'***'"_s), qPrintable(sqlca.SQLErrText));
    QVERIFY2(!sqlca.SQLErrText.contains(password), qPrintable(sqlca.SQLErrText));
    // For the braced password "se;cret" this checks "se" and "cret" separately. A mask that
    // stopped at the ";" would leave "cret" in the text.
    for (const QString &piece : password.split(u';'))
        QVERIFY2(!sqlca.SQLErrText.contains(piece), qPrintable(sqlca.SQLErrText));
    // The failed statement leaves an open transaction, which is rolled back before the disconnect.
    // On PostgreSQL that transaction is aborted in any case.
    sqlca.rollback();
    sqlca.disconnect();
}

void TestTransaction::disconnectWithoutConnectionIsHarmless()
{
    // A disconnect on an object that never connected must leave SQLCode at 0. The double
    // disconnect further down checks the same after a real connection.
    db::Transaction sqlca;
    sqlca.disconnect();
    QCOMPARE(sqlca.SQLCode, 0);
    support::TestDatabase::setUpProgramTransaction(sqlca);
    sqlca.connect();
    QCOMPARE(sqlca.SQLCode, 0);
    sqlca.disconnect();
    sqlca.disconnect();
    QCOMPARE(sqlca.SQLCode, 0);
}

void TestTransaction::statementWithoutConnectionFails()
{
    db::Transaction sqlca;
    // Without a connection, execute, commit and selectSingleRow each fail at once with SQLCode -1,
    // and SQLErrText says why.
    QVERIFY(!sqlca.execute(u"delete from xmsz"_s));
    QCOMPARE(sqlca.SQLCode, -1);
    QVERIFY(!sqlca.SQLErrText.isEmpty());
    sqlca.commit();
    QCOMPARE(sqlca.SQLCode, -1);
    QVERIFY(!sqlca.selectSingleRow(u"select z1 from cz123_m where s = 150"_s));
    QCOMPARE(sqlca.SQLCode, -1);
}

void TestTransaction::uncommittedInsertIsInvisibleToSecondConnection()
{
    db::Transaction sqlca;
    support::TestDatabase::setUpProgramTransaction(sqlca);
    sqlca.connect();
    QCOMPARE(sqlca.SQLCode, 0);
    // execute binds the two strings to the two markers in order. SQLNRows then holds the number of
    // affected rows, 1 for this insert.
    QVERIFY2(sqlca.execute(u"insert into xmsz (nj, xm_z_m) values (?, ?)"_s, { u"21"_s, u"1"_s }),
        qPrintable(sqlca.SQLErrText));
    QCOMPARE(sqlca.SQLNRows, 1);
    // The program's own connection sees its insert, a second one does not.
    QVERIFY(sqlca.selectSingleRow(u"select xm_z_m from xmsz where nj = ?"_s, { u"21"_s }));
    QCOMPARE(sqlca.SQLCode, 0);
    QCOMPARE(countRows(m_db, u"xmsz"_s), 0L);

    // Before the commit, m_db as a separate session counts 0, which shows that autocommit is off.
    // After the commit both sessions see the single row.
    sqlca.commit();
    QCOMPARE(sqlca.SQLCode, 0);
    QCOMPARE(countRows(m_db, u"xmsz"_s), 1L);
    sqlca.disconnect();
}

void TestTransaction::rollbackUndoesInsert()
{
    db::Transaction sqlca;
    support::TestDatabase::setUpProgramTransaction(sqlca);
    sqlca.connect();
    QVERIFY(sqlca.execute(u"insert into xmsz (nj) values (?)"_s, { u"22"_s }));
    sqlca.rollback();
    QCOMPARE(sqlca.SQLCode, 0);
    // A single-row read that finds nothing returns false with SQLCode 100, the not-found code,
    // which is kept apart from -1 for an error.
    QVERIFY(!sqlca.selectSingleRow(u"select nj from xmsz where nj = ?"_s, { u"22"_s }));
    QCOMPARE(sqlca.SQLCode, 100);
    QCOMPARE(countRows(m_db, u"xmsz"_s), 0L);

    // The connection goes on working after the rollback.
    QVERIFY(sqlca.execute(u"insert into xmsz (nj) values (?)"_s, { u"23"_s }));
    sqlca.commit();
    QCOMPARE(countRows(m_db, u"xmsz"_s), 1L);
    sqlca.disconnect();
}

void TestTransaction::disconnectDoesNotCommit()
{
    db::Transaction sqlca;
    support::TestDatabase::setUpProgramTransaction(sqlca);
    sqlca.connect();
    QVERIFY(sqlca.execute(u"insert into xmsz (nj) values (?)"_s, { u"21"_s }));
    // The disconnect is called with the insert still pending. The side count of 0 shows that
    // disconnecting ends the session without a commit.
    sqlca.disconnect();
    QCOMPARE(countRows(m_db, u"xmsz"_s), 0L);
}

void TestTransaction::floatParameterQuery_data()
{
    // Columns: the table, the height as a 4-byte float, the expected SQLCode (0 found, 100 none)
    // and the expected z1 and z4 as text. The query keeps the row with s <= h and s > h - 1, which
    // is s = floor(h). For 149.99 that means s <= 149.99 and s > 148.99, so s = 149.
    QTest::addColumn<QString>("table");
    QTest::addColumn<float>("height");
    QTest::addColumn<long>("code");
    QTest::addColumn<QString>("z1");
    QTest::addColumn<QString>("z4");

    // The rows of data/demo-standard-tables.sql.
    QTest::newRow("boy 150.5 -> 150") << u"cz123_m"_s << 150.5f << 0L << u"31.5"_s << u"54"_s;
    QTest::newRow("boy 150 -> 150") << u"cz123_m"_s << 150.0f << 0L << u"31.5"_s << u"54"_s;
    QTest::newRow("boy 149.99 -> 149") << u"cz123_m"_s << 149.99f << 0L << u"31.1"_s << u"53.3"_s;
    QTest::newRow("boy 123 -> 123") << u"cz123_m"_s << 123.0f << 0L << u"21.2"_s << u"36.3"_s;
    QTest::newRow("boy 186.9 -> 186") << u"cz123_m"_s << 186.9f << 0L << u"48.4"_s << u"83"_s;
    QTest::newRow("girl 150.5 -> 150") << u"cz123_w"_s << 150.5f << 0L << u"30.4"_s << u"55.1"_s;
    QTest::newRow("girl 121 -> 121") << u"cz123_w"_s << 121.0f << 0L << u"19.8"_s << u"35.9"_s;
    // No row of cz123_w satisfies s <= 190 and s > 189, and for 0 no row of cz123_m satisfies s <=
    // 0 and s > -1, so both give 100.
    QTest::newRow("girl 190 none") << u"cz123_w"_s << 190.0f << 100L << QString() << QString();
    QTest::newRow("boy 0 none") << u"cz123_m"_s << 0.0f << 100L << QString() << QString();
}

void TestTransaction::floatParameterQuery()
{
    QFETCH(QString, table);
    QFETCH(float, height);
    QFETCH(long, code);
    QFETCH(QString, z1);
    QFETCH(QString, z4);

    db::Transaction sqlca;
    support::TestDatabase::setUpProgramTransaction(sqlca);
    sqlca.connect();
    QCOMPARE(sqlca.SQLCode, 0);
    // The calculators' query, with the 4-byte real height in both places.
    const QString sql
        = u"select z1 , z2 , z3 , z4 from %1 where s <= ? and s > ( ? - 1 ) "_s.arg(table);
    // The same float is bound to both markers. For 150.5 the conditions become 150 <= 150.5 and
    // 150 > 149.5, so only s = 150 matches and its z1 of 31.5 comes back.
    const auto row = sqlca.selectSingleRow(sql, { QVariant(height), QVariant(height) });
    QVERIFY2(sqlca.SQLCode == code,
        qPrintable(u"SQLCode %1: %2"_s.arg(sqlca.SQLCode).arg(sqlca.SQLErrText)));
    // For code 100, the call must return no row, and nothing more is checked.
    if (code != 0) {
        QVERIFY(!row);
        return;
    }
    QVERIFY(row);
    // There must be exactly four columns, none of them null. The chain of "<" checks below fixes
    // the order z1 < z2 < z3 < z4 without fixing the values of z2 and z3.
    QCOMPARE(row->size(), std::size_t(4));
    for (const auto &value : *row)
        QVERIFY(value.has_value());
    // Compared as numbers: PostgreSQL may write 54 as "54" or "54.0".
    QCOMPARE(row->at(0)->toFloat(), z1.toFloat());
    QCOMPARE(row->at(3)->toFloat(), z4.toFloat());
    QVERIFY(row->at(0)->toFloat() < row->at(1)->toFloat());
    QVERIFY(row->at(1)->toFloat() < row->at(2)->toFloat());
    QVERIFY(row->at(2)->toFloat() < row->at(3)->toFloat());
    sqlca.disconnect();
}

void TestTransaction::singleRowQueryWithMoreThanOneRowFails()
{
    db::Transaction sqlca;
    support::TestDatabase::setUpProgramTransaction(sqlca);
    sqlca.connect();
    // With s < 125 several rows of cz123_m match. selectSingleRow treats more than one row as an
    // error, -1 with a message, rather than returning the first row.
    const auto row
        = sqlca.selectSingleRow(u"select z1 from cz123_m where s < ?"_s, { QVariant(125.0f) });
    QVERIFY(!row);
    QCOMPARE(sqlca.SQLCode, -1);
    QVERIFY(!sqlca.SQLErrText.isEmpty());
    sqlca.disconnect();
}

void TestTransaction::failedStatementGivesDriverText()
{
    db::Transaction sqlca;
    support::TestDatabase::setUpProgramTransaction(sqlca);
    sqlca.connect();
    // The multi-row select also fails on a missing table with -1, the table's name in the driver
    // text, and a non-empty SQLSTATE.
    QVERIFY(!sqlca.select(u"select nj from kelvaro_no_such_table"_s));
    QCOMPARE(sqlca.SQLCode, -1);
    QVERIFY2(sqlca.SQLErrText.contains(u"kelvaro_no_such_table"_s), qPrintable(sqlca.SQLErrText));
    QVERIFY(!sqlca.SQLState.isEmpty());
    // After a failed statement and a rollback the connection still works.
    sqlca.rollback();
    // The integer 150 is bound for s. This read after the rollback is what shows the connection is
    // still usable.
    QVERIFY(sqlca.selectSingleRow(u"select z1 from cz123_m where s = ?"_s, { QVariant(150) }));
    QCOMPARE(sqlca.SQLCode, 0);
    sqlca.disconnect();
}

void TestTransaction::parameterTypesRoundTrip()
{
    db::Transaction sqlca;
    support::TestDatabase::setUpProgramTransaction(sqlca);
    sqlca.connect();
    // Integer, double and null parameters; an empty string is not null.
    QVERIFY2(sqlca.execute(u"delete from cz123_m where s = ?"_s, { QVariant(150) }),
        qPrintable(sqlca.SQLErrText));
    // Deleting the existing s = 150 row, exactly one, leaves the select of s = 150 below seeing
    // only the row inserted next.
    QCOMPARE(sqlca.SQLNRows, 1);
    // The values are one of each numeric kind: int, double, float, qint64 and double. 30.25 and
    // 34.5 are exact in binary, so the float 34.5 still compares equal as a double.
    QVERIFY2(sqlca.execute(u"insert into cz123_m (s, z1, z2, z3, z4) values (?, ?, ?, ?, ?)"_s,
                 { QVariant(150), QVariant(30.25), QVariant(34.5f), QVariant(qint64(47)),
                     QVariant(54.0) }),
        qPrintable(sqlca.SQLErrText));
    // QVariant() binds SQL NULL to xm_z_m, and "" binds an empty string to xm_5_m. They read back
    // as an empty optional and as a present, empty QString.
    QVERIFY2(sqlca.execute(u"insert into xmsz (nj, xm_z_m, xm_5_m) values (?, ?, ?)"_s,
                 { u"21"_s, QVariant(), u""_s }),
        qPrintable(sqlca.SQLErrText));
    const auto numbers
        = sqlca.selectSingleRow(u"select z1, z2, z3 from cz123_m where s = ?"_s, { QVariant(150) });
    QVERIFY2(numbers, qPrintable(sqlca.SQLErrText));
    QCOMPARE(numbers->at(0)->toDouble(), 30.25);
    QCOMPARE(numbers->at(1)->toDouble(), 34.5);
    QCOMPARE(numbers->at(2)->toDouble(), 47.0);
    const auto flags
        = sqlca.selectSingleRow(u"select xm_z_m, xm_5_m from xmsz where nj = ?"_s, { u"21"_s });
    QVERIFY2(flags, qPrintable(sqlca.SQLErrText));
    QVERIFY(!flags->at(0).has_value());
    QVERIFY(flags->at(1).has_value());
    QCOMPARE(*flags->at(1), QString());
    // An UPDATE that matches nothing is not an error.
    QVERIFY(sqlca.execute(u"update xmsz set xm_z_m = ? where nj = ?"_s, { u"1"_s, u"99"_s }));
    QCOMPARE(sqlca.SQLCode, 0);
    QCOMPARE(sqlca.SQLNRows, 0);
    // The rollback undoes the delete and both inserts together.
    sqlca.rollback();
    sqlca.disconnect();
}

void TestTransaction::chineseTextRoundTrips()
{
    db::Transaction sqlca;
    support::TestDatabase::setUpProgramTransaction(sqlca);
    sqlca.connect();
    // The text uses CJK characters and full-width parentheses, none of which fit in one byte, so
    // the driver's wide-character path has to carry them unchanged.
    const QString text = u"身高标准体重（15分）优秀"_s;
    QVERIFY2(sqlca.execute(u"insert into xmsz (nj, xm_t_w) values (?, ?)"_s, { u"21"_s, text }),
        qPrintable(sqlca.SQLErrText));
    // Chinese in the statement text itself as well as in a parameter.
    QVERIFY(sqlca.execute(u"insert into xmsz (nj, xm_t_w) values ('22', '及格不及格')"_s));
    sqlca.commit();
    const auto own = sqlca.selectSingleRow(u"select xm_t_w from xmsz where nj = ?"_s, { u"21"_s });
    QVERIFY2(own, qPrintable(sqlca.SQLErrText));
    QCOMPARE(*own->at(0), text);
    // The second value is bound as the WHERE value on m_db, a different session. It matches only
    // if both the storing and the comparison kept every character.
    const auto side
        = m_db.query(u"select xm_t_w from xmsz where xm_t_w = ?"_s, { u"及格不及格"_s });
    QVERIFY2(side, qPrintable(m_db.lastError()));
    QCOMPARE(side->size(), std::size_t(1));
    QCOMPARE(*side->front().front(), u"及格不及格"_s);
    sqlca.disconnect();
}

void TestTransaction::longValueIsReadWhole()
{
    db::Transaction sqlca;
    support::TestDatabase::setUpProgramTransaction(sqlca);
    sqlca.connect();
    // Both SQLite and PostgreSQL run DDL inside the transaction, so the rollback at the end also
    // drops long_text.
    QVERIFY(sqlca.execute(u"create table long_text (t VARCHAR(5000))"_s));
    QString text;
    // Every third character (i = 0, 3, 6, ...) is a CJK ideograph and the rest are Latin letters.
    // That gives 1000 three-byte and 2000 one-byte characters in UTF-8, 5000 bytes for 3000
    // characters.
    for (int i = 0; i < 3000; ++i)
        text.append(i % 3 == 0 ? QChar(u'成') : QChar(u'a' + i % 26));
    QVERIFY2(sqlca.execute(u"insert into long_text (t) values (?)"_s, { text }),
        qPrintable(sqlca.SQLErrText));
    const auto row = sqlca.selectSingleRow(u"select t from long_text"_s);
    QVERIFY2(row, qPrintable(sqlca.SQLErrText));
    // Comparing the lengths first gives a clear message when the value comes back cut short.
    QCOMPARE(row->at(0)->size(), text.size());
    QCOMPARE(*row->at(0), text);
    sqlca.rollback();
    sqlca.disconnect();
}

void TestTransaction::readEndsItsTransaction_data()
{
    // Columns: the statement, whether it runs through selectSingleRow or select, and the expected
    // SQLCode and SQLNRows. A not-found read gives 100 with 0 rows, and a failed one gives -1 with
    // 0 rows.
    QTest::addColumn<QString>("sql");
    QTest::addColumn<bool>("singleRow");
    QTest::addColumn<long>("sqlCode");
    QTest::addColumn<long>("rows");
    // A year's row of xmsz as the settings windows and calculators read it,
    // the height-weight query, one that finds no row, and one that fails.
    QTest::newRow("select of xmsz")
        << u"select nj, xm_z_m from xmsz where nj = '21'"_s << false << 0L << 1L;
    QTest::newRow("single row") << u"select z1, z2, z3, z4 from cz123_m where s = 150"_s << true
                                << 0L << 1L;
    QTest::newRow("single row, none found")
        << u"select nj from xmsz where nj = '99'"_s << true << 100L << 0L;
    QTest::newRow("failed read") << u"select nj from kelvaro_no_such_table"_s << false << -1L << 0L;
}

void TestTransaction::readEndsItsTransaction()
{
    QFETCH(QString, sql);
    QFETCH(bool, singleRow);
    QFETCH(long, sqlCode);
    QFETCH(long, rows);
    // The side connection inserts and commits year 21, so the first row's read finds it and the
    // count after the second copy's save is 2.
    QVERIFY(m_db.exec(u"insert into xmsz (nj, xm_z_m) values ('21', '1')"_s));

    db::Transaction sqlca;
    support::TestDatabase::setUpProgramTransaction(sqlca);
    sqlca.connect();
    QCOMPARE(sqlca.SQLCode, 0);
    if (singleRow)
        sqlca.selectSingleRow(sql);
    else
        sqlca.select(sql);
    // The read's own result survives the end of its transaction.
    QCOMPARE(sqlca.SQLCode, sqlCode);
    QCOMPARE(sqlca.SQLNRows, rows);
    // SQLErrText must be empty exactly when SQLCode is not -1. Not-found (100) carries no error
    // text.
    QCOMPARE(sqlca.SQLErrText.isEmpty(), sqlCode != -1);
    // Only reads have run, so no pending writes are left to keep the transaction open for.
    QVERIFY(!sqlca.hasPendingWrites());

    // The connection stays open, as a window that has read keeps it, and
    // holds nothing: a second copy of the program saves at once.
    QCOMPARE(otherSessionsIdleInTransaction(m_db), 0L);
    QCOMPARE(otherSessionsLocksOnXmsz(m_db), 0L);
    // A lock kept by the read would make the second copy's insert wait. The 2000 ms bound turns
    // such a wait into a failure instead of a slow pass.
    QElapsedTimer clock;
    clock.start();
    QCOMPARE(saveFromSecondConnection(u"22"_s), QString());
    QVERIFY2(clock.elapsed() < 2000, qPrintable(u"the save waited %1 ms"_s.arg(clock.elapsed())));
    // The count is 2: year 21 from the side connection plus year 22 from the second copy.
    QCOMPARE(countRows(m_db, u"xmsz"_s), 2L);

    // And the connection goes on working without a rollback of its own,
    // also after a failed read (PostgreSQL refuses every statement of a
    // transaction in which one has failed).
    QVERIFY2(sqlca.selectSingleRow(u"select nj from xmsz where nj = '22'"_s),
        qPrintable(sqlca.SQLErrText));
    sqlca.disconnect();
}

void TestTransaction::readAfterWriteStaysInTheTransaction()
{
    db::Transaction sqlca;
    support::TestDatabase::setUpProgramTransaction(sqlca);
    sqlca.connect();
    // hasPendingWrites is false right after connect and turns true after a write, until the next
    // commit or rollback.
    QVERIFY(!sqlca.hasPendingWrites());
    QVERIFY(sqlca.execute(u"insert into xmsz (nj, xm_z_m) values ('21', '1')"_s));
    QVERIFY(sqlca.hasPendingWrites());
    // The read sees the write and does not end the transaction: the write
    // is neither dropped nor committed by it.
    QVERIFY(sqlca.selectSingleRow(u"select xm_z_m from xmsz where nj = '21'"_s));
    // The multi-row select form also leaves the pending insert in place.
    QVERIFY(sqlca.select(u"select z1 from cz123_m where s = 150"_s));
    QVERIFY(sqlca.hasPendingWrites());
    QCOMPARE(countRows(m_db, u"xmsz"_s), 0L);
    // The one idle-in-transaction session is the program's own, kept open by its pending insert.
    if (support::TestDatabase::backend() == support::TestDatabase::Backend::Postgres)
        QCOMPARE(otherSessionsIdleInTransaction(m_db), 1L);

    // The commit clears the pending state and makes the row visible from outside, so the count
    // becomes 1.
    sqlca.commit();
    QCOMPARE(sqlca.SQLCode, 0);
    QVERIFY(!sqlca.hasPendingWrites());
    QCOMPARE(countRows(m_db, u"xmsz"_s), 1L);

    // A failed write keeps the transaction for the caller's rollback too.
    QVERIFY(!sqlca.execute(u"insert into xmsz (nj) values (NULL)"_s));
    QVERIFY(sqlca.hasPendingWrites());
    // Only the caller's rollback clears the pending state left by the failed insert.
    sqlca.rollback();
    QVERIFY(!sqlca.hasPendingWrites());
    sqlca.disconnect();
}

void TestTransaction::readAfterCommitEndsItsTransactionAgain()
{
    db::Transaction sqlca;
    support::TestDatabase::setUpProgramTransaction(sqlca);
    sqlca.connect();
    QVERIFY(sqlca.execute(u"insert into xmsz (nj, xm_z_m) values ('21', '1')"_s));
    // After this commit no writes are pending, so the read below ends its own transaction as a
    // plain read does.
    sqlca.commit();
    QCOMPARE(sqlca.SQLCode, 0);
    // A save, then the window reads the row back and stays open.
    QVERIFY(sqlca.selectSingleRow(u"select xm_z_m from xmsz where nj = '21'"_s));
    QCOMPARE(otherSessionsIdleInTransaction(m_db), 0L);
    QCOMPARE(otherSessionsLocksOnXmsz(m_db), 0L);
    // Year 23 from the second copy saves, so the read after the commit left nothing held.
    QCOMPARE(saveFromSecondConnection(u"23"_s), QString());

    // After a rollback the same.
    QVERIFY(sqlca.execute(u"update xmsz set xm_z_m = '0' where nj = '21'"_s));
    sqlca.rollback();
    // The rolled-back update leaves years 21 and 23, so the multi-row select reports SQLNRows 2.
    // The second copy's year 22 then brings the side count to 3.
    QVERIFY(sqlca.select(u"select nj from xmsz"_s));
    QCOMPARE(sqlca.SQLNRows, 2L);
    QCOMPARE(otherSessionsIdleInTransaction(m_db), 0L);
    QCOMPARE(saveFromSecondConnection(u"22"_s), QString());
    QCOMPARE(countRows(m_db, u"xmsz"_s), 3L);
    sqlca.disconnect();
}

void TestTransaction::errorTextIsOneTrimmedLinePerMessage_data()
{
    // Columns: the failing statement, whether select or execute runs it, and the exact SQLErrText
    // for each backend. PostgreSQL messages stay one per line, joined by "\n", with no ";" and no
    // trailing break.
    QTest::addColumn<QString>("sql");
    QTest::addColumn<bool>("isRead");
    QTest::addColumn<QString>("sqliteText");
    QTest::addColumn<QString>("postgresText");
    // psqlODBC joins the server's message and its own with ";" and a line
    // break and adds an empty second record: neither shows.
    QTest::newRow("missing table") << u"select nj from kelvaro_no_such_table"_s << true
                                   << u"[SQLite]no such table: kelvaro_no_such_table (1)"_s
                                   << u"ERROR: relation \"kelvaro_no_such_table\" does not exist\n"
                                      "Error while executing the query"_s;
    QTest::newRow("bad statement")
        << u"selec nj frm xmsz"_s << true << u"[SQLite]near \"selec\": syntax error (1)"_s
        << u"ERROR: syntax error at or near \"selec\"\nError while executing the query"_s;
    QTest::newRow("missing column")
        << u"insert into xmsz (nj, kelvaro_no_column) values ('21', '1')"_s << false
        << u"[SQLite]table xmsz has no column named kelvaro_no_column (1)"_s
        << u"ERROR: column \"kelvaro_no_column\" of relation \"xmsz\" does not exist\n"
           "Error while executing the query"_s;
    // The DETAIL line stays a line of its own between the server's ERROR line and psqlODBC's own
    // line.
    QTest::newRow("message with detail")
        << u"insert into xmsz (nj) values (NULL)"_s << false
        << u"[SQLite]NOT NULL constraint failed: xmsz.nj (19)"_s
        << u"ERROR: null value in column \"nj\" of relation \"xmsz\" violates not-null "
           "constraint\nDETAIL: Failing row contains (null, null, null, null, null, null, null, "
           "null, null, null, null, null, null, null, null, null).\n"
           "Error while executing the query"_s;
}

void TestTransaction::errorTextIsOneTrimmedLinePerMessage()
{
    QFETCH(QString, sql);
    QFETCH(bool, isRead);
    QFETCH(QString, sqliteText);
    QFETCH(QString, postgresText);
    db::Transaction sqlca;
    support::TestDatabase::setUpProgramTransaction(sqlca);
    sqlca.connect();
    QCOMPARE(sqlca.SQLCode, 0);
    if (isRead)
        QVERIFY(!sqlca.select(sql));
    else
        QVERIFY(!sqlca.execute(sql));
    // Every row must fail with -1 and a SQLSTATE. The text is then compared whole for the backend
    // of this run.
    QCOMPARE(sqlca.SQLCode, -1);
    QVERIFY(!sqlca.SQLState.isEmpty());
    QCOMPARE(sqlca.SQLErrText,
        support::TestDatabase::backend() == support::TestDatabase::Backend::Postgres ? postgresText
                                                                                     : sqliteText);
    // The rollback leaves PostgreSQL's aborted transaction before the disconnect.
    sqlca.rollback();
    sqlca.disconnect();
}

void TestTransaction::refusedConnectionTextIsTrimmed()
{
    db::Transaction sqlca;
    support::TestDatabase::setUpProgramTransaction(sqlca);
    // expected holds the whole text for the backend of this run. An exact compare also checks that
    // the tab indent and the trailing line break were removed.
    QString expected;
    if (support::TestDatabase::backend() == support::TestDatabase::Backend::Postgres) {
        // Nothing listens on port 1 of the loopback: the client library's
        // two-line text, whose second line it indents with a tab and ends
        // with a line break.
        sqlca.DBParm
            = u"ConnectString='DSN=vomar;PWD=%1;Port=1'"_s.arg(support::TestDatabase::password());
        expected = u"connection to server at \"127.0.0.1\", port 1 failed: Connection refused\n"
                   "Is the server running on that host and accepting TCP/IP connections?"_s;
    } else {
        // With the file removed, the SQLite driver refuses to connect and returns its short fixed
        // text.
        QVERIFY(m_db.remove());
        expected = u"[SQLite]connect failed"_s;
    }
    sqlca.connect();
    // A refused connect sets exactly -1, not merely some nonzero code.
    QCOMPARE(sqlca.SQLCode, -1);
    QCOMPARE(sqlca.SQLErrText, expected);
}

// The main function runs a QCoreApplication without a GUI, which the database tests need.
QTEST_GUILESS_MAIN(TestTransaction)
#include "tst_transaction.moc"
