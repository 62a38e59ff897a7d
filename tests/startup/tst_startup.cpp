// Start-up without a usable data source, and the splash window's hand-over.

#include "db/WaitLimits.h"
#include "runtime/Windows.h"
#include "shell/Application.h"
#include "shell/w_flash.h"
#include "support/ControlLookup.h"
#include "support/MessageBoxRecorder.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QLabel>
#include <QTemporaryDir>
#include <QTest>

using namespace Qt::StringLiterals;

namespace {

// The driver manager reads its ini files once per process: it keeps the
// first ODBCSYSINI folder and, for a while, every file it has read. Only
// the first connect of a process sees the files that a test writes there,
// so a case that must reach the driver runs as that first connect, in a
// process of its own (tst_startup_missing_database_file in CMakeLists.txt).
bool driverManagerHasRead = false;

// Points the driver manager at the ini files in `dir`.
void useIniFilesIn(const QTemporaryDir &dir)
{
    qputenv("ODBCSYSINI", dir.path().toUtf8());
    qputenv("ODBCINI", dir.filePath(u"odbc.ini"_s).toUtf8());
    driverManagerHasRead = true;
}

} // namespace

class TestStartup : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void refusedConnectionShowsOnlyTheDriversText_data();
    void refusedConnectionShowsOnlyTheDriversText();
    void refusedConnectionEndsTheRunWithStatusOne();
    void splashHandsOverAfterTwoSeconds();
    void clickOnPictureHandsOverAtOnceAndOnlyOnce();
    void escapeDoesNotCloseTheSplash();
};

void TestStartup::refusedConnectionShowsOnlyTheDriversText_data()
{
    QTest::addColumn<QString>("odbcIni");
    QTest::addColumn<QString>("expectedFragment");
    QTest::addColumn<bool>("firstConnect"); // must be the process's first connect
    // No data source named vomar at all: the driver manager's text.
    QTest::newRow("no data source") << QString() << u"not found"_s << false;
    // A data source whose database file is missing: NoCreat makes the SQLite
    // driver refuse it, with its own text.
    QTest::newRow("missing database file")
        << u"[vomar]\nDriver=SQLite3\nDatabase=%1/missing.db\nNoCreat=1\n"_s
        << u"[SQLite]connect failed"_s << true;
}

void TestStartup::refusedConnectionShowsOnlyTheDriversText()
{
    QFETCH(QString, odbcIni);
    QFETCH(QString, expectedFragment);
    QFETCH(bool, firstConnect);
    if (firstConnect && driverManagerHasRead)
        QSKIP("the driver manager keeps the ini files it read first: this row runs alone, "
              "as CTest's tst_startup_missing_database_file");

    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    QFile ini(dir.filePath(u"odbc.ini"_s));
    QVERIFY(ini.open(QIODevice::WriteOnly));
    ini.write(QString(odbcIni).replace(u"%1"_s, dir.path()).toUtf8());
    ini.close();
    QFile inst(dir.filePath(u"odbcinst.ini"_s));
    QVERIFY(inst.open(QIODevice::WriteOnly));
    inst.write("[SQLite3]\nDriver=libsqlite3odbc.so\n");
    inst.close();
    useIniFilesIn(dir);

    support::MessageBoxRecorder boxes;
    shell::Application &book = shell::Application::instance();
    QVERIFY(!book.open(db::WaitLimits {}));

    support::checkOneBoxExactly(boxes, u"数据库连接失败"_s, book.sqlca.SQLErrText,
        rt::MessageBoxService::Icon::Information);
    if (QTest::currentTestFailed())
        return;
    const auto &box = boxes.boxes().front();
    QVERIFY2(box.text.contains(expectedFragment, Qt::CaseInsensitive), qPrintable(box.text));
    QVERIFY(!box.text.contains(u"merovi2749"_s));
    QVERIFY(book.sqlca.SQLCode != 0);
    // No window was opened, so nothing keeps the program alive.
    QVERIFY(QApplication::topLevelWidgets().isEmpty()
        || std::none_of(QApplication::topLevelWidgets().cbegin(),
            QApplication::topLevelWidgets().cend(),
            [](QWidget *window) { return window->isVisible(); }));
    // Disconnecting what never connected does no harm.
    book.close();
    book.close();
}

void TestStartup::refusedConnectionEndsTheRunWithStatusOne()
{
    // No data source at all: the run shows the box and reports the failure
    // in its exit status, without entering the event loop.
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    for (const QString &name : { u"odbc.ini"_s, u"odbcinst.ini"_s }) {
        QFile file(dir.filePath(name));
        QVERIFY(file.open(QIODevice::WriteOnly));
    }
    useIniFilesIn(dir);

    support::MessageBoxRecorder boxes;
    QCOMPARE(shell::Application::instance().run(db::WaitLimits {}), 1);
    support::checkOneBox(boxes, u"数据库连接失败"_s);
}

void TestStartup::splashHandsOverAfterTwoSeconds()
{
    int opened = 0;
    QElapsedTimer clock;
    clock.start();
    rt::windows::openModal(new shell::w_flash([&opened] { ++opened; }));
    const qint64 elapsed = clock.elapsed();
    QCOMPARE(opened, 1);
    QVERIFY2(elapsed >= shell::w_flash::kTimerPeriodMs - 100
            && elapsed < 2 * shell::w_flash::kTimerPeriodMs,
        qPrintable(QString::number(elapsed)));
}

void TestStartup::clickOnPictureHandsOverAtOnceAndOnlyOnce()
{
    int opened = 0;
    auto *splash = new shell::w_flash([&opened] { ++opened; });
    QTimer::singleShot(100, splash, [splash] {
        QTest::mouseClick(support::control<QWidget>(splash, u"p_1"_s), Qt::LeftButton);
    });
    QElapsedTimer clock;
    clock.start();
    rt::windows::openModal(splash);
    QVERIFY(clock.elapsed() < 1500);
    QCOMPARE(opened, 1);
    // The two seconds pass: no second start window.
    QTest::qWait(2300);
    QCOMPARE(opened, 1);
}

void TestStartup::escapeDoesNotCloseTheSplash()
{
    int opened = 0;
    shell::w_flash splash([&opened] { ++opened; });
    auto *picture = support::control<QLabel>(&splash, u"p_1"_s);
    // The splash picture is carried in the program's resources.
    QVERIFY(!picture->pixmap().isNull());
    QCOMPARE(picture->pixmap().size(), QSize(760, 481));
    splash.show();
    QVERIFY(QTest::qWaitForWindowExposed(&splash));
    QTest::keyClick(&splash, Qt::Key_Escape);
    QVERIFY(splash.isVisible());
    QCOMPARE(opened, 0);
    QTRY_COMPARE_WITH_TIMEOUT(opened, 1, 3000);
    QVERIFY(!splash.isVisible());
}

QTEST_MAIN(TestStartup)
#include "tst_startup.moc"
