/*
 * Tests the modal settings window built from a year profile: its state before and after it is
 * shown, its window flags and tab order, and how its radio choices are read from and written to
 * the xmsz table. init() gives each test a fresh database and a connected program transaction.
 * open() builds the window for a class name and waits until it is exposed. The tests then click
 * radio buttons and the cb_1 (save) and cb_2 (close) picture buttons. Results are checked with the
 * test's own queries on m_db (storedRow, rowCount) and with the boxes that the MessageBoxRecorder
 * collected. cleanup() destroys the window before it disconnects and releases the transaction the
 * window was given.
 */
#include "controls/pfc_picture_command_button.h"
#include "items/XmszTable.h"
#include "runtime/WindowRegistry.h"
#include "runtime/Windows.h"
#include "settings/SettingsLayout.h"
#include "settings/SettingsWindows.h"
#include "settings/SettingsYearProfile.h"
#include "settings/TestItemSettingsWindow.h"
#include "support/MessageBoxRecorder.h"
#include "support/TestDatabase.h"
#include "support/WindowSteps.h"

#include <QGroupBox>
#include <QRadioButton>
#include <QTest>
#include <QTimer>
#include <QWindow>

#include <memory>

using namespace Qt::StringLiterals;
using settings::SettingsYearProfile;
using Icon = rt::MessageBoxService::Icon;

namespace {

// The radio button of each flag column "xm_<item>_<sex>" is
// "rb_<item>_<sex>".
QString columnOf(const QString &radio)
{
    // mid(3) drops the three-character "rb_" prefix, so "rb_t_m" becomes "xm_t_m". The lambda
    // below uses the same slicing the other way round to drop "xm_".
    return u"xm_"_s + radio.mid(3);
}

// The thirteen choice radio buttons, in the order of the flag columns.
const QStringList kRadios = [] {
    // Runs once, at static initialisation, so the list keeps the order of items::flagColumns().
    // For example "xm_1_m" yields "rb_1_m".
    QStringList radios;
    for (const QString &column : items::flagColumns())
        radios << u"rb_"_s + column.mid(3);
    return radios;
}();

// Collects only objectName(), into a set, so the comparisons in createdState ignore both the order
// in which the children are found and any repeats.
QSet<QString> namesOf(const QList<QWidget *> &widgets)
{
    QSet<QString> names;
    for (const QWidget *widget : widgets)
        names << widget->objectName();
    return names;
}

// Searches settings::settingsYearProfiles() in order for a matching className and returns the
// first match. An unknown name falls back to settings::firstYearSettings() and does not fail, so a
// misspelt class name opens the first-year window.
const SettingsYearProfile &profileNamed(const QString &name)
{
    for (const SettingsYearProfile *p : settings::settingsYearProfiles()) {
        if (p->className == name)
            return *p;
    }
    return settings::firstYearSettings();
}

} // namespace

// Each private slot is a QtTest case, run between init() and cleanup(). A slot ending in _data
// supplies the rows for the slot of the same name, read with QFETCH.
class TestSettingsWindow : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void init();
    void cleanup();

    void createdState();
    void modalWindowOffersNoMinimizeOrMaximize_data();
    void modalWindowOffersNoMinimizeOrMaximize();
    void tabReachesEachGroupThenTheButtons();
    void newYearSavedAndReadBack_data();
    void newYearSavedAndReadBack();
    void newYearSavedAtOnceStoresZeros();
    void closingNewYearWritesNothing();
    void storedChoicesShown();
    void flagsOtherThanOneShowUnchecked_data();
    void flagsOtherThanOneShowUnchecked();
    void changedChoicesUpdateOnlyThatYear();
    void clicksMakeSavingAvailable();
    void exclusiveGroups();
    void refusedWriteReportedAndRetried();
    void refusedCommitReportedAndRetried();
    void savesAfterTransactionEndedByDatabase();
    void failedRetrievalReported_data();
    void failedRetrievalReported();
    void escAndWindowCloseDoNotClose();
    void registeredAndOpenedModally();

private:
    // Opens the settings window of `className` on the program's connection.
    settings::TestItemSettingsWindow *open(const QString &className);
    QRadioButton *radio(const QString &name) const;
    controls::pfc_picture_command_button *button(const QString &name) const;
    void click(QAbstractButton *button);
    void clickSave();
    // The stored row of `year` as column -> value (nullopt for NULL).
    std::map<QString, std::optional<QString>> storedRow(const QString &year);
    int rowCount();
    bool insertRow(const QString &year, const std::map<QString, std::optional<QString>> &values);

    // Reads and alters the xmsz table directly: it inserts rows, makes the table read-only, drops
    // it or adds triggers. All of this happens apart from the transaction the window uses.
    support::TestDatabase m_db;
    // Passed by reference to each window this fixture creates. That is why cleanup() resets
    // m_window before it disconnects and resets this object.
    std::unique_ptr<db::Transaction> m_sqlca;
    std::unique_ptr<settings::TestItemSettingsWindow> m_window;
    // Collects the message boxes the window raises. A test asserts on boxes() to check that
    // nothing was reported, or that exactly the expected box was.
    std::unique_ptr<support::MessageBoxRecorder> m_boxes;
};

void TestSettingsWindow::init()
{
    // QVERIFY2 returns from init() on failure, so the transaction and the recorder are only
    // created once the database exists. In that case the test itself does not run.
    QVERIFY2(m_db.create(), qPrintable(m_db.lastError()));
    m_sqlca = std::make_unique<db::Transaction>();
    support::TestDatabase::setUpProgramTransaction(*m_sqlca);
    m_sqlca->connect();
    // An SQLCode of 0 after connect() is the success check. Every later test relies on the
    // program's connection being open.
    QCOMPARE(m_sqlca->SQLCode, 0L);
    m_boxes = std::make_unique<support::MessageBoxRecorder>();
}

