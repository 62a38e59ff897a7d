// The calculator window of each school year as it opens: the year's row of
// xmsz or the set-up loop through the settings window until one is saved,
// its controls and layout, how it is opened, and its keys (Enter, Tab).
// Every scenario runs for each year's profile, on both ODBC drivers; the
// fixture (ScoreCalculatorFixture) holds the standard-table rows and the
// steps the user takes.
#include "shell/startpage/StartPage.h"
#include "shell/w_main1.h"
#include "support/ScoreCalculatorFixture.h"

using namespace Qt::StringLiterals;
using calculator::ScoreCalculatorWindow;
using support::MessageBoxRecorder;

// Qt Test cases for the score calculator window as each school year opens it. Every test inserts
// rows into xmsz and opens the window through the fixture, then looks up controls by object name
// with find. Settings visits go either to a registered stub, which runs a callback and is counted
// by settingsOpened, or to the real settings windows. Those real windows are driven by a timer
// that polls QApplication::activeModalWidget while the calculator's own modal run is blocking.
// Message boxes are collected in m_boxes, so an empty list proves no box was shown.
class TestCalculatorSetUp : public QObject, protected support::ScoreCalculatorFixture
{
    Q_OBJECT

private Q_SLOTS:
    // QtTest calls init before, and cleanup after, every data row of every test function, so each
    // row starts from a fresh fixture and a fresh database.
    void init() { initFixture(); }
    void cleanup() { cleanupFixture(); }

    void opensWithTheYearsRow_data() { addYearRows(); }
    void opensWithTheYearsRow();
    void controlsAndLayout_data() { addYearRows(); }
    void controlsAndLayout();
    // The hand-written data functions also begin with an int "year" column, like the rows
    // addYearRows supplies, even though the test bodies never fetch it.
    void enterWalksTheEnabledFields_data();
    void enterWalksTheEnabledFields();
    void setUpLoopUntilSaved_data() { addYearRows(); }
    void setUpLoopUntilSaved();
    void setUpLoopWithTheRealSettingsWindow_data() { addYearRows(); }
    void setUpLoopWithTheRealSettingsWindow();
    void failedRetrievalClosesTheWindow_data() { addYearRows(); }
    void failedRetrievalClosesTheWindow();
    void closeButtonOnly_data() { addYearRows(); }
    void closeButtonOnly();
    void registeredByClassName_data() { addYearRows(); }
    void registeredByClassName();
    void openedByMenuAndStartPage_data();
    void openedByMenuAndStartPage();
    void radioButtonsStayOutOfTheTabChain_data() { addYearRows(); }
    void radioButtonsStayOutOfTheTabChain();
    void enterOutsideAnEntryFieldPressesNoButton_data();
    void enterOutsideAnEntryFieldPressesNoButton();
    void unwrittenNumericFieldsShowNoText_data();
    void unwrittenNumericFieldsShowNoText();
    void firstClickAfterTheSettingsWindowCloses_data() { addYearRows(); }
    void firstClickAfterTheSettingsWindowCloses();
};

