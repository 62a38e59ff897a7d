/*
 * Drives the start page inside a shown shell::w_main1 with synthetic mouse events and checks which
 * picture is raised, lowered or flat, what a click opens and what the page's tags hold. Each test
 * starts from a fresh frame built in init. By then OpenLog is emptied and recording dialogs are
 * registered for every class from modalWindowClasses, and the pointer rests on empty page area at
 * (2,2). cleanup deletes the frame and unregisters those classes. Hover is observed through the
 * frame's focusPicture and the page's border. Clicks are observed through OpenLog,
 * MessageBoxRecorder and whyNotOpenedModallyOver. Targets are located by centreOf from the page's
 * object rectangles, so the tests follow the layout rather than fixed pixels.
 */
#include "runtime/LayoutUnits.h"
#include "shell/startpage/StartPageDefinition.h"
#include "shell/w_main1.h"
#include "support/MessageBoxRecorder.h"
#include "support/RecordingWindows.h"

#include <QTest>

using support::modalWindowClasses;
using support::OpenLog;
using support::registerRecordingDialog;
using support::whyNotOpenedModallyOver;

using namespace Qt::StringLiterals;
using shell::startpage::kBorderLowered;
using shell::startpage::kBorderNone;
using shell::startpage::kBorderRaised;
using shell::startpage::kPageHeight;
using shell::startpage::kPageWidth;

// The start page inside a real frame: hover and click by object position.
class TestStartPage : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void init();
    void cleanup();

    void drawsTheDefinedObjects();
    void hoverRaisesPictureUnderPointer_data();
    void hoverRaisesPictureUnderPointer();
    void movingStraightOntoAnotherPicture();
    void hiddenObjectsTakeNoPart_data();
    void hiddenObjectsTakeNoPart();
    void clickOpensWindowModally_data();
    void clickOpensWindowModally();
    void clickAgainOpensAgain();
    void clickOnUnregisteredClassShowsMessage();
    void clickOffRaisedPictureDoesNothing_data();
    void clickOffRaisedPictureDoesNothing();
    void tagsOfPageObjects_data();
    void tagsOfPageObjects();

private:
    QPoint centreOf(const QString &name) const;
    void moveTo(const QString &name);

    QPointer<shell::w_main1> m_frame;
    shell::StartPage *m_page = nullptr;
};

void TestStartPage::initTestCase()
{
    // Keeps the application alive when a frame is deleted or a recording dialog closes between
    // tests; otherwise closing the last window could end the event loop later tests still need.
    QApplication::setQuitOnLastWindowClosed(false);
}

void TestStartPage::init()
{
    // Cleared per test so that counts such as the two opens expected in clickAgainOpensAgain
    // include only this test's clicks.
    OpenLog::records().clear();
    // Registered before the frame exists so every picture click opens a recording dialog;
    // clickOnUnregisteredClassShowsMessage removes one of them to reach the message box instead.
    for (const QString &name : modalWindowClasses())
        registerRecordingDialog(name);
    m_frame = new shell::w_main1;
    m_frame->show();
    // Mouse events and grab() are only meaningful once the frame is really exposed.
    QVERIFY(QTest::qWaitForWindowExposed(m_frame));
    m_page = m_frame->startPage();
    QVERIFY(m_page->isVisible());
    // Start from empty page area, nothing raised.
    QTest::mouseMove(m_page, QPoint(2, 2));
    QCOMPARE(m_frame->focusPicture(), QString());
}

void TestStartPage::cleanup()
{
    // m_frame is a QPointer, so it reads null if the frame was already destroyed, and deleting
    // null does nothing.
    delete m_frame;
    for (const QString &name : modalWindowClasses())
        rt::WindowRegistry::instance().unregisterClass(name);
}

QPoint TestStartPage::centreOf(const QString &name) const
{
    // Hidden objects still report their rectangle, which hiddenObjectsTakeNoPart relies on to aim
    // at their centre; the assert only fires in debug builds.
    const QRect rect = m_page->objectRect(name);
    Q_ASSERT(!rect.isEmpty());
    return rect.center();
}

void TestStartPage::moveTo(const QString &name)
{
    QTest::mouseMove(m_page, centreOf(name));
}