void TestSettingsWindow::cleanup()
{
    // The window is given *m_sqlca at construction, so it is destroyed first. The transaction is
    // only disconnected and released after that.
    m_window.reset();
    m_boxes.reset();
    // m_sqlca can still be null here if init() stopped at the failed database check before
    // creating it.
    if (m_sqlca)
        m_sqlca->disconnect();
    m_sqlca.reset();
}

settings::TestItemSettingsWindow *TestSettingsWindow::open(const QString &className)
{
    // The new window is built first. Assigning it to m_window then destroys any window a previous
    // open() left, which is how tests reopen a class to read back what was saved.
    m_window
        = std::make_unique<settings::TestItemSettingsWindow>(profileNamed(className), *m_sqlca);
    m_window->show();
    // The window's open handling runs when it is first shown. Waiting for exposure lets that
    // handling run before the caller looks at the radios or the boxes. Returning nullptr makes the
    // caller's QVERIFY(open(...)) fail.
    if (!QTest::qWaitForWindowExposed(m_window.get()))
        return nullptr;
    return m_window.get();
}

QRadioButton *TestSettingsWindow::radio(const QString &name) const
{
    // findChild searches every descendant of the window by object name, so a radio inside a group
    // box is found as well.
    return m_window->findChild<QRadioButton *>(name);
}

controls::pfc_picture_command_button *TestSettingsWindow::button(const QString &name) const
{
    return m_window->findChild<controls::pfc_picture_command_button *>(name);
}

void TestSettingsWindow::click(QAbstractButton *target)
{
    QVERIFY(target);
    // Clicks 8 pixels from the left edge at half the button's height, near the indicator, not at
    // the widget's centre. A failed QVERIFY here returns from this helper only, but the test is
    // still recorded as failed.
    QTest::mouseClick(target, Qt::LeftButton, {}, QPoint(8, target->height() / 2));
}

void TestSettingsWindow::clickSave()
{
    // The picture command button wraps a QPushButton. The mouse click goes to that inner button,
    // at its centre, as a user's click would.
    QPushButton *inner = button(u"cb_1"_s)->innerButton();
    QTest::mouseClick(inner, Qt::LeftButton, {}, inner->rect().center());
    // The control's click is posted; let it run.
    QCoreApplication::processEvents();
    // A second pass of processEvents lets anything queued during the first pass run too, before
    // the test checks the save's outcome.
    QCoreApplication::processEvents();
}

std::map<QString, std::optional<QString>> TestSettingsWindow::storedRow(const QString &year)
{
    std::map<QString, std::optional<QString>> result;
    const QStringList &names = items::xmszColumns();
    const auto rows
        = m_db.query(u"SELECT %1 FROM xmsz WHERE nj = ?"_s.arg(names.join(u", "_s)), { year });
    if (!rows || rows->size() != 1)
        return result;
    for (qsizetype i = 0; i < names.size(); ++i)
        result[names[i]] = rows->front()[std::size_t(i)];
    return result;
}

int TestSettingsWindow::rowCount()
{
    const auto rows = m_db.query(u"SELECT nj FROM xmsz"_s);
    // -1 marks a failed query, for example when the table has been dropped, so it cannot be
    // mistaken for an empty table's 0.
    return rows ? int(rows->size()) : -1;
}

bool TestSettingsWindow::insertRow(
    const QString &year, const std::map<QString, std::optional<QString>> &values)
{
    // nj always comes first, and each further column adds one "?" and one parameter. std::map
    // iterates in key order, so each value stays paired with its column. A nullopt value binds a
    // null QVariant and stores NULL. For example, year "22" with {xm_t_m: "1"} gives "INSERT INTO
    // xmsz (nj, xm_t_m) VALUES (?, ?)" with the parameters {"22", "1"}.
    QStringList names { u"nj"_s };
    QStringList markers { u"?"_s };
    std::vector<QVariant> params { year };
    for (const auto &[column, value] : values) {
        names.append(column);
        markers.append(u"?"_s);
        params.push_back(value ? QVariant(*value) : QVariant());
    }
    return m_db.exec(
        u"INSERT INTO xmsz (%1) VALUES (%2)"_s.arg(names.join(u", "_s), markers.join(u", "_s)),
        params);
}