void TestCalculatorSetUp::opensWithTheYearsRow()
{
    // With no arguments this inserts the current year's own row, so the window opens without
    // entering the set-up loop.
    insertYearRow();
    // The other years' rows say "0" everywhere; they are not read.
    for (const calculator::YearProfile *other : calculator::yearProfiles()) {
        // Skipping m_profile keeps one row per year code, so a wrong lookup would pick up the
        // other years' all-"0" flags.
        if (other != m_profile)
            insertYearRow(u"0"_s, {}, false, other->yearCode);
    }
    m_window = openWindow();
    QVERIFY(m_window->isVisible());
    // No box at all means the set-up message was never shown, so the year's row was found at the
    // first retrieval.
    QVERIFY(m_boxes->boxes().empty());
    QCOMPARE(m_window->objectName(), m_profile->className);
    QCOMPARE(m_window->windowTitle(), year().title);
    QVERIFY(find<QRadioButton>(u"rb_sex_man"_s)->isChecked());
    // Boys with every flag "1": all rows but the sit-ups and the 800 m run.
    for (const QString &name : { u"em_t"_s, u"em_1"_s, u"em_5"_s, u"em_l"_s, u"em_z"_s, u"em_w"_s })
        QVERIFY2(find(name)->isEnabled(), qPrintable(name));
    // While the boys' radio button is checked, these girls-only fields must stay disabled even
    // though their flags are "1".
    for (const QString &name : { u"em_8"_s, u"em_y"_s, u"em_8_t"_s, u"em_y_t"_s })
        QVERIFY2(!find(name)->isEnabled(), qPrintable(name));
    QVERIFY(!find<QLabel>(u"st_yy"_s)->isEnabled());
    // Nothing written yet shows an empty text, not the field's "none".
    for (const QString &name : { u"em_s1"_s, u"em_s2"_s, u"em_f"_s, u"em_w"_s, u"em_s_t"_s,
             u"em_f_t"_s, u"em_t_t"_s, u"em_w_t"_s, u"em_xn_t"_s })
        QCOMPARE(find(name)->text(), QString());
    QCOMPARE(find<QLineEdit>(u"sle_dj"_s)->text(), QString());
    // Only the third year has the graduation fields; the other years do not create them at all, so
    // findChild returns null for them.
    if (m_year == 3) {
        for (const QString &name : { u"em_c1"_s, u"em_c2"_s, u"em_by_cj"_s })
            QCOMPARE(find(name)->text(), QString());
        QCOMPARE(graduationRating()->text(), QString());
    } else {
        QVERIFY(!m_window->findChild<QWidget *>(u"em_c1"_s));
        QVERIFY(!m_window->findChild<QWidget *>(u"em_by_cj"_s));
    }
    // This polls rather than checks once, because focus can reach the first field only after
    // queued events have run.
    QTRY_VERIFY(find(firstFocus())->hasFocus());
}

void TestCalculatorSetUp::controlsAndLayout()
{
    insertYearRow();
    m_window = openWindow();
    // The declared size is the outer size: the client area leaves room for
    // the borders and the title bar, and every visible control still fits.
    const QSize outer = rt::units::toPixels(m_profile->outerSize);
    // The client size must be strictly smaller than the declared outer size but lose less than 20
    // px of width. For example, an outer width of 600 px allows a client width of 581 to 599.
    QCOMPARE(m_window->size(), rt::style::clientSizeForOuter(m_profile->outerSize));
    QVERIFY(m_window->width() < outer.width());
    QVERIFY(m_window->height() < outer.height());
    QVERIFY(m_window->width() > outer.width() - 20);
    // Only direct children are checked against the window rectangle; controls nested in a group
    // box are covered by their parent's geometry.
    for (QWidget *child : m_window->findChildren<QWidget *>(Qt::FindDirectChildrenOnly)) {
        if (child->isVisible())
            QVERIFY2(m_window->rect().contains(child->geometry()), qPrintable(child->objectName()));
    }
    // Without the close button hint, the title bar offers no way to close the window, which
    // closeButtonOnly relies on.
    QVERIFY(!(m_window->windowFlags() & Qt::WindowCloseButtonHint));
    QVERIFY(m_window->isModal());
    QCOMPARE(find<QPushButton>(u"cb_2"_s)->text(), u"项目设置"_s);
    QCOMPARE(find<QPushButton>(u"cb_1"_s)->text(), u"关闭"_s);
    QCOMPARE(find<QGroupBox>(u"gb_6"_s)->title(), year().totalCaption);
    QCOMPARE(find<QGroupBox>(u"gb_3"_s)->title(), u"加分"_s);
    QCOMPARE(find<QLabel>(u"st_yy"_s)->text(), u"（次/1分钟）"_s);
    QCOMPARE(
        find<QCheckBox>(u"cbx_59"_s)->text(), u"无故缺勤超1/10或病、事假超1/3。（最高为５９分）"_s);
    // The masks differ: one decimal for a score field, two for em_s1.
    QCOMPARE(find(u"em_s_t"_s)->mask(), u"###,###.0"_s);
    QCOMPARE(find(u"em_s1"_s)->mask(), u"###,###.00"_s);
    // Every control stands where the year's table puts it.
    for (const rt::ControlDecl &decl : m_profile->controls) {
        QWidget *widget = m_window->findChild<QWidget *>(decl.name);
        QVERIFY2(widget, qPrintable(decl.name));
        QCOMPARE(widget->geometry(), rt::units::toPixels(decl.rect));
    }
    // A group box never covers the controls it frames.
    QCOMPARE(m_window->childAt(find(u"em_t"_s)->geometry().center()), find(u"em_t"_s));
    QCOMPARE(m_window->childAt(find<QRadioButton>(u"rb_sex_man"_s)->geometry().center()),
        find<QRadioButton>(u"rb_sex_man"_s));
    // ClickFocus lets the mouse focus the radio button but keeps Tab from reaching it;
    // radioButtonsStayOutOfTheTabChain checks the Tab side.
    QCOMPARE(find<QRadioButton>(u"rb_sex_man"_s)->focusPolicy(), Qt::ClickFocus);
    if (m_year == 3) {
        QCOMPARE(find<QGroupBox>(u"gb_2"_s)->title(), u"初一初二"_s);
        QCOMPARE(find<QGroupBox>(u"gb_1"_s)->title(), u"毕业成绩"_s);
        QCOMPARE(m_window->childAt(find(u"em_c1"_s)->geometry().center()), find(u"em_c1"_s));
        QCOMPARE(m_window->childAt(find(u"em_by_cj"_s)->geometry().center()), find(u"em_by_cj"_s));
        QCOMPARE(find(u"em_c1"_s)->mask(), u"###,###.0"_s);
        QCOMPARE(find(u"em_by_cj"_s)->font().pointSize(), 26);
        QCOMPARE(find(u"em_c2"_s)->font().pointSize(), 12);
        QVERIFY(find(u"em_c2"_s)->font().bold());
        QCOMPARE(
            find(u"em_by_cj"_s)->palette().color(QPalette::Text), colour(rt::colors::kDarkRed));
        QCOMPARE(
            graduationRating()->palette().color(QPalette::Base), colour(rt::colors::kFieldBlue));
    }
}

