/*
 * Drives the numeric entry field controls::my_maskedit through real keyboard, mouse and focus
 * events and checks five things: how it looks at first, how Return and keypad Enter move on like
 * Tab, how entering a field selects its whole text so that typing replaces it, which keys the mask
 * refuses, and how leaving or setText reformats the value. Each test gets a fresh, shown and
 * active ThreeFields window from init, with the focus in its first field, and cleanup deletes that
 * window. Some tests build their own field or window instead. The window's event filter records
 * each time the first field loses focus, so tests can check that this leave happened before the
 * next field took focus or before modified was emitted.
 */
#include "controls/my_maskedit.h"
#include "runtime/LayoutUnits.h"
#include "runtime/SystemColors.h"
#include "scoring/Real32.h"
#include "support/FieldValue.h"

#include <QSignalSpy>
#include <QTest>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace {

// A little window of three fields that counts how often the first one is
// left and remembers the text it had when it was left.
class ThreeFields : public QWidget
{
    Q_OBJECT

public:
    // Three fields named em_1 to em_3 are added to a vertical layout, so their Tab order follows
    // the order of creation.
    ThreeFields()
    {
        auto *layout = new QVBoxLayout(this);
        for (int i = 0; i < 3; ++i) {
            auto *field = new controls::my_maskedit(this);
            field->setObjectName(u"em_%1"_s.arg(i + 1));
            layout->addWidget(field);
            fields[i] = field;
        }
        // Only the first field is watched, so focusOuts and textWhenLeft describe em_1 alone.
        fields[0]->installEventFilter(this);
    }

    // These are non-owning pointers. Each field is owned by this window through the parent given
    // at construction, and the array stays null until the constructor fills it.
    controls::my_maskedit *fields[3] = {};
    int focusOuts = 0;
    // Qt runs an installed event filter before the watched widget's own handler, so this holds the
    // text as typed, before the field's leave handling reformats it.
    QString textWhenLeft;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        // The event is passed on through the base class, so the field's own focus-out handling
        // still runs after it is counted.
        if (watched == fields[0] && event->type() == QEvent::FocusOut) {
            ++focusOuts;
            textWhenLeft = fields[0]->text();
        }
        return QWidget::eventFilter(watched, event);
    }
};

// The result is true only when there is a selection that starts at 0 and equals the full text. An
// empty field has no selected text, so it gives false.
bool wholeTextSelected(const QLineEdit *field)
{
    return field->hasSelectedText() && field->selectedText() == field->text()
        && field->selectionStart() == 0;
}

} // namespace

class TestMaskedEdit : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void init();
    void cleanup();

    void initialLook();
    void enterMovesOnLikeTab_data();
    void enterMovesOnLikeTab();
    void enterDoesNotReachTheWindow();
    void tabSelectsWholeText();
    void clickSelectsWholeText();
    void typingReplacesValue();
    void badInputRefused_data();
    void badInputRefused();
    void minusCanBeTyped();
    void leavingFormats();
    void setTextFormats();
    void oneDecimalMask();
    void leavingKeepsTheTypedValue_data();
    void leavingKeepsTheTypedValue();
    void everyValueShownWhole_data();
    void everyValueShownWhole();
    void modifiedOnlyAfterAnEdit();
    void modifiedWhenChangedAndLeft_data();
    void modifiedWhenChangedAndLeft();
    void notModifiedWithoutAChange_data();
    void notModifiedWithoutAChange();
    void modifiedOncePerChange();
    void anotherWindowIsNoLeave();

private:
    // init replaces this for every test, and cleanup deletes it. Deleting the window also frees
    // its three child fields.
    ThreeFields *m_window = nullptr;
};

void TestMaskedEdit::init()
{
    m_window = new ThreeFields;
    m_window->show();
    m_window->activateWindow();
    // Activation and focus arrive through the window system and the event loop. Waiting here makes
    // every test start with the first field focused and focusOuts at 0.
    QVERIFY(QTest::qWaitForWindowActive(m_window));
    m_window->fields[0]->setFocus(Qt::OtherFocusReason);
    QTRY_VERIFY(m_window->fields[0]->hasFocus());
}