void TestSettingsWindow::createdState()
{
    // Before its open handling (it runs when the window is first shown).
    m_window = std::make_unique<settings::TestItemSettingsWindow>(
        settings::secondYearSettings(), *m_sqlca);
    QCOMPARE(m_window->objectName(), u"w_xm_cz2"_s);
    QCOMPARE(m_window->windowTitle(), u"初中二年级项目"_s);
    // These are the widget's own flags, checked before it is shown.
    // modalWindowOffersNoMinimizeOrMaximize checks the flags handed to the platform window after
    // showing.
    QVERIFY(!m_window->windowFlags().testFlag(Qt::WindowCloseButtonHint));
    QVERIFY(!m_window->windowFlags().testFlag(Qt::WindowSystemMenuHint));
    QVERIFY(m_window->isModal());
    // Equal minimum and maximum sizes mean the window cannot be resized.
    QCOMPARE(m_window->minimumSize(), m_window->maximumSize());
    // Fixed items start checked and disabled, so the user cannot change them. The choice radios
    // start unchecked and enabled.
    for (const QString &name : settings::fixedItems()) {
        QVERIFY2(radio(name)->isChecked(), qPrintable(name));
        QVERIFY2(!radio(name)->isEnabled(), qPrintable(name));
    }
    for (const QString &name : kRadios) {
        QVERIFY2(!radio(name)->isChecked(), qPrintable(name));
        QVERIFY2(radio(name)->isEnabled(), qPrintable(name));
    }
    // Before the open handling, saving is unavailable and closing is available.
    QVERIFY(!button(u"cb_1"_s)->isAvailable());
    QVERIFY(button(u"cb_2"_s)->isAvailable());
    QCOMPARE(button(u"cb_1"_s)->innerButton()->text(), u"   保存（&S)"_s);
    QCOMPARE(button(u"cb_2"_s)->innerButton()->text(), u"   关闭(&X)"_s);
    QVERIFY(m_window->findChild<QWidget *>(u"dw_1"_s)->isHidden());
    QCOMPARE(m_window->findChild<QGroupBox *>(u"gb_4"_s)->title(), u"男"_s);
    QCOMPARE(m_window->findChild<QGroupBox *>(u"gb_5"_s)->title(), u"女"_s);
    QCOMPARE(radio(u"rb_1_m"_s)->text(), u"1000米跑（男）（20分）"_s);
    // The radio buttons are the choices and the fixed items, the group
    // boxes those of the table.
    QList<QWidget *> radios;
    // Copied into a QList<QWidget *> because namesOf takes widgets, not radio buttons.
    for (QRadioButton *button : m_window->findChildren<QRadioButton *>())
        radios << button;
    QCOMPARE(namesOf(radios),
        QSet<QString>(kRadios.begin(), kRadios.end())
            + QSet<QString>(settings::fixedItems().begin(), settings::fixedItems().end()));
    QList<QWidget *> groups;
    for (QGroupBox *group : m_window->findChildren<QGroupBox *>())
        groups << group;
    QSet<QString> declaredGroups;
    // The expected group boxes come from the same profile's control declarations, so the check
    // follows the layout declaration, not a hand-written list.
    for (const rt::ControlDecl &decl : settings::settingsControls(settings::secondYearSettings())) {
        if (decl.kind == rt::ControlKind::GroupBox)
            declaredGroups << decl.name;
    }
    QCOMPARE(namesOf(groups), declaredGroups);
    // Nothing was read or written yet.
    QCOMPARE(rowCount(), 0);

    // A click on a fixed item changes nothing.
    m_window->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_window.get()));
    // Captured after showing, because the open handling can change availability. For a new year it
    // makes saving available, as newYearSavedAndReadBack shows.
    const bool saveBefore = button(u"cb_1"_s)->isAvailable();
    click(radio(u"rb_8"_s));
    QVERIFY(radio(u"rb_8"_s)->isChecked());
    QCOMPARE(button(u"cb_1"_s)->isAvailable(), saveBefore);
}

void TestSettingsWindow::modalWindowOffersNoMinimizeOrMaximize_data()
{
    QTest::addColumn<QString>("className");
    QTest::newRow("w_xm_cz1") << u"w_xm_cz1"_s;
    QTest::newRow("w_xm_cz2") << u"w_xm_cz2"_s;
    QTest::newRow("w_xm_cz3") << u"w_xm_cz3"_s;
}

void TestSettingsWindow::modalWindowOffersNoMinimizeOrMaximize()
{
    QFETCH(QString, className);
    QVERIFY(open(className));
    // The flags that the window system was handed for the shown window.
    QVERIFY(m_window->windowHandle());
    // windowHandle() exists only once the widget has been shown, so these are the flags the window
    // system received.
    const Qt::WindowFlags flags = m_window->windowHandle()->flags();
    // WindowType_Mask keeps only the window type bits, so the type must be exactly Dialog.
    QCOMPARE(flags & Qt::WindowType_Mask, Qt::Dialog);
    QVERIFY(flags.testFlag(Qt::WindowTitleHint));
    // With CustomizeWindowHint set, only the button hints that are present are shown. The loop
    // then proves that minimize, maximize, close and the system menu are all absent. A failure
    // prints the offending hint in hexadecimal.
    QVERIFY(flags.testFlag(Qt::CustomizeWindowHint));
    for (const Qt::WindowType hint : { Qt::WindowMinimizeButtonHint, Qt::WindowMaximizeButtonHint,
             Qt::WindowCloseButtonHint, Qt::WindowSystemMenuHint })
        QVERIFY2(!flags.testFlag(hint), qPrintable(QString::number(int(hint), 16)));
    QCOMPARE(m_window->windowModality(), Qt::ApplicationModal);
    QCOMPARE(m_window->minimumSize(), m_window->maximumSize());
}

void TestSettingsWindow::tabReachesEachGroupThenTheButtons()
{
    QVERIFY(open(u"w_xm_cz2"_s));
    m_window->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(m_window.get()));
    // One men's and one women's choice are checked, which makes cb_1 available for the whole tab
    // walk.
    click(radio(u"rb_1_m"_s));
    click(radio(u"rb_y_w"_s));
    QVERIFY(button(u"cb_1"_s)->isAvailable());

    // Tab stops once in each choice group (on its checked button, where it
    // has one), in the rank of the group boxes, then at the two buttons.
    const auto controls = settings::settingsControls(settings::secondYearSettings());
    std::map<QString, QString> groupOf;
    // Maps each radio button to its group box, so focus on any button of a group counts as one and
    // the same stop.
    for (const settings::ChoiceGroup &group : settings::choiceGroups(controls)) {
        for (const QString &name : group.radioButtons)
            groupOf[name] = group.groupBox;
    }
    QStringList expected;
    // Maps each control of keyboardOrder to its stop and keeps it only where it first appears. A
    // group therefore sits where its first radio falls in the keyboard order.
    for (const QString &name : settings::keyboardOrder(controls)) {
        const QString stop = groupOf.count(name) ? groupOf[name] : name;
        if (!expected.contains(stop))
            expected << stop;
    }
    // A stop for each choice group and for each of the two buttons.
    QSet<QString> stops { u"cb_1"_s, u"cb_2"_s };
    for (const settings::ChoiceGroup &group : settings::choiceGroups(controls))
        stops << group.groupBox;
    QCOMPARE(QSet<QString>(expected.begin(), expected.end()), stops);
    auto stopOf = [&](QWidget *focus) {
        // Focus on a picture button lands on its inner "command_button", so the stop is reported
        // under the parent's name, cb_1 or cb_2.
        if (focus->objectName() == u"command_button"_s)
            return focus->parentWidget()->objectName();
        return groupOf.count(focus->objectName()) ? groupOf[focus->objectName()]
                                                  : focus->objectName();
    };
    radio(u"rb_t_m"_s)->setFocus();
    QStringList forward { stopOf(QApplication::focusWidget()) };
    // expected.size() presses of Tab from the first stop wrap around once. forward then holds size
    // + 1 names and ends with the first stop again.
    for (qsizetype i = 0; i < expected.size(); ++i) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        forward << stopOf(QApplication::focusWidget());
    }
    QCOMPARE(forward, expected + QStringList { expected.front() });
    // The wrap must return to the very button it started from, not just to the same group.
    QCOMPARE(QApplication::focusWidget(), radio(u"rb_t_m"_s));
    QStringList backward { stopOf(QApplication::focusWidget()) };
    for (qsizetype i = 0; i < expected.size(); ++i) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backtab);
        backward << stopOf(QApplication::focusWidget());
    }
    // Backtab visits the stops in reverse order, so reversing the list makes it comparable to the
    // same expected list. For example, with expected [A, B, cb_1, cb_2] and a start on A, backtab
    // gives A, cb_2, cb_1, B, A, which reversed is A, B, cb_1, cb_2, A.
    std::reverse(backward.begin(), backward.end());
    QCOMPARE(backward, expected + QStringList { expected.front() });
    // In the girls' last group the stop is the checked button.
    radio(u"rb_t_w"_s)->setFocus();
    QTest::keyClick(radio(u"rb_t_w"_s), Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), radio(u"rb_y_w"_s));
}