void TestCalculatorSetUp::enterWalksTheEnabledFields_data()
{
    QTest::addColumn<int>("year");
    QTest::addColumn<bool>("girls");
    QTest::addColumn<QStringList>("order");
    const QStringList boys { u"em_s2"_s, u"em_t"_s, u"em_1"_s, u"em_f"_s, u"em_5"_s, u"em_l"_s,
        u"em_z"_s, u"em_w"_s };
    const QStringList girls { u"em_s2"_s, u"em_t"_s, u"em_8"_s, u"em_f"_s, u"em_5"_s, u"em_l"_s,
        u"em_z"_s, u"em_y"_s, u"em_w"_s };
    // After the last field, em_w, Return moves on to one more stop: "项目设置" in years one and two,
    // the first bonus box in year three. That stop is appended as the final expected widget.
    for (int year = 1; year <= 3; ++year) {
        // After the grip index: "项目设置", which shares its tab order value;
        // in the third year the first bonus box.
        const QString after = year == 3 ? u"cbx_1"_s : u"cb_2"_s;
        QTest::addRow("year %d boys", year) << year << false << (boys + QStringList { after });
        QTest::addRow("year %d girls", year) << year << true << (girls + QStringList { after });
    }
}

void TestCalculatorSetUp::enterWalksTheEnabledFields()
{
    QFETCH(bool, girls);
    QFETCH(QStringList, order);
    insertYearRow();
    m_window = openWindow();
    // Checking the girls' radio button first swaps which fields are enabled, so Return must follow
    // the girls' order.
    if (girls)
        QTest::mouseClick(find<QRadioButton>(u"rb_sex_woman"_s), Qt::LeftButton);
    // The walk starts by clicking em_s1; each Return goes to whichever widget has focus, and
    // QTRY_COMPARE waits for focus to move to the next name.
    QTest::mouseClick(find(u"em_s1"_s), Qt::LeftButton);
    QTRY_VERIFY(find(u"em_s1"_s)->hasFocus());
    for (const QString &next : order) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
        QTRY_COMPARE(QApplication::focusWidget()->objectName(), next);
    }
}