void TestMaskedEdit::cleanup()
{
    delete m_window;
    m_window = nullptr;
}

void TestMaskedEdit::initialLook()
{
    // This field has no parent and is never shown, so only the defaults of a new field are
    // checked.
    controls::my_maskedit field;
    QCOMPARE(field.text(), u"none"_s);
    QCOMPARE(field.mask(), u"###,###.00"_s);
    QCOMPARE(field.palette().color(QPalette::Base), rt::colors::fromCode(rt::colors::kFieldBlue));
    QVERIFY(field.hasFrame());
    QCOMPARE(field.font().pointSize(), 9);
    // The initial text none is read as 0.
    QCOMPARE(support::fieldValue(&field), 0.0f);
}

void TestMaskedEdit::enterMovesOnLikeTab_data()
{
    QTest::addColumn<int>("key");
    QTest::newRow("Tab") << int(Qt::Key_Tab);
    QTest::newRow("Return") << int(Qt::Key_Return);
    QTest::newRow("keypad Enter") << int(Qt::Key_Enter);
}

void TestMaskedEdit::enterMovesOnLikeTab()
{
    // The rows pass the key as an int, and it is cast back to Qt::Key, so Tab, Return and keypad
    // Enter go through the same checks.
    QFETCH(int, key);
    controls::my_maskedit *first = m_window->fields[0];
    QTest::keyClicks(first, u"3450"_s);
    QTest::keyClick(first, Qt::Key(key));
    QVERIFY(m_window->fields[1]->hasFocus());
    // Exactly one leave of the first field is expected for the single key press.
    QCOMPARE(m_window->focusOuts, 1);
    // The leave handling sees the value that was typed.
    QCOMPARE(scoring::readReal32(m_window->textWhenLeft.toStdString()), 3450.0f);
    // Under ###,###.00, 3450 gains a thousands separator and two decimals, which gives 3,450.00.
    QCOMPARE(first->text(), u"3,450.00"_s);
    // The field entered by the key has its whole text selected, ready to be typed over.
    QVERIFY(wholeTextSelected(m_window->fields[1]));
}

void TestMaskedEdit::enterDoesNotReachTheWindow()
{
    controls::my_maskedit *first = m_window->fields[0];
    QSignalSpy returnPressed(first, &QLineEdit::returnPressed);
    // The event is built by hand and sent directly, so its accepted flag can be read afterwards.
    // An accepted key event does not propagate to the parent widgets.
    QKeyEvent enter(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
    QApplication::sendEvent(first, &enter);
    QVERIFY(enter.isAccepted());
    // The field handles Return itself: it emits no returnPressed and still moves the focus on.
    QCOMPARE(returnPressed.count(), 0);
    QVERIFY(m_window->fields[1]->hasFocus());
}

void TestMaskedEdit::tabSelectsWholeText()
{
    // setText applies the default two-decimal mask, so the text that Tab selects is 12.50.
    m_window->fields[1]->setText(u"12.5"_s);
    QTest::keyClick(m_window->fields[0], Qt::Key_Tab);
    QVERIFY(m_window->fields[1]->hasFocus());
    QCOMPARE(m_window->fields[1]->selectedText(), u"12.50"_s);
    // Shift+Tab back: the first field's text is selected as a whole too.
    QTest::keyClick(m_window->fields[1], Qt::Key_Backtab, Qt::ShiftModifier);
    QVERIFY(m_window->fields[0]->hasFocus());
    QVERIFY(wholeTextSelected(m_window->fields[0]));
}

void TestMaskedEdit::clickSelectsWholeText()
{
    controls::my_maskedit *third = m_window->fields[2];
    third->setText(u"123.45"_s);
    // A click in the middle of the text would place the cursor there.
    QTest::mouseClick(third, Qt::LeftButton, {}, QPoint(third->width() / 3, third->height() / 2));
    QTRY_VERIFY(third->hasFocus());
    QVERIFY(wholeTextSelected(third));
    // Clicking the third field is one leave of the first field.
    QCOMPARE(m_window->focusOuts, 1);
    // A second click in a field that already has the focus places the cursor.
    QTest::mouseClick(third, Qt::LeftButton, {}, QPoint(third->width() / 3, third->height() / 2));
    // The whole text is selected only by the click that brings the focus in.
    QVERIFY(!third->hasSelectedText());
}

void TestMaskedEdit::typingReplacesValue()
{
    // 987 is set from code. Tabbing in selects all of it, so typing 5 replaces the value instead
    // of inserting into it.
    m_window->fields[1]->setText(u"987"_s);
    QTest::keyClick(m_window->fields[0], Qt::Key_Tab);
    QTest::keyClicks(m_window->fields[1], u"5"_s);
    QCOMPARE(m_window->fields[1]->text(), u"5"_s);
    // "none" is replaced as a whole as well.
    QTest::keyClick(m_window->fields[1], Qt::Key_Tab);
    QVERIFY(m_window->fields[2]->hasFocus());
    QTest::keyClicks(m_window->fields[2], u"1.5"_s);
    QCOMPARE(m_window->fields[2]->text(), u"1.5"_s);
}

void TestMaskedEdit::badInputRefused_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("shown");
    // Each row pairs the keys typed with the text that remains. Refused keys are dropped one at a
    // time and the rest stay. For example, with 1.234 the third decimal is refused under .00,
    // which leaves 1.23, and with 1234567 the seventh digit goes past the six # before the point.
    QTest::newRow("letters") << u"1a2b"_s << u"12"_s;
    QTest::newRow("second point") << u"1.2.3"_s << u"1.23"_s;
    QTest::newRow("third decimal") << u"1.234"_s << u"1.23"_s;
    QTest::newRow("seventh digit") << u"1234567"_s << u"123456"_s;
    QTest::newRow("minus inside") << u"12-3"_s << u"123"_s;
    QTest::newRow("plus") << u"+5"_s << u"5"_s;
    QTest::newRow("blank") << u"4 5"_s << u"45"_s;
}

