#include "support/ProgramConnection.h"

#include "support/TestDatabase.h"

#include <QtGlobal>

using namespace Qt::StringLiterals;

namespace support {

bool connectProgram(db::Transaction &sqlca, const QString &dsn, const db::WaitLimits &limits,
    std::optional<int> port)
{
    TestDatabase::setUpProgramTransaction(sqlca, dsn);
    if (port) {
        // DBParm is ConnectString='...': the port goes at the connect
        // string's end, where it outweighs the data source's own.
        sqlca.DBParm.insert(sqlca.DBParm.lastIndexOf(u'\''), u";Port=%1"_s.arg(*port));
    }
    sqlca.setWaitLimits(limits);
    sqlca.connect();
    if (sqlca.SQLCode == 0)
        return true;
    qInfo("connecting to %s%s failed: %s", qPrintable(dsn),
        port ? qPrintable(u" through port %1"_s.arg(*port)) : "", qPrintable(sqlca.SQLErrText));
    return false;
}

} // namespace support