void TestCalculatorSetUp::setUpLoopUntilSaved()
{
    // The first visit closes without saving; the second saves the row.
    registerSettings([this] {
        if (m_settingsOpened == 2)
            insertYearRow(u"1"_s, { { u"xm_t_m"_s, u"0"_s } }, true);
    });
    // The other years' rows do not count.
    for (const calculator::YearProfile *other : calculator::yearProfiles()) {
        if (other != m_profile)
            insertYearRow(u"1"_s, {}, false, other->yearCode);
    }
    m_window = openWindow();
    QTRY_VERIFY(m_window->isVisible());
    QCOMPARE(settingsOpened(), 2);
    // One set-up message per settings visit: two visits, two boxes, each titled "注意".
    QCOMPARE(m_boxes->boxes().size(), std::size_t(2));
    for (const auto &box : m_boxes->boxes()) {
        QCOMPARE(box.title, u"注意"_s);
        QCOMPARE(box.text, year().setupMessage);
    }
    // em_t is disabled because the row saved on the second visit has xm_t_m "0".
    QVERIFY(!find(u"em_t"_s)->isEnabled()); // the saved flags
    QVERIFY(find(u"em_1"_s)->isEnabled());
}

void TestCalculatorSetUp::setUpLoopWithTheRealSettingsWindow()
{
    // Registering the real settings windows makes the calculator open them instead of a stub.
    settings::registerSettingsWindows(m_sqlca);
    // Drives each settings window that comes up: the first is closed
    // without saving, the second saves the grip index for boys and closes.
    int visits = 0;
    QString wrongWindow;
    QTimer driver;
    driver.setInterval(20);
    const QString settings = m_profile->settingsWindow;
    // The timer fires every 20 ms, even inside the calculator's blocking modal loop. The "driven"
    // property marks a window already handled, so later ticks skip it and each settings window
    // counts as one visit. Windows whose names do not start with "w_xm" are ignored. A settings
    // window other than this year's is recorded in wrongWindow.
    connect(&driver, &QTimer::timeout, this, [&visits, &wrongWindow, settings] {
        QWidget *modal = QApplication::activeModalWidget();
        if (!modal || modal->property("driven").toBool()
            || !modal->objectName().startsWith(u"w_xm"))
            return;
        if (modal->objectName() != settings)
            wrongWindow = modal->objectName();
        modal->setProperty("driven", true);
        ++visits;
        auto button = [modal](const QString &name) {
            return modal->findChild<controls::pfc_picture_command_button *>(name)->innerButton();
        };
        // On the second visit, rb_w_m is clicked and then save; processEvents lets the save finish
        // before the close click that every visit gets.
        if (visits == 2) {
            QTest::mouseClick(modal->findChild<QRadioButton *>(u"rb_w_m"_s), Qt::LeftButton);
            QTest::mouseClick(button(u"cb_1"_s), Qt::LeftButton); // save
            QCoreApplication::processEvents();
        }
        QTest::mouseClick(button(u"cb_2"_s), Qt::LeftButton); // close
    });
    driver.start();
    m_window = openWindow();
    // Focus reaching the first field shows that the loop has ended and the calculator is up. On
    // failure, the message reports visits and boxes so far.
    QTRY_VERIFY2(m_window->focusWidget() == find(firstFocus()),
        qPrintable(u"visits %1, boxes %2"_s.arg(visits).arg(m_boxes->boxes().size())));
    // The timer stops before visits and wrongWindow are read, so no later tick can change them.
    driver.stop();
    QCOMPARE(wrongWindow, QString());
    QCOMPARE(visits, 2);
    QCOMPARE(m_boxes->boxes().size(), std::size_t(2));
    QCOMPARE(m_boxes->boxes().back().text, year().setupMessage);
    // em_w is enabled and em_z disabled, matching what the second visit's save wrote.
    QVERIFY(find(u"em_w"_s)->isEnabled());
    QVERIFY(!find(u"em_z"_s)->isEnabled());
    // The row was saved under this year's code.
    const auto rows = m_sqlca.select(u"select nj from xmsz"_s);
    QVERIFY(rows.has_value());
    QCOMPARE(rows->size(), std::size_t(1));
    QCOMPARE(rows->front().front().value_or(QString()), m_profile->yearCode);
}