void TestSettingsWindow::newYearSavedAndReadBack_data()
{
    QTest::addColumn<QString>("className");
    QTest::addColumn<QString>("year");
    QTest::addColumn<QString>("title");
    QTest::newRow("w_xm_cz1") << u"w_xm_cz1"_s << u"21"_s << u"初中一年级项目"_s;
    QTest::newRow("w_xm_cz2") << u"w_xm_cz2"_s << u"22"_s << u"初中二年级项目"_s;
    QTest::newRow("w_xm_cz3") << u"w_xm_cz3"_s << u"23"_s << u"初中三年级项目"_s;
}

void TestSettingsWindow::newYearSavedAndReadBack()
{
    QFETCH(QString, className);
    QFETCH(QString, year);
    QFETCH(QString, title);
    // No row exists for the year, so the window opens on a new year. It shows no box, makes saving
    // available at once and leaves every choice unchecked.
    QVERIFY(open(className));
    QCOMPARE(m_window->windowTitle(), title);
    QVERIFY(m_boxes->boxes().empty());
    QVERIFY(button(u"cb_1"_s)->isAvailable());
    for (const QString &name : kRadios)
        QVERIFY(!radio(name)->isChecked());

    // Three men's choices (_m) and three women's choices (_w). The test assumes each of the six
    // sits in a group of its own.
    const QStringList chosen
        = { u"rb_1_m"_s, u"rb_l_m"_s, u"rb_z_m"_s, u"rb_t_w"_s, u"rb_5_w"_s, u"rb_y_w"_s };
    for (const QString &name : chosen)
        click(radio(name));
    clickSave();
    QVERIFY(m_boxes->boxes().empty());
    // QTRY_VERIFY waits until saving becomes unavailable, which marks a successful save. The
    // window stays open after saving.
    QTRY_VERIFY(!button(u"cb_1"_s)->isAvailable());
    QVERIFY(m_window->isVisible());

    // Read back through a connection of its own: the row was committed.
    const auto row = storedRow(year);
    QVERIFY2(!row.empty(), "no row of the year");
    QCOMPARE(row.at(u"nj"_s), std::optional<QString>(year));
    // On a new year every choice column is written: "1" for a chosen button and "0" for the
    // others, never NULL.
    for (const QString &name : kRadios) {
        const QString expected = chosen.contains(name) ? u"1"_s : u"0"_s;
        QCOMPARE(row.at(columnOf(name)), std::optional<QString>(expected));
    }
    // The xm_58 columns have no radio button in kRadios, and a new-year insert leaves them NULL.
    QCOMPARE(row.at(u"xm_58_m"_s), std::optional<QString>());
    QCOMPARE(row.at(u"xm_58_w"_s), std::optional<QString>());

    // Reopening shows the saved choices, saving not available.
    QVERIFY(open(className));
    for (const QString &name : kRadios)
        QCOMPARE(radio(name)->isChecked(), chosen.contains(name));
    QVERIFY(!button(u"cb_1"_s)->isAvailable());
}

void TestSettingsWindow::newYearSavedAtOnceStoresZeros()
{
    // No choice is clicked, yet saving is available for a new year, and the save stores "0" in
    // every flag column.
    QVERIFY(open(u"w_xm_cz1"_s));
    clickSave();
    QTRY_VERIFY(!button(u"cb_1"_s)->isAvailable());
    const auto row = storedRow(u"21"_s);
    QVERIFY2(!row.empty(), "no row of the year");
    for (const QString &name : kRadios)
        QCOMPARE(row.at(columnOf(name)), std::optional<QString>(u"0"_s));
    // A second save after a change writes the same row again.
    click(radio(u"rb_t_m"_s));
    QVERIFY(button(u"cb_1"_s)->isAvailable());
    clickSave();
    QTRY_VERIFY(!button(u"cb_1"_s)->isAvailable());
    QVERIFY(m_boxes->boxes().empty());
    // A row count of 1 shows that the second save rewrote the year's row and added no second one.
    QCOMPARE(rowCount(), 1);
    QCOMPARE(storedRow(u"21"_s).at(u"xm_t_m"_s), std::optional<QString>(u"1"_s));
}