void TestStartPage::drawsTheDefinedObjects()
{
    QCOMPARE(m_page->objectName(), u"dw_main"_s);
    // kPageWidth and kPageHeight are layout units, so the widget size is compared after conversion
    // to pixels.
    QCOMPARE(m_page->size(), rt::units::toPixels(QSize(kPageWidth, kPageHeight)));
    // Pictures are 411 x 392 units, about 91 x 98 pixels.
    QCOMPARE(m_page->objectRect(u"p_1"_s), rt::units::rect(238, 60, 411, 392));
    // p_18 is the downward arrow, narrow and tall at 137 x 324 units.
    QCOMPARE(m_page->objectRect(u"p_18"_s), rt::units::rect(2807, 728, 137, 324));

    const QImage image = m_page->grab().toImage();
    // Inside p_8 the picture is drawn (the screen's blue), and an arrow's
    // green fills the middle of p_7.
    const QPoint arrowCentre = centreOf(u"p_7"_s);
    // grab() returns device pixels, so logical points are scaled: at ratio 2 a centre of (100, 80)
    // reads the pixel at (200, 160).
    const QColor arrowColour = image.pixelColor(arrowCentre * image.devicePixelRatio());
    QCOMPARE(arrowColour, QColor(0, 255, 128));
    // Samples a fifth of the way into p_8 from its top-left corner, e.g. (x + 18, y + 19) for a 91
    // x 98 pixel rectangle, where the screen is drawn.
    const QRect computer = m_page->objectRect(u"p_8"_s);
    const QColor screen = image.pixelColor(
        (computer.topLeft() + QPoint(computer.width() / 5, computer.height() / 5))
        * image.devicePixelRatio());
    // Loose bounds tolerate scaling and smoothing of the picture; on failure the sampled colour's
    // name is printed.
    QVERIFY2(screen.blue() > 120 && screen.red() < 120, qPrintable(screen.name()));
}

void TestStartPage::hoverRaisesPictureUnderPointer_data()
{
    QTest::addColumn<QString>("object");
    QTest::addColumn<QString>("raised");

    // Each clickable picture is expected to raise itself when hovered.
    for (const QString &picture :
        { u"p_1"_s, u"p_8"_s, u"p_10"_s, u"p_6"_s, u"p_11"_s, u"p_12"_s, u"p_13"_s })
        QTest::newRow(qPrintable(picture)) << picture << picture;
    // Captions, the title and the arrows are never raised.
    QTest::newRow("caption") << u"t_5"_s << QString();
    QTest::newRow("title") << u"t_12"_s << QString();
    QTest::newRow("arrow right") << u"p_7"_s << QString();
    QTest::newRow("arrow down") << u"p_18"_s << QString();
}

void TestStartPage::hoverRaisesPictureUnderPointer()
{
    QFETCH(QString, object);
    QFETCH(QString, raised);

    moveTo(object);
    // Confirms the centre hits this object and not a neighbour, so the hover result belongs to it.
    QCOMPARE(m_page->objectAt(centreOf(object)), object);
    QCOMPARE(m_frame->focusPicture(), raised);
    // Objects that are not raised keep no border at all.
    QCOMPARE(m_page->border(object), raised.isEmpty() ? kBorderNone : kBorderRaised);

    // Moving within the object changes nothing.
    QTest::mouseMove(m_page, centreOf(object) + QPoint(3, 2));
    QCOMPARE(m_frame->focusPicture(), raised);

    // Empty page area lowers it again.
    QTest::mouseMove(m_page, QPoint(2, 2));
    QCOMPARE(m_frame->focusPicture(), QString());
    QCOMPARE(m_page->border(object), kBorderNone);
}

void TestStartPage::movingStraightOntoAnotherPicture()
{
    // No stop on empty area between the moves, so the page itself must lower p_1 when the pointer
    // lands straight on p_8.
    moveTo(u"p_1"_s);
    QCOMPARE(m_page->border(u"p_1"_s), kBorderRaised);
    moveTo(u"p_8"_s);
    QCOMPARE(m_page->border(u"p_1"_s), kBorderNone);
    QCOMPARE(m_page->border(u"p_8"_s), kBorderRaised);
    QCOMPARE(m_frame->focusPicture(), u"p_8"_s);

    // From a picture onto its caption: lowered, nothing raised.
    moveTo(u"t_5"_s);
    QCOMPARE(m_page->border(u"p_8"_s), kBorderNone);
    QCOMPARE(m_frame->focusPicture(), QString());
}

