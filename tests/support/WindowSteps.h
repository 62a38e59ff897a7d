#pragma once

// What the window tests do again and again, as the user does it: click a
// picture button, the second year's settings window saving that fails and
// then works, and the first year's calculator reading the height-weight
// standard that fails and then works. (The one box an action showed:
// checkOneBox, beside the recorder.)

#include "controls/my_maskedit.h"
#include "controls/pfc_picture_command_button.h"
#include "runtime/WindowRegistry.h"
#include "support/EventLoopStall.h"
#include "support/FieldTyping.h"
#include "support/FieldValue.h"
#include "support/MessageBoxRecorder.h"

#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>

namespace support {

// Opens the window registered as `className` in place of the one `window`
// holds, and shows it; the window, or null when the class is not known.
inline QWidget *openInPlace(QPointer<QWidget> &window, const QString &className)
{
    delete window.data();
    window = rt::WindowRegistry::instance().create(className, nullptr);
    if (window)
        window->show();
    return window.data();
}

// A click on the picture button's face, where the user clicks it.
inline void clickPictureButton(controls::pfc_picture_command_button *button)
{
    QVERIFY(button);
    QTest::mouseClick(
        button->innerButton(), Qt::LeftButton, {}, button->innerButton()->rect().center());
}

// The second year's settings window (w_xm_cz2) as a save fails and is then
// done again: the user chooses an item, "保存" fails with its box and stays
// available, and once the database answers the next "保存" stores it.
class SecondYearSave
{
public:
    SecondYearSave(QWidget *window, MessageBoxRecorder &boxes)
        : m_window(window)
        , m_boxes(boxes)
        , m_save(window->findChild<controls::pfc_picture_command_button *>(QStringLiteral("cb_1")))
    { }

    controls::pfc_picture_command_button *saveButton() const { return m_save; }

    // Clicks the choice `radioButton` (the sit-and-reach, rb_z_m, by default).
    void choose(const QString &radioButton = QStringLiteral("rb_z_m"))
    {
        auto *choice = m_window->findChild<QRadioButton *>(radioButton);
        QVERIFY(choice && m_save);
        QTest::mouseClick(choice, Qt::LeftButton, {}, QPoint(8, choice->height() / 2));
        QVERIFY(m_save->isAvailable());
    }

    // "保存" fails: one box 注意 / 保存失败！, and "保存" stays available.
    // `*stalledMs` is how long the window did not answer meanwhile.
    void fails(qint64 *stalledMs)
    {
        EventLoopStall stall;
        clickPictureButton(m_save);
        checkOneBox(m_boxes, QStringLiteral("注意"), QStringLiteral("保存失败！"));
        *stalledMs = stall.longestMs();
        QVERIFY(m_save->isAvailable());
    }

    // "保存" works: no box, and nothing is left to save.
    void works()
    {
        m_boxes.clear();
        clickPictureButton(m_save);
        QTRY_VERIFY2(!m_save->isAvailable(),
            qPrintable(
                m_boxes.boxes().empty() ? QStringLiteral("no box") : m_boxes.boxes().front().text));
        QVERIFY(m_boxes.boxes().empty());
    }

private:
    QWidget *m_window;
    MessageBoxRecorder &m_boxes;
    controls::pfc_picture_command_button *m_save;
};

// The first year's calculator (w_jsq_cz1) as its read of the height-weight
// standard fails and is then done again, on the standard row of 150 cm
// (35, 40, 50, 55 kg): the height typed, the weight's leave reads the
// standard and fails with its box, the score stays 0, and once the
// database answers the next leave of the weight field scores.
class HeightWeightRead
{
public:
    HeightWeightRead(QWidget *window, MessageBoxRecorder &boxes)
        : m_window(window)
        , m_boxes(boxes)
        , m_score(window->findChild<controls::my_maskedit *>(QStringLiteral("em_s_t")))
    { }

    // The height, 150: nothing is read yet, no box.
    void typeHeight()
    {
        QVERIFY(m_score);
        typeInto(m_window, QStringLiteral("em_s1"), QStringLiteral("150"));
        if (QTest::currentTestFailed())
            return;
        QVERIFY(m_boxes.boxes().empty());
    }

    // The weight, 45, whose read fails: one box 错误 whose text holds
    // `fragment`, and no score. `*stalledMs` is how long the window did not
    // answer meanwhile.
    void fails(const QString &fragment, qint64 *stalledMs)
    {
        EventLoopStall stall;
        typeInto(m_window, QStringLiteral("em_s2"), QStringLiteral("45"));
        if (QTest::currentTestFailed())
            return;
        checkOneBox(m_boxes, QStringLiteral("错误"), fragment);
        *stalledMs = stall.longestMs();
        if (QTest::currentTestFailed())
            return;
        QCOMPARE(fieldValue(m_score), 0.0f);
    }

    // The weight, 46, once the database answers: the score 15, no box.
    void works()
    {
        m_boxes.clear();
        typeInto(m_window, QStringLiteral("em_s2"), QStringLiteral("46"));
        if (QTest::currentTestFailed())
            return;
        QTRY_COMPARE(fieldValue(m_score), 15.0f);
        QVERIFY(m_boxes.boxes().empty());
    }

private:
    QWidget *m_window;
    MessageBoxRecorder &m_boxes;
    controls::my_maskedit *m_score;
};

} // namespace support