void TestCalculatorSetUp::failedRetrievalClosesTheWindow()
{
    registerSettings({});
    m_schemaIntact = false;
    QVERIFY(m_db.exec(u"drop table xmsz"_s));
    // The window is built directly, not through openWindow, so the finished spy is attached before
    // show. The failed retrieval then finishes the window on its own, without any user action.
    m_window = std::make_unique<ScoreCalculatorWindow>(*m_profile, m_sqlca);
    QSignalSpy finished(m_window.get(), &QDialog::finished);
    m_window->show();
    QTRY_COMPARE(finished.count(), 1);
    QVERIFY(!m_window->isVisible());
    QCOMPARE(settingsOpened(), 0);
    // Exactly one box, titled "错误", carries the driver's error text from m_sqlca, and the settings
    // stub is never opened.
    support::checkOneBoxExactly(*m_boxes, u"错误"_s, m_sqlca.SQLErrText);
}

void TestCalculatorSetUp::closeButtonOnly()
{
    insertYearRow();
    m_window = openWindow();
    // Escape, which a QDialog normally treats as reject, leaves the window open; close() is
    // refused too and returns false. Only "关闭" finishes it.
    QTest::keyClick(find(u"em_s1"_s), Qt::Key_Escape);
    QVERIFY(m_window->isVisible());
    QVERIFY(!m_window->close());
    QVERIFY(m_window->isVisible());
    QSignalSpy finished(m_window.get(), &QDialog::finished);
    QTest::mouseClick(find<QPushButton>(u"cb_1"_s), Qt::LeftButton);
    QTRY_COMPARE(finished.count(), 1);
    QVERIFY(!m_window->isVisible());
}

void TestCalculatorSetUp::registeredByClassName()
{
    insertYearRow();
    // Registering adds this year's class name and also w_jsq_by's to the registry.
    calculator::registerCalculatorWindows(m_sqlca);
    auto &registry = rt::WindowRegistry::instance();
    QVERIFY(registry.contains(m_profile->className));
    QVERIFY(registry.contains(calculator::w_jsq_by::className()));
    std::unique_ptr<QWidget> window(registry.create(m_profile->className, nullptr));
    auto *calculatorWindow = qobject_cast<ScoreCalculatorWindow *>(window.get());
    QVERIFY(calculatorWindow);
    // Pointer equality shows that the registry hands the window the same profile object the
    // fixture uses for this year.
    QCOMPARE(&calculatorWindow->profile(), m_profile);
    QCOMPARE(window->objectName(), m_profile->className);
    QCOMPARE(window->windowTitle(), year().title);
}

void TestCalculatorSetUp::openedByMenuAndStartPage_data()
{
    QTest::addColumn<int>("year");
    QTest::addColumn<QString>("menuItem");
    QTest::addColumn<QString>("picture");
    QTest::addColumn<bool>("byMenu");
    // Index year - 1 pairs each year with its menu item and start-page picture, for example year 1
    // with m_1 and p_8.
    const QString items[] = { u"m_1"_s, u"m_2"_s, u"m_3"_s };
    const QString pictures[] = { u"p_8"_s, u"p_11"_s, u"p_13"_s };
    for (int year = 1; year <= 3; ++year) {
        for (bool byMenu : { true, false }) {
            QTest::addRow("year %d by the %s", year, byMenu ? "menu" : "start page")
                << year << items[year - 1] << pictures[year - 1] << byMenu;
        }
    }
}

