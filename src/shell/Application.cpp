/*
 * Starts and ends the program around the shared transaction sqlca. run() hands it the wait limits,
 * sets it up and connects. A nonzero SQLCode is shown in a message box and gives exit status 1.
 * Otherwise the splash window opens, and it opens the password window. The event loop then runs
 * until close() disconnects.
 */
#include "shell/Application.h"

#include "db/Connection.h"
#include "runtime/MessageBoxService.h"
#include "runtime/Windows.h"
#include "shell/w_flash.h"
#include "shell/w_pwd.h"
#include "ui/ToolbarGlobals.h"

#include <QApplication>

using namespace Qt::StringLiterals;

namespace shell {

Application &Application::instance()
{
    static Application app;
    return app;
}

QString Application::microhelpDefault()
{
    return u"就绪"_s;
}

QString Application::connectParameters()
{
    return u"ConnectString='DSN=vomar;PWD=merovi2749'"_s;
}

void Application::setUpTransaction(db::Transaction &transaction)
{
    transaction.DBMS = u"ODBC"_s;
    transaction.AutoCommit = false;
    transaction.DBParm = connectParameters();
}

bool Application::open(const db::WaitLimits &limits)
{
    // Given before the set-up and connect() so that the connect runs under these limits.
    sqlca.setWaitLimits(limits);
    setUpTransaction(sqlca);
    sqlca.connect();
    if (sqlca.SQLCode != 0) {
        rt::MessageBoxService::show(nullptr, u"数据库连接失败"_s, sqlca.SQLErrText,
            rt::MessageBoxService::Icon::Information);
        return false;
    }

    rt::windows::openModal(new w_flash([] { rt::windows::openOrdinary(new w_pwd); }));
    ui::toolbarSwitches().userControl = false;
    return true;
}

void Application::close()
{
    sqlca.disconnect();
}

int Application::run(const db::WaitLimits &limits)
{
    int rc = 1;
    if (open(limits)) {
        rc = QApplication::exec();
        close();
    }
    // Reached whether or not the connection opened, so a connect abandoned at the call limit gets
    // up to callLimit again before the program exits.
    db::Connection::waitForAbandonedConnects(limits.callLimit);
    return rc;
}

} // namespace shell