void TestMaskedEdit::badInputRefused()
{
    QFETCH(QString, typed);
    QFETCH(QString, shown);
    controls::my_maskedit *first = m_window->fields[0];
    QTest::keyClicks(first, typed);
    QCOMPARE(first->text(), shown);
}

void TestMaskedEdit::minusCanBeTyped()
{
    controls::my_maskedit *first = m_window->fields[0];
    // A leading minus is accepted. Two Backspaces then remove the 5 and the point, which leaves
    // -2.
    QTest::keyClicks(first, u"-2.5"_s);
    QCOMPARE(first->text(), u"-2.5"_s);
    QCOMPARE(support::fieldValue(first), -2.5f);
    QTest::keyClick(first, Qt::Key_Backspace);
    QTest::keyClick(first, Qt::Key_Backspace);
    QCOMPARE(first->text(), u"-2"_s);
}

void TestMaskedEdit::leavingFormats()
{
    controls::my_maskedit *first = m_window->fields[0];
    // 123456.7 fills all six integer places. On leaving it is grouped and padded to 123,456.70,
    // and it still reads as 123456.7.
    QTest::keyClicks(first, u"123456.7"_s);
    QTest::keyClick(first, Qt::Key_Tab);
    QCOMPARE(first->text(), u"123,456.70"_s);
    QCOMPARE(support::fieldValue(first), 123456.7f);
    // Leaving an emptied field leaves it empty, read as 0.
    QTest::keyClick(m_window->fields[1], Qt::Key_Backspace);
    QCOMPARE(m_window->fields[1]->text(), QString());
    QTest::keyClick(m_window->fields[1], Qt::Key_Tab);
    // Leaving an empty field neither formats it to 0.00 nor brings back none.
    QCOMPARE(m_window->fields[1]->text(), QString());
    QCOMPARE(support::fieldValue(m_window->fields[1]), 0.0f);
}

void TestMaskedEdit::setTextFormats()
{
    controls::my_maskedit field;
    // Without focus, setText alone applies the mask. none passes through unchanged, and an empty
    // text reads as 0.
    field.setText(u"3450"_s);
    QCOMPARE(field.text(), u"3,450.00"_s);
    QCOMPARE(support::fieldValue(&field), 3450.0f);
    field.setText(u"none"_s);
    QCOMPARE(field.text(), u"none"_s);
    field.setText(QString());
    QCOMPARE(support::fieldValue(&field), 0.0f);
}