void TestStartPage::hiddenObjectsTakeNoPart_data()
{
    QTest::addColumn<QString>("hidden");
    QTest::newRow("p_14 (upper right)") << u"p_14"_s;
    QTest::newRow("p_9 (exe tag)") << u"p_9"_s;
    QTest::newRow("p_3 (exe tag)") << u"p_3"_s;
    QTest::newRow("p_4") << u"p_4"_s;
    QTest::newRow("t_11") << u"t_11"_s;
}

void TestStartPage::hiddenObjectsTakeNoPart()
{
    QFETCH(QString, hidden);
    support::MessageBoxRecorder boxes;

    // The hidden object's tag is there, but its area is empty page area.
    const QPoint centre = centreOf(hidden);
    // A hidden object's area is reported as empty page area, not as the object.
    QCOMPARE(m_page->objectAt(centre), QString());
    QTest::mouseMove(m_page, centre);
    QCOMPARE(m_frame->focusPicture(), QString());
    // The click on that area must neither open a window nor show a box.
    QTest::mouseClick(m_page, Qt::LeftButton, {}, centre);
    QCOMPARE(m_page->border(hidden), kBorderNone);
    QVERIFY(boxes.boxes().empty());
    QVERIFY(OpenLog::records().empty());
}

void TestStartPage::clickOpensWindowModally_data()
{
    QTest::addColumn<QString>("picture");
    QTest::addColumn<QString>("className");
    // Rows are named by window captions; each picture opens the class beside it.
    QTest::newRow("初一项目设置") << u"p_1"_s << u"w_xm_cz1"_s;
    QTest::newRow("初一成绩计算") << u"p_8"_s << u"w_jsq_cz1"_s;
    QTest::newRow("初二项目设置") << u"p_10"_s << u"w_xm_cz2"_s;
    QTest::newRow("毕业成绩计算") << u"p_6"_s << u"w_jsq_by"_s;
    QTest::newRow("初二成绩计算") << u"p_11"_s << u"w_jsq_cz2"_s;
    QTest::newRow("初三项目设置") << u"p_12"_s << u"w_xm_cz3"_s;
    QTest::newRow("初三成绩计算") << u"p_13"_s << u"w_jsq_cz3"_s;
}

void TestStartPage::clickOpensWindowModally()
{
    QFETCH(QString, picture);
    QFETCH(QString, className);
    support::MessageBoxRecorder boxes;

    moveTo(picture);
    // The pointer must be moved first, because a click only acts on the raised picture (see
    // clickOffRaisedPictureDoesNothing).
    QTest::mouseClick(m_page, Qt::LeftButton, {}, centreOf(picture));

    // The click returns only after the modal window has closed.
    const QString mismatch = whyNotOpenedModallyOver(className, m_frame);
    QVERIFY2(mismatch.isEmpty(), qPrintable(mismatch));
    QVERIFY(boxes.boxes().empty());

    // Still pressed and still recorded after the window has closed.
    QCOMPARE(m_page->border(picture), kBorderLowered);
    QCOMPARE(m_frame->focusPicture(), picture);
    // Small moves inside the picture keep it lowered; only empty page area resets the border.
    QTest::mouseMove(m_page, centreOf(picture) + QPoint(2, 1));
    QCOMPARE(m_page->border(picture), kBorderLowered);
    QTest::mouseMove(m_page, QPoint(2, 2));
    QCOMPARE(m_page->border(picture), kBorderNone);
}

void TestStartPage::clickAgainOpensAgain()
{
    moveTo(u"p_6"_s);
    QTest::mouseClick(m_page, Qt::LeftButton, {}, centreOf(u"p_6"_s));
    // The second click is offset by (1, 1) yet still inside p_6, and since each modal returns
    // before the next click, both opens are logged.
    QTest::mouseClick(m_page, Qt::LeftButton, {}, centreOf(u"p_6"_s) + QPoint(1, 1));
    QCOMPARE(OpenLog::records().size(), size_t(2));
    QCOMPARE(OpenLog::records().back().className, u"w_jsq_by"_s);
}