void TestSettingsWindow::closingNewYearWritesNothing()
{
    QVERIFY(open(u"w_xm_cz3"_s));
    click(radio(u"rb_t_m"_s));
    QPushButton *close = button(u"cb_2"_s)->innerButton();
    // Closes through cb_2's inner button even though a choice is unsaved. No box appears and
    // nothing is written.
    QTest::mouseClick(close, Qt::LeftButton, {}, close->rect().center());
    QTRY_VERIFY(!m_window->isVisible());
    QVERIFY(m_boxes->boxes().empty());
    QCOMPARE(rowCount(), 0);
}

void TestSettingsWindow::storedChoicesShown()
{
    std::map<QString, std::optional<QString>> values;
    const QStringList ones
        = { u"rb_t_m"_s, u"rb_5_m"_s, u"rb_z_m"_s, u"rb_t_w"_s, u"rb_5_w"_s, u"rb_z_w"_s };
    // Starts from "0" in every flag column and sets "1" only for the six names in ones.
    for (const QString &name : kRadios)
        values[columnOf(name)] = ones.contains(name) ? u"1"_s : u"0"_s;
    // Two "1" in one group (only possible from outside): they are applied
    // in the window's order, so the later one, rb_w_w, stays checked.
    values[u"xm_w_w"_s] = u"1"_s;
    QVERIFY2(insertRow(u"22"_s, values), qPrintable(m_db.lastError()));
    QVERIFY(open(u"w_xm_cz2"_s));
    // Expected result: every name in ones except rb_z_w, which lost its group to rb_w_w, plus
    // rb_w_w itself.
    for (const QString &name : kRadios)
        QCOMPARE(radio(name)->isChecked(),
            (ones.contains(name) && name != u"rb_z_w"_s) || name == u"rb_w_w"_s);
    // Loading a stored row leaves saving unavailable until the user clicks.
    QVERIFY(!button(u"cb_1"_s)->isAvailable());
    QVERIFY(m_boxes->boxes().empty());
}

void TestSettingsWindow::flagsOtherThanOneShowUnchecked_data()
{
    QTest::addColumn<std::optional<QString>>("stored");
    // Each row stores a value that is close to "1" but not equal to it, or is NULL.
    QTest::newRow("leading blank") << std::optional<QString>(u" 1"_s);
    QTest::newRow("trailing blank") << std::optional<QString>(u"1 "_s);
    QTest::newRow("empty") << std::optional<QString>(QString(u""_s));
    QTest::newRow("null") << std::optional<QString>();
    QTest::newRow("Y") << std::optional<QString>(u"Y"_s);
}

void TestSettingsWindow::flagsOtherThanOneShowUnchecked()
{
    QFETCH(std::optional<QString>, stored);
    std::map<QString, std::optional<QString>> values;
    for (const QString &name : kRadios)
        values[columnOf(name)] = u"0"_s;
    values[u"xm_y_w"_s] = u"1"_s;
    // xm_t_w is the wide column, where the blanks fit; the one-character
    // columns take the values that fit them.
    values[u"xm_t_w"_s] = stored;
    // Only NULL or values of at most one character go into the one-character column xm_z_m. The
    // empty string qualifies. For " 1", xm_z_m keeps its "0".
    if (!stored || stored->size() <= 1)
        values[u"xm_z_m"_s] = stored;
    QVERIFY2(insertRow(u"21"_s, values), qPrintable(m_db.lastError()));
    // The stored text comes back unchanged: the window, not the database,
    // decides that it is not "1".
    QCOMPARE(storedRow(u"21"_s).at(u"xm_t_w"_s), stored);
    QVERIFY(open(u"w_xm_cz1"_s));
    QVERIFY(!radio(u"rb_t_w"_s)->isChecked());
    QVERIFY(!radio(u"rb_z_m"_s)->isChecked());
    // rb_y_w, stored as exactly "1", is still checked, so only the other values are being refused.
    QVERIFY(radio(u"rb_y_w"_s)->isChecked());
    QVERIFY(!button(u"cb_1"_s)->isAvailable());
}

void TestSettingsWindow::changedChoicesUpdateOnlyThatYear()
{
    std::map<QString, std::optional<QString>> values;
    for (const QString &name : kRadios)
        values[columnOf(name)] = u"0"_s;
    // Both years start with the same row: only xm_t_m is "1".
    values[u"xm_t_m"_s] = u"1"_s;
    // The xm_58 columns hold values the window shows nowhere. They must survive the update
    // unchanged.
    values[u"xm_58_m"_s] = u"Q"_s;
    values[u"xm_58_w"_s] = u"R"_s;
    QVERIFY2(insertRow(u"21"_s, values), qPrintable(m_db.lastError()));
    QVERIFY2(insertRow(u"22"_s, values), qPrintable(m_db.lastError()));

    QVERIFY(open(u"w_xm_cz1"_s));
    QVERIFY(radio(u"rb_t_m"_s)->isChecked());
    // rb_1_m shares a group with rb_t_m, so clicking it unchecks rb_t_m.
    click(radio(u"rb_1_m"_s));
    QVERIFY(radio(u"rb_1_m"_s)->isChecked());
    QVERIFY(!radio(u"rb_t_m"_s)->isChecked());
    QVERIFY(button(u"cb_1"_s)->isAvailable());
    clickSave();
    QTRY_VERIFY(!button(u"cb_1"_s)->isAvailable());

    auto first = storedRow(u"21"_s);
    QCOMPARE(first.at(u"xm_t_m"_s), std::optional<QString>(u"0"_s));
    QCOMPARE(first.at(u"xm_1_m"_s), std::optional<QString>(u"1"_s));
    QCOMPARE(first.at(u"xm_5_w"_s), std::optional<QString>(u"0"_s));
    QCOMPARE(first.at(u"xm_58_m"_s), std::optional<QString>(u"Q"_s));
    QCOMPARE(first.at(u"xm_58_w"_s), std::optional<QString>(u"R"_s));
    // The year-22 row is left as it was inserted. The save touched year 21 only.
    const auto second = storedRow(u"22"_s);
    QCOMPARE(second.at(u"xm_t_m"_s), std::optional<QString>(u"1"_s));
    QCOMPARE(second.at(u"xm_1_m"_s), std::optional<QString>(u"0"_s));

    // Save, change again, save: still one row for the year.
    click(radio(u"rb_l_w"_s));
    clickSave();
    QTRY_VERIFY(!button(u"cb_1"_s)->isAvailable());
    // Still two rows, one per year: the second save of year 21 updated the row and did not insert
    // a new one.
    QCOMPARE(rowCount(), 2);
    first = storedRow(u"21"_s);
    QCOMPARE(first.at(u"xm_l_w"_s), std::optional<QString>(u"1"_s));
    QCOMPARE(first.at(u"xm_1_m"_s), std::optional<QString>(u"1"_s));
}