void TestCalculatorSetUp::openedByMenuAndStartPage()
{
    QFETCH(QString, menuItem);
    QFETCH(QString, picture);
    QFETCH(bool, byMenu);
    insertYearRow();
    calculator::registerCalculatorWindows(m_sqlca);
    // Keeps the application from quitting when the calculator closes during the test.
    QApplication::setQuitOnLastWindowClosed(false);
    auto frame = std::make_unique<shell::w_main1>();
    frame->show();
    QVERIFY(QTest::qWaitForWindowExposed(frame.get()));

    // Seen from inside the window's own run: the year's calculator, modal,
    // with the frame as its parent; "关闭" ends the run.
    QString opened;
    bool modalOverFrame = false;
    QTimer poll;
    poll.setInterval(10);
    // The calculator runs modally, so the trigger or click below does not return until the window
    // closes. This poll fires inside that run. It waits until the window has a focus widget,
    // records what it sees, then clicks "关闭" so the run ends. Using frame as context drops the
    // connection when frame is destroyed.
    connect(&poll, &QTimer::timeout, frame.get(), [&] {
        auto *window = qobject_cast<ScoreCalculatorWindow *>(QApplication::activeModalWidget());
        if (!window || window->focusWidget() == nullptr)
            return;
        poll.stop();
        opened = window->objectName();
        modalOverFrame = window->isModal() && window->parentWidget() == frame.get();
        QTest::mouseClick(window->findChild<QPushButton *>(u"cb_1"_s), Qt::LeftButton);
    });
    poll.start();
    if (byMenu) {
        auto *item = frame->findChild<QAction *>(menuItem);
        QVERIFY(item);
        item->trigger();
    } else {
        shell::StartPage *page = frame->startPage();
        const QPoint centre = page->objectRect(picture).center();
        // The pointer is moved over the picture before the click, so the page sees it hovering
        // there first.
        QTest::mouseMove(page, centre);
        QTest::mouseClick(page, Qt::LeftButton, {}, centre);
    }
    QTRY_COMPARE(opened, m_profile->className);
    QVERIFY(modalOverFrame);
    // No "window does not exist" box, nor any other.
    QVERIFY(m_boxes->boxes().empty());
}

void TestCalculatorSetUp::radioButtonsStayOutOfTheTabChain()
{
    insertYearRow();
    m_window = openWindow();
    auto *woman = find<QRadioButton>(u"rb_sex_woman"_s);
    auto *man = find<QRadioButton>(u"rb_sex_man"_s);
    // Clicked (and so checked) once, then back: Tab must still pass both by.
    QTest::mouseClick(woman, Qt::LeftButton);
    QTest::mouseClick(man, Qt::LeftButton);
    QTest::mouseClick(woman, Qt::LeftButton);
    QVERIFY(woman->isChecked());
    QTest::mouseClick(find(u"em_s1"_s), Qt::LeftButton);
    QTRY_VERIFY(find(u"em_s1"_s)->hasFocus());
    // Twice round the whole chain, past "关闭".
    for (int i = 0; i < 60; ++i) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        QWidget *focus = QApplication::focusWidget();
        QVERIFY(focus);
        QVERIFY2(focus != woman && focus != man, qPrintable(focus->objectName()));
    }
}

void TestCalculatorSetUp::enterOutsideAnEntryFieldPressesNoButton_data()
{
    QTest::addColumn<int>("year");
    QTest::addColumn<QString>("control");
    for (int year = 1; year <= 3; ++year) {
        QTest::addRow("%d: rating field", year) << year << u"sle_dj"_s;
        QTest::addRow("%d: bonus box", year) << year << u"cbx_2"_s;
        QTest::addRow("%d: absence cap", year) << year << u"cbx_59"_s;
    }
    QTest::addRow("3: graduation rating") << 3 << u"sle_by_dj"_s;
}

void TestCalculatorSetUp::enterOutsideAnEntryFieldPressesNoButton()
{
    QFETCH(QString, control);
    insertYearRow();
    registerSettings({});
    m_window = openWindow();
    QWidget *widget = find<QWidget>(control);
    // Each control gets focus as if by Tab, then both Return and keypad Enter are sent. The 50 ms
    // wait lets any queued button click run. No settings visit means "项目设置" was not pressed; the
    // window still being visible means "关闭" was not pressed.
    widget->setFocus(Qt::TabFocusReason);
    QTRY_VERIFY(widget->hasFocus());
    QTest::keyClick(widget, Qt::Key_Return);
    QTest::keyClick(widget, Qt::Key_Enter);
    QTest::qWait(50);
    QCOMPARE(settingsOpened(), 0);
    QVERIFY(m_window->isVisible());
    QVERIFY(!find<QPushButton>(u"cb_2"_s)->autoDefault());
    QVERIFY(!find<QPushButton>(u"cb_1"_s)->autoDefault());
}