void TestStartPage::clickOnUnregisteredClassShowsMessage()
{
    // Removes a class that init registered; cleanup unregisters it again along with the others.
    rt::WindowRegistry::instance().unregisterClass(u"w_jsq_cz2"_s);
    support::MessageBoxRecorder boxes;

    moveTo(u"p_11"_s);
    QCOMPARE(m_page->border(u"p_11"_s), kBorderRaised);
    QTest::mouseClick(m_page, Qt::LeftButton, {}, centreOf(u"p_11"_s));

    // Checks the title, the text and the stop-sign icon of the single box shown.
    support::checkOneBoxExactly(boxes, u"TavrinKelvaro（初中） "_s,
        u"对不起, 您指定起动的窗口不存在, 请与系统管理员联系修改"_s,
        rt::MessageBoxService::Icon::StopSign);
    QVERIFY(OpenLog::records().empty());
    // The picture stays pressed even though nothing could be opened.
    QCOMPARE(m_page->border(u"p_11"_s), kBorderLowered);
}

void TestStartPage::clickOffRaisedPictureDoesNothing_data()
{
    QTest::addColumn<QString>("object");
    QTest::newRow("caption") << u"t_1"_s;
    QTest::newRow("title") << u"t_12"_s;
    QTest::newRow("arrow") << u"p_16"_s;
}

void TestStartPage::clickOffRaisedPictureDoesNothing()
{
    QFETCH(QString, object);
    support::MessageBoxRecorder boxes;

    // p_1 is raised, then the click lands elsewhere without any move to that place.
    moveTo(u"p_1"_s);
    // A click whose object is not the raised picture does nothing, not
    // even lower the picture.
    QTest::mouseClick(m_page, Qt::LeftButton, {}, centreOf(object));
    QCOMPARE(m_page->border(u"p_1"_s), kBorderRaised);
    QCOMPARE(m_page->border(object), kBorderNone);

    // Moved there first, the picture is lowered and the click still does nothing.
    moveTo(object);
    QTest::mouseClick(m_page, Qt::LeftButton, {}, centreOf(object));
    QTest::mouseMove(m_page, QPoint(2, 2));
    // A click on empty page area is also ignored.
    QTest::mouseClick(m_page, Qt::LeftButton, {}, QPoint(2, 2));
    QVERIFY(OpenLog::records().empty());
    QVERIFY(boxes.boxes().empty());
    QCOMPARE(m_page->border(object), kBorderNone);
    QCOMPARE(m_page->border(u"p_1"_s), kBorderNone);
}

void TestStartPage::tagsOfPageObjects_data()
{
    QTest::addColumn<QString>("object");
    QTest::addColumn<QString>("key");
    QTest::addColumn<QString>("defaultValue");
    QTest::addColumn<QString>("expected");
    QTest::newRow("p_1 run") << u"p_1"_s << u"Run"_s << QString() << u"w_xm_cz1"_s;
    // Both the object name and the key are matched regardless of case: "P_13" with "run" finds
    // p_13's Run tag.
    QTest::newRow("upper-case name") << u"P_13"_s << u"run"_s << QString() << u"w_jsq_cz3"_s;
    // Hidden pictures still carry tags that can be read.
    QTest::newRow("hidden exe picture") << u"p_9"_s << u"OpenType"_s << u"Window"_s << u"Exe"_s;
    QTest::newRow("hidden command line")
        << u"p_3"_s << u"Run"_s << QString() << u"NotePad.exe ReadMe.txt"_s;
    QTest::newRow("hidden open sheet") << u"p_4"_s << u"OpenSheet"_s << u"True"_s << u"False"_s;
    // The default comes back unchanged when the object has no tag or does not exist.
    QTest::newRow("arrow has no tag") << u"p_7"_s << u"Run"_s << u"dflt"_s << u"dflt"_s;
    QTest::newRow("caption has no tag") << u"t_1"_s << u"Run"_s << u"dflt"_s << u"dflt"_s;
    QTest::newRow("no such object") << u"p_99"_s << u"Run"_s << u"dflt"_s << u"dflt"_s;
}

void TestStartPage::tagsOfPageObjects()
{
    QFETCH(QString, object);
    QFETCH(QString, key);
    QFETCH(QString, defaultValue);
    QFETCH(QString, expected);
    // Tags are read through the frame, not the page.
    QCOMPARE(m_frame->of_gettagstring(object, key, defaultValue), expected);
}

QTEST_MAIN(TestStartPage)
#include "tst_start_page.moc"
