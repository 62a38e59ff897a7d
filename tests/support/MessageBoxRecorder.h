#pragma once

#include "runtime/MessageBoxService.h"

#include <QTest>

#include <optional>
#include <vector>

namespace support {

// Records every message box instead of showing it, for the length of its
// life: it answers each box at once and keeps what was shown, so that a
// handler that reports something can be driven without a human closing
// the box.
class MessageBoxRecorder
{
public:
    MessageBoxRecorder()
    {
        rt::MessageBoxService::setHandler(
            [this](const rt::MessageBoxService::Shown &box) { m_boxes.push_back(box); });
    }
    ~MessageBoxRecorder() { rt::MessageBoxService::setHandler({}); }
    MessageBoxRecorder(const MessageBoxRecorder &) = delete;
    MessageBoxRecorder &operator=(const MessageBoxRecorder &) = delete;

    const std::vector<rt::MessageBoxService::Shown> &boxes() const { return m_boxes; }
    void clear() { m_boxes.clear(); }

private:
    std::vector<rt::MessageBoxService::Shown> m_boxes;
};

// Exactly one box has been shown (waiting for it a while), with `title` and
// a text that is not empty and holds `fragment`.
inline void checkOneBox(
    const MessageBoxRecorder &boxes, const QString &title, const QString &fragment = {})
{
    QTRY_COMPARE(boxes.boxes().size(), std::size_t(1));
    const rt::MessageBoxService::Shown &box = boxes.boxes().front();
    QCOMPARE(box.title, title);
    QVERIFY(!box.text.trimmed().isEmpty());
    QVERIFY2(box.text.contains(fragment), qPrintable(box.text));
}

// The same, with the whole text `text`, and with `icon` where one is given.
inline void checkOneBoxExactly(const MessageBoxRecorder &boxes, const QString &title,
    const QString &text, std::optional<rt::MessageBoxService::Icon> icon = std::nullopt)
{
    checkOneBox(boxes, title);
    if (QTest::currentTestFailed())
        return;
    const rt::MessageBoxService::Shown &box = boxes.boxes().front();
    QCOMPARE(box.text, text);
    if (icon)
        QCOMPARE(box.icon, *icon);
}

} // namespace support