void TestSettingsWindow::clicksMakeSavingAvailable()
{
    std::map<QString, std::optional<QString>> values;
    for (const QString &name : kRadios)
        values[columnOf(name)] = u"0"_s;
    values[u"xm_5_m"_s] = u"1"_s;
    // The year already has a row, so saving starts unavailable after open.
    QVERIFY2(insertRow(u"23"_s, values), qPrintable(m_db.lastError()));
    QVERIFY(open(u"w_xm_cz3"_s));
    QVERIFY(!button(u"cb_1"_s)->isAvailable());
    // A click on the button that is already checked counts as well.
    click(radio(u"rb_5_m"_s));
    QVERIFY(radio(u"rb_5_m"_s)->isChecked());
    QVERIFY(button(u"cb_1"_s)->isAvailable());
    // Availability is checked both on the picture button and on its inner QPushButton.
    QVERIFY(button(u"cb_1"_s)->innerButton()->isEnabled());
    clickSave();
    QTRY_VERIFY(!button(u"cb_1"_s)->isAvailable());
    // After a save, a click in the other sex's frame makes it available again.
    click(radio(u"rb_8_w"_s));
    QVERIFY(button(u"cb_1"_s)->isAvailable());
    QVERIFY(m_boxes->boxes().empty());
}

void TestSettingsWindow::exclusiveGroups()
{
    QVERIFY(open(u"w_xm_cz1"_s));
    // rb_t_m and rb_l_m stay checked together, so they belong to different groups.
    click(radio(u"rb_t_m"_s));
    click(radio(u"rb_l_m"_s));
    click(radio(u"rb_z_w"_s));
    click(radio(u"rb_w_w"_s));
    QVERIFY(radio(u"rb_t_m"_s)->isChecked());
    // rb_1_m reaches into gb_2's rectangle but belongs to gb_1 only.
    click(radio(u"rb_1_m"_s));
    QVERIFY(radio(u"rb_1_m"_s)->isChecked());
    QVERIFY(!radio(u"rb_t_m"_s)->isChecked());
    QVERIFY(radio(u"rb_l_m"_s)->isChecked());
    QVERIFY(!radio(u"rb_5_m"_s)->isChecked());
    // rb_y_w clears both other buttons of its group.
    radio(u"rb_z_w"_s)->setChecked(true);
    click(radio(u"rb_y_w"_s));
    QVERIFY(radio(u"rb_y_w"_s)->isChecked());
    QVERIFY(!radio(u"rb_z_w"_s)->isChecked());
    QVERIFY(!radio(u"rb_w_w"_s)->isChecked());
    // Nothing else moved; the fixed items stay checked.
    QVERIFY(!radio(u"rb_t_w"_s)->isChecked());
    QVERIFY(!radio(u"rb_8_w"_s)->isChecked());
    for (const QString &name : settings::fixedItems())
        QVERIFY(radio(name)->isChecked());
    // A group once clicked cannot be emptied by clicking again.
    click(radio(u"rb_y_w"_s));
    QVERIFY(radio(u"rb_y_w"_s)->isChecked());
}

void TestSettingsWindow::refusedWriteReportedAndRetried()
{
    // A read-only xmsz makes the save's write fail.
    QVERIFY2(m_db.makeReadOnly(u"xmsz"_s), qPrintable(m_db.lastError()));
    QVERIFY(open(u"w_xm_cz2"_s));
    click(radio(u"rb_t_m"_s));
    clickSave();
    // Exactly one box with this title, text and icon.
    support::checkOneBoxExactly(*m_boxes, u"注意"_s, u"保存失败！"_s, Icon::Exclamation);
    // A failed save keeps saving available and the choices as the user left them, so the user can
    // retry.
    QVERIFY(button(u"cb_1"_s)->isAvailable());
    QVERIFY(radio(u"rb_t_m"_s)->isChecked());
    QCOMPARE(rowCount(), 0);

    // The user may try again once the database accepts the write.
    QVERIFY2(m_db.makeWritable(u"xmsz"_s), qPrintable(m_db.lastError()));
    clickSave();
    QTRY_VERIFY(!button(u"cb_1"_s)->isAvailable());
    // Still one box: the successful retry added none.
    QCOMPARE(m_boxes->boxes().size(), std::size_t(1));
    QCOMPARE(rowCount(), 1);
    QCOMPARE(storedRow(u"22"_s).at(u"xm_t_m"_s), std::optional<QString>(u"1"_s));
}