void TestMaskedEdit::oneDecimalMask()
{
    controls::my_maskedit *first = m_window->fields[0];
    // Under one decimal the second decimal digit of 85.25 is refused as it is typed. Return then
    // leaves 85.2 as it is, since it already fits the mask.
    first->setMask(u"###,###.0"_s);
    QTest::keyClicks(first, u"85.25"_s);
    QCOMPARE(first->text(), u"85.2"_s);
    QTest::keyClick(first, Qt::Key_Return);
    QCOMPARE(first->text(), u"85.2"_s);
    first->setText(u"1234"_s);
    // Formatting 1234 under the one-decimal mask gives 1,234.0.
    QCOMPARE(first->text(), u"1,234.0"_s);
}

void TestMaskedEdit::leavingKeepsTheTypedValue_data()
{
    // What a text reads as is the reading's rule (tst_real32); here only
    // texts that the user can type into the field.
    QTest::addColumn<QString>("typed");
    QTest::newRow("grouped") << u"3,450.00"_s;
    QTest::newRow("emptied") << QString();
    QTest::newRow("left as it was") << u"none"_s;
    QTest::newRow("negative") << u"-2.5"_s;
    QTest::newRow("no whole part") << u".5"_s;
    QTest::newRow("the widest") << u"999999.99"_s;
}

void TestMaskedEdit::leavingKeepsTheTypedValue()
{
    QFETCH(QString, typed);
    // Typed by the user, not set from code: the field holds what was typed.
    controls::my_maskedit *first = m_window->fields[0];
    // The empty row clears the initial none with one Backspace. The none row types nothing, so the
    // field keeps its starting text. The other rows type over it.
    if (typed.isEmpty())
        QTest::keyClick(first, Qt::Key_Backspace);
    else if (typed != u"none"_s)
        QTest::keyClicks(first, typed);
    QCOMPARE(first->text(), typed);
    // Left, it shows the value under the mask, and the program reads from
    // it the value that was typed.
    QTest::keyClick(first, Qt::Key_Tab);
    QVERIFY(m_window->fields[1]->hasFocus());
    // The expected value comes from readReal32 of the raw typed text, not from a fixed number.
    // This means that whatever the mask shows after leaving must still read as the same float.
    QCOMPARE(support::fieldValue(first), scoring::readReal32(typed.toStdString()));
}

void TestMaskedEdit::everyValueShownWhole_data()
{
    QTest::addColumn<QSize>("units");
    QTest::addColumn<QString>("mask");
    QTest::addColumn<int>("pointSize");
    QTest::addColumn<QString>("value");
    // The calculators' entry fields (251 x 80), score fields (210 x 80) and
    // the graduation inputs (219 x 96, 12 pt bold).
    const QSize entry(251, 80), score(210, 80), input(219, 96);
    QTest::newRow("vital capacity") << entry << u"###,###.00"_s << 0 << u"2300"_s;
    QTest::newRow("widest entry") << entry << u"###,###.00"_s << 0 << u"999999.99"_s;
    QTest::newRow("negative entry") << entry << u"###,###.00"_s << 0 << u"-99999.99"_s;
    QTest::newRow("widest score") << score << u"###,###.0"_s << 0 << u"999999.9"_s;
    QTest::newRow("graduation input") << input << u"###,###.0"_s << 12 << u"999999.9"_s;
    QTest::newRow("short value") << entry << u"###,###.00"_s << 0 << u"7.5"_s;
}