void TestCalculatorSetUp::unwrittenNumericFieldsShowNoText_data()
{
    QTest::addColumn<int>("year");
    // run50 is the 50 m score the year's table gives a boy for 9.2, the same in years one and two
    // and different in year three.
    QTest::addColumn<QString>("run50"); // a boy's 50 m run of 9.2
    QTest::newRow("year 1") << 1 << u"18.0"_s;
    QTest::newRow("year 2") << 2 << u"18.0"_s;
    QTest::newRow("year 3") << 3 << u"15.0"_s;
}

void TestCalculatorSetUp::unwrittenNumericFieldsShowNoText()
{
    QFETCH(QString, run50);
    insertYearRow();
    m_window = openWindow();
    QStringList numeric { u"em_s_t"_s, u"em_t_t"_s, u"em_1_t"_s, u"em_8_t"_s, u"em_f_t"_s,
        u"em_5_t"_s, u"em_l_t"_s, u"em_z_t"_s, u"em_y_t"_s, u"em_w_t"_s, u"em_xn_t"_s };
    if (m_year == 3)
        numeric << u"em_c1"_s << u"em_c2"_s << u"em_by_cj"_s;
    for (const QString &name : numeric)
        QCOMPARE(find(name)->text(), QString());
    // An unwritten score still counts as 0: one scored item makes the total.
    type(u"em_5"_s, u"9.2"_s);
    QCOMPARE(find(u"em_5_t"_s)->text(), run50);
    QCOMPARE(find(u"em_xn_t"_s)->text(), run50);
    QCOMPARE(find(u"em_t_t"_s)->text(), QString());
    if (m_year == 3)
        QCOMPARE(graduation(), u"7.0"_s);
}

void TestCalculatorSetUp::firstClickAfterTheSettingsWindowCloses()
{
    insertYearRow();
    settings::registerSettingsWindows(m_sqlca);
    m_window = openWindow();
    // "项目设置" opens the real settings window; it is closed with the mouse.
    bool closedSettings = false;
    QTimer driver;
    driver.setInterval(20);
    const QString settingsWindow = m_profile->settingsWindow;
    connect(&driver, &QTimer::timeout, this, [&closedSettings, settingsWindow] {
        QWidget *modal = QApplication::activeModalWidget();
        if (!modal || modal->objectName() != settingsWindow || closedSettings)
            return;
        closedSettings = true;
        QPushButton *close
            = modal->findChild<controls::pfc_picture_command_button *>(u"cb_2"_s)->innerButton();
        QTest::mouseClick(close, Qt::LeftButton, {}, close->rect().center());
    });
    driver.start();
    QPushButton *settings = find<QPushButton>(u"cb_2"_s);
    QTest::mouseClick(settings, Qt::LeftButton, {}, settings->rect().center());
    QTRY_VERIFY(closedSettings);
    // Waits until no modal window other than the calculator is active, then stops the driver
    // before the calculator's own close is clicked.
    QTRY_VERIFY(
        !QApplication::activeModalWidget() || QApplication::activeModalWidget() == m_window.get());
    driver.stop();

    // One click on "关闭" closes the calculator.
    QSignalSpy finished(m_window.get(), &QDialog::finished);
    QPushButton *close = find<QPushButton>(u"cb_1"_s);
    // A single click at the centre of "关闭" must finish the calculator; the first click after the
    // settings window closes must not be lost.
    QTest::mouseClick(close, Qt::LeftButton, {}, close->rect().center());
    QTRY_COMPARE(finished.count(), 1);
}

QTEST_MAIN(TestCalculatorSetUp)
#include "tst_calculator_setup.moc"