void TestSettingsWindow::refusedCommitReportedAndRetried()
{
    if (support::TestDatabase::backend() != support::TestDatabase::Backend::Postgres)
        QSKIP("a deferred constraint trigger refuses the commit; PostgreSQL only");
    // Every statement is accepted, the commit is refused.
    QVERIFY2(
        m_db.exec(u"CREATE TABLE commit_gate (open_ INTEGER)"_s), qPrintable(m_db.lastError()));
    // The function raises an exception unless commit_gate holds a row. The constraint trigger is
    // deferred, so it only runs at commit: the INSERT succeeds and the COMMIT is refused.
    QVERIFY2(m_db.exec(u"CREATE FUNCTION refuse_commit() RETURNS trigger LANGUAGE plpgsql AS $$ "
                       "BEGIN IF NOT EXISTS (SELECT 1 FROM commit_gate) THEN "
                       "RAISE EXCEPTION 'commit refused'; END IF; RETURN NULL; END $$"_s),
        qPrintable(m_db.lastError()));
    QVERIFY2(
        m_db.exec(u"CREATE CONSTRAINT TRIGGER xmsz_gate AFTER INSERT OR UPDATE ON xmsz "
                  "DEFERRABLE INITIALLY DEFERRED FOR EACH ROW EXECUTE FUNCTION refuse_commit()"_s),
        qPrintable(m_db.lastError()));

    QVERIFY(open(u"w_xm_cz1"_s));
    click(radio(u"rb_w_m"_s));
    clickSave();
    support::checkOneBoxExactly(*m_boxes, u"注意"_s, u"保存失败！"_s, Icon::Exclamation);
    QVERIFY(button(u"cb_1"_s)->isAvailable());
    QCOMPARE(rowCount(), 0);

    // Retried once the database lets the commit through: the new row is
    // inserted (not updated as if it had been stored).
    QVERIFY2(m_db.exec(u"INSERT INTO commit_gate VALUES (1)"_s), qPrintable(m_db.lastError()));
    clickSave();
    QTRY_VERIFY(!button(u"cb_1"_s)->isAvailable());
    QCOMPARE(m_boxes->boxes().size(), std::size_t(1));
    QCOMPARE(storedRow(u"21"_s).at(u"xm_w_m"_s), std::optional<QString>(u"1"_s));
}

void TestSettingsWindow::savesAfterTransactionEndedByDatabase()
{
    // A write that the database refuses by ending the whole transaction
    // itself (as SQLite does on an I/O error or a file that has become
    // read-only): the window's rollback then finds no transaction open.
    // On PostgreSQL the refused write leaves the transaction aborted.
    if (support::TestDatabase::backend() == support::TestDatabase::Backend::Sqlite) {
        for (const QString &event : { u"INSERT"_s, u"UPDATE"_s }) {
            // RAISE(ROLLBACK) in a SQLite trigger aborts the statement and rolls back the whole
            // transaction, for both INSERT and UPDATE.
            QVERIFY2(m_db.exec(u"CREATE TRIGGER gone_%1 BEFORE %1 ON xmsz BEGIN "
                               "SELECT RAISE(ROLLBACK, 'database is read-only'); END"_s.arg(event)),
                qPrintable(m_db.lastError()));
        }
    } else {
        QVERIFY2(m_db.makeReadOnly(u"xmsz"_s), qPrintable(m_db.lastError()));
    }
    QVERIFY(open(u"w_xm_cz1"_s));
    click(radio(u"rb_t_m"_s));
    clickSave();
    // No icon is passed here, so only the title and the text are checked.
    support::checkOneBoxExactly(*m_boxes, u"注意"_s, u"保存失败！"_s);
    QVERIFY(button(u"cb_1"_s)->isAvailable());
    QCOMPARE(rowCount(), 0);

    // Writable again: this save and every later one stores the row, shows
    // no failure and greys the save button.
    if (support::TestDatabase::backend() == support::TestDatabase::Backend::Sqlite) {
        for (const QString &event : { u"INSERT"_s, u"UPDATE"_s })
            QVERIFY2(m_db.exec(u"DROP TRIGGER gone_%1"_s.arg(event)), qPrintable(m_db.lastError()));
    } else {
        QVERIFY2(m_db.makeWritable(u"xmsz"_s), qPrintable(m_db.lastError()));
    }
    clickSave();
    QTRY_VERIFY(!button(u"cb_1"_s)->isAvailable());
    QCOMPARE(m_boxes->boxes().size(), std::size_t(1));
    QCOMPARE(rowCount(), 1);
    QCOMPARE(storedRow(u"21"_s).at(u"xm_t_m"_s), std::optional<QString>(u"1"_s));

    click(radio(u"rb_1_m"_s));
    QVERIFY(button(u"cb_1"_s)->isAvailable());
    clickSave();
    QTRY_VERIFY(!button(u"cb_1"_s)->isAvailable());
    QCOMPARE(m_boxes->boxes().size(), std::size_t(1));
    QCOMPARE(rowCount(), 1);
    // The second save after recovery updated the same row: xm_t_m went back to "0" and xm_1_m
    // became "1".
    QCOMPARE(storedRow(u"21"_s).at(u"xm_t_m"_s), std::optional<QString>(u"0"_s));
    QCOMPARE(storedRow(u"21"_s).at(u"xm_1_m"_s), std::optional<QString>(u"1"_s));

    // What was committed stays committed: a new connection reads it back.
    m_sqlca->disconnect();
    m_sqlca->connect();
    QVERIFY(open(u"w_xm_cz1"_s));
    QVERIFY(radio(u"rb_1_m"_s)->isChecked());
    QVERIFY(!radio(u"rb_t_m"_s)->isChecked());
}

void TestSettingsWindow::failedRetrievalReported_data()
{
    QTest::addColumn<QString>("cause");
    QTest::newRow("table missing") << u"missing"_s;
    QTest::newRow("table away while the year has a row") << u"away"_s;
    QTest::newRow("connection ended by the server") << u"ended"_s;
}