void TestMaskedEdit::everyValueShownWhole()
{
    QFETCH(QSize, units);
    QFETCH(QString, mask);
    QFETCH(int, pointSize);
    QFETCH(QString, value);
    QWidget window;
    auto *field = new controls::my_maskedit(&window);
    field->setMask(mask);
    // A nonzero size stands for the graduation inputs, which use a bold font at that size.
    if (pointSize > 0) {
        QFont font = field->font();
        font.setPointSize(pointSize);
        font.setBold(true);
        field->setFont(font);
    }
    field->setGeometry(QRect(QPoint(10, 10), rt::units::toPixels(units)));
    // The font is taken before show and setText, so the final check can tell whether the field
    // shrank its font to fit the value.
    const QFont declared = field->font();
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    field->setText(value);

    // Without scrolling, the cursor at the end stands one text width right
    // of the cursor at the start, inside the field.
    field->setCursorPosition(0);
    const QRect start = field->inputMethodQuery(Qt::ImCursorRectangle).toRect();
    field->setCursorPosition(int(field->text().size()));
    const QRect end = field->inputMethodQuery(Qt::ImCursorRectangle).toRect();
    const int width = field->fontMetrics().horizontalAdvance(field->text());
    QVERIFY2(end.x() - start.x() >= width - 1,
        qPrintable(
            u"%1: %2 of %3 px shown"_s.arg(field->text()).arg(end.x() - start.x()).arg(width)));
    // Both cursor centres must also lie within the field's width, so neither end of the text is
    // clipped.
    QVERIFY(start.center().x() >= 0);
    QVERIFY(end.center().x() <= field->width());
    // A value that fits keeps the declared size.
    if (value == u"7.5"_s)
        QCOMPARE(field->font(), declared);
    else
        QVERIFY(field->font().pointSizeF() <= declared.pointSizeF());
}

void TestMaskedEdit::modifiedOnlyAfterAnEdit()
{
    controls::my_maskedit *first = m_window->fields[0];
    QSignalSpy modified(first, &controls::my_maskedit::modified);
    // Three steps are made that are not changes: leaving untouched, leaving after setText, and
    // typing without leaving. Only typing 63.8 and then pressing Return emits modified.
    QTest::keyClick(first, Qt::Key_Tab);
    QCOMPARE(modified.count(), 0); // left without a change
    first->setFocus(Qt::OtherFocusReason);
    first->setText(u"12"_s);
    QTest::keyClick(first, Qt::Key_Tab);
    QCOMPARE(modified.count(), 0); // changed by code only
    first->setFocus(Qt::OtherFocusReason);
    // The focus set by code arrives through the event loop, so the test waits before typing.
    QTRY_VERIFY(first->hasFocus());
    QTest::keyClicks(first, u"63.8"_s);
    QCOMPARE(modified.count(), 0); // not yet left
    QTest::keyClick(first, Qt::Key_Return);
    QCOMPARE(modified.count(), 1);
    QCOMPARE(first->text(), u"63.80"_s);
}

void TestMaskedEdit::modifiedWhenChangedAndLeft_data()
{
    QTest::addColumn<QString>("how");
    QTest::newRow("Tab") << u"tab"_s;
    QTest::newRow("Enter") << u"enter"_s;
    QTest::newRow("click elsewhere") << u"click"_s;
    QTest::newRow("focus moved by code") << u"code"_s;
}

void TestMaskedEdit::modifiedWhenChangedAndLeft()
{
    QFETCH(QString, how);
    controls::my_maskedit *first = m_window->fields[0];
    // It starts at -1 so that a slot that never ran can be told apart from one that ran before any
    // leave.
    int leavesBefore = -1;
    QString textWhenModified;
    // The window is the context object, so this connection is dropped when cleanup deletes the
    // window. The lambda records the state at the moment modified is emitted.
    connect(first, &controls::my_maskedit::modified, m_window, [&] {
        leavesBefore = m_window->focusOuts;
        textWhenModified = first->text();
    });
    QSignalSpy modified(first, &controls::my_maskedit::modified);

    QTest::keyClicks(first, u"80"_s);
    QCOMPARE(modified.count(), 0); // typing alone is no change yet
    if (how == u"tab"_s) {
        QTest::keyClick(first, Qt::Key_Tab);
    } else if (how == u"enter"_s) {
        QTest::keyClick(first, Qt::Key_Return);
    } else if (how == u"click"_s) {
        // The click goes to the third field, past the second, so that the leave is made by mouse
        // alone.
        QTest::mouseClick(m_window->fields[2], Qt::LeftButton);
    } else {
        m_window->fields[1]->setFocus(Qt::OtherFocusReason);
    }
    // Focus moved by a click or by setFocus may only land after the event loop runs, so the test
    // waits for it.
    QTRY_VERIFY(!first->hasFocus());
    QCOMPARE(modified.count(), 1);
    // After the field's leave handling, with the text as the mask shows it.
    QCOMPARE(leavesBefore, 1);
    QCOMPARE(textWhenModified, u"80.00"_s);
}