void TestSettingsWindow::failedRetrievalReported()
{
    QFETCH(QString, cause);
    if (cause == u"away"_s) {
        // The year's row exists, in a table without a key (as a school's own
        // table may be), which is away while the window reads.
        QVERIFY2(m_db.exec(u"DROP TABLE xmsz"_s), qPrintable(m_db.lastError()));
        QStringList columns { u"nj VARCHAR(2) NOT NULL"_s };
        for (const QString &name : kRadios + QStringList { u"rb_58_m"_s, u"rb_58_w"_s })
            columns << columnOf(name) + u" VARCHAR(1)"_s;
        QVERIFY2(m_db.exec(u"CREATE TABLE xmsz_away (%1)"_s.arg(columns.join(u", "_s))),
            qPrintable(m_db.lastError()));
        // Only nj and xm_t_m are set, so xm_1_m is NULL in this row.
        QVERIFY2(m_db.exec(u"INSERT INTO xmsz_away (nj, xm_t_m) VALUES ('21', '1')"_s),
            qPrintable(m_db.lastError()));
    } else if (cause == u"missing"_s) {
        QVERIFY2(m_db.exec(u"DROP TABLE xmsz"_s), qPrintable(m_db.lastError()));
    } else {
        if (support::TestDatabase::backend() != support::TestDatabase::Backend::Postgres)
            QSKIP("the server ends the program's connection; PostgreSQL only");
        // Ends every other backend on this database, which includes the program's connection but
        // not m_db's own. pg_terminate_backend waits up to 10000 ms for each to end.
        QVERIFY2(m_db.exec(u"SELECT pg_terminate_backend(pid, 10000) FROM pg_stat_activity "
                           "WHERE datname = current_database() AND pid <> pg_backend_pid()"_s),
            qPrintable(m_db.lastError()));
    }

    QVERIFY(open(u"w_xm_cz1"_s));
    // The box's text must equal the transaction's SQLErrText from the failed retrieval, shown with
    // the stop-sign icon.
    support::checkOneBoxExactly(*m_boxes, u"错误"_s, m_sqlca->SQLErrText, Icon::StopSign);
    // After a failed retrieval, saving is unavailable and no choice is checked.
    QVERIFY(!button(u"cb_1"_s)->isAvailable());
    for (const QString &name : kRadios)
        QVERIFY2(!radio(name)->isChecked(), qPrintable(name));

    // No new year was started: with the table back, a save adds no second
    // row for the year. A click still makes saving available; without a
    // row, saving fails and says so.
    if (cause == u"away"_s) {
        // Renaming restores xmsz with the year's original row in it, before the save is attempted.
        QVERIFY2(
            m_db.exec(u"ALTER TABLE xmsz_away RENAME TO xmsz"_s), qPrintable(m_db.lastError()));
    }
    click(radio(u"rb_1_m"_s));
    QVERIFY(button(u"cb_1"_s)->isAvailable());
    clickSave();
    // The second box is the save failure; the first is the retrieval error.
    QTRY_COMPARE(m_boxes->boxes().size(), std::size_t(2));
    QCOMPARE(m_boxes->boxes().back().text, u"保存失败！"_s);
    QVERIFY(button(u"cb_1"_s)->isAvailable());
    if (cause == u"away"_s) {
        // The existing row is unchanged and xm_1_m is still NULL, so the failed save neither added
        // nor altered a row.
        QCOMPARE(rowCount(), 1);
        QCOMPARE(storedRow(u"21"_s).at(u"xm_t_m"_s), std::optional<QString>(u"1"_s));
        QCOMPARE(storedRow(u"21"_s).at(u"xm_1_m"_s), std::optional<QString>());
    }
}

void TestSettingsWindow::escAndWindowCloseDoNotClose()
{
    QVERIFY(open(u"w_xm_cz1"_s));
    // Escape is sent both to the window and to a focused radio. The window must stay open either
    // way.
    QTest::keyClick(m_window.get(), Qt::Key_Escape);
    QTest::keyClick(radio(u"rb_t_m"_s), Qt::Key_Escape);
    QCoreApplication::processEvents();
    QVERIFY(m_window->isVisible());
    // close() returning false means the close request was refused.
    QVERIFY(!m_window->close());
    QCoreApplication::processEvents();
    QVERIFY(m_window->isVisible());
    QVERIFY(m_boxes->boxes().empty());
    // Only the close button closes it, also with unsaved choices.
    click(radio(u"rb_t_m"_s));
    QPushButton *close = button(u"cb_2"_s)->innerButton();
    QTest::mouseClick(close, Qt::LeftButton, {}, close->rect().center());
    QTRY_VERIFY(!m_window->isVisible());
    QVERIFY(m_boxes->boxes().empty());
    QCOMPARE(rowCount(), 0);
}

void TestSettingsWindow::registeredAndOpenedModally()
{
    // Registers the three classes in the process-wide registry. They are unregistered again at the
    // end so later tests start without them.
    settings::registerSettingsWindows(*m_sqlca);
    auto &registry = rt::WindowRegistry::instance();
    for (const QString &name : { u"w_xm_cz1"_s, u"w_xm_cz2"_s, u"w_xm_cz3"_s })
        QVERIFY(registry.contains(name));

    // Opened by name, modally: the call returns once cb_2 has closed it.
    QString seenTitle;
    bool seenAvailable = false;
    // A zero-delay timer fires inside the modal event loop of openModalByName. It records the
    // title and whether saving is available, then clicks cb_2 so the modal call can return.
    QTimer::singleShot(0, this, [&] {
        QWidget *modal = QApplication::activeModalWidget();
        QVERIFY(modal);
        seenTitle = modal->windowTitle();
        auto *save = modal->findChild<controls::pfc_picture_command_button *>(u"cb_1"_s);
        seenAvailable = save && save->isAvailable();
        auto *close = modal->findChild<controls::pfc_picture_command_button *>(u"cb_2"_s);
        QVERIFY(close);
        support::clickPictureButton(close);
    });
    QVERIFY(rt::windows::openModalByName(u"w_xm_cz2"_s, nullptr));
    QCOMPARE(seenTitle, u"初中二年级项目"_s);
    // A new year opened by name also makes saving available at once.
    QVERIFY(seenAvailable);
    // The window was closed without saving, so no row was written.
    QCOMPARE(rowCount(), 0);
    for (const QString &name : { u"w_xm_cz1"_s, u"w_xm_cz2"_s, u"w_xm_cz3"_s })
        registry.unregisterClass(name);
}

QTEST_MAIN(TestSettingsWindow)
#include "tst_settings_window.moc"