void TestMaskedEdit::notModifiedWithoutAChange_data()
{
    QTest::addColumn<QString>("initial");
    QTest::addColumn<QString>("typed");
    QTest::newRow("nothing typed") << u"12.5"_s << QString();
    QTest::newRow("the same value typed again") << u"80"_s << u"80"_s;
    QTest::newRow("the same value in other digits") << u"80"_s << u"80.0"_s;
    QTest::newRow("typed and typed back") << u"7"_s << u"9\b7"_s;
}

void TestMaskedEdit::notModifiedWithoutAChange()
{
    QFETCH(QString, initial);
    QFETCH(QString, typed);
    controls::my_maskedit *first = m_window->fields[0];
    QSignalSpy modified(first, &controls::my_maskedit::modified);
    // A text set from code is no change of the user's.
    first->setText(initial);
    first->selectAll();
    for (const QChar key : typed) {
        if (key == u'<')
            QTest::keyClick(first, Qt::Key_Backspace);
        else
            QTest::keyClicks(first, QString(key));
    }
    // Leaving must not emit modified when the value ends where it started, whether nothing was
    // typed or the same number was typed in other digits, such as 80.0 for 80.
    QTest::keyClick(first, Qt::Key_Tab);
    QVERIFY(m_window->fields[1]->hasFocus());
    QCOMPARE(modified.count(), 0);
}

void TestMaskedEdit::modifiedOncePerChange()
{
    controls::my_maskedit *first = m_window->fields[0];
    QSignalSpy modified(first, &controls::my_maskedit::modified);
    QTest::keyClicks(first, u"60"_s);
    QTest::keyClick(first, Qt::Key_Tab);
    // One typed change followed by one leave gives one emission.
    QCOMPARE(modified.count(), 1);
    // Back into the field and out again without a change: nothing.
    QTest::keyClick(m_window->fields[1], Qt::Key_Backtab, Qt::ShiftModifier);
    QVERIFY(first->hasFocus());
    QTest::keyClick(first, Qt::Key_Tab);
    QCOMPARE(modified.count(), 1);
    // A new value: once more.
    QTest::keyClick(m_window->fields[1], Qt::Key_Backtab, Qt::ShiftModifier);
    QTest::keyClicks(first, u"61"_s);
    QTest::keyClick(first, Qt::Key_Return);
    QCOMPARE(modified.count(), 2);
    // Emptied by the user: a change too.
    QTest::keyClick(m_window->fields[1], Qt::Key_Backtab, Qt::ShiftModifier);
    // Shift+Tab back into the field selects its whole text, so a single Backspace empties it.
    QTest::keyClick(first, Qt::Key_Backspace);
    QTest::keyClick(first, Qt::Key_Tab);
    QCOMPARE(first->text(), QString());
    QCOMPARE(modified.count(), 3);
}

void TestMaskedEdit::anotherWindowIsNoLeave()
{
    controls::my_maskedit *first = m_window->fields[0];
    QSignalSpy modified(first, &controls::my_maskedit::modified);
    QTest::keyClicks(first, u"75"_s);

    // Activating another top-level window takes the focus away from this window. The field does
    // not treat that as leaving, so nothing is emitted.
    QWidget other;
    other.show();
    other.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&other));
    QCOMPARE(modified.count(), 0);

    m_window->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(m_window));
    // The first field gets its focus back when its window is activated again. Only the Tab after
    // that emits the single modified for 75.
    QTRY_VERIFY(first->hasFocus());
    QCOMPARE(modified.count(), 0);
    QTest::keyClick(first, Qt::Key_Tab);
    QCOMPARE(modified.count(), 1);
}

QTEST_MAIN(TestMaskedEdit)
#include "tst_masked_edit.moc"
