/*
 * Tests controls::NumericMask on its own, without widgets. It checks how a mask string is split
 * into integer digits, decimals and grouping, how check grades partly typed input as Invalid,
 * Intermediate or Acceptable, and how format rewrites a text under the mask. The data rows cover
 * the edge inputs the field depends on: empty input, none and its prefixes, signs, a second point,
 * blanks and too many digits. One test switches the default locale to show that the notation does
 * not follow it.
 */
#include "controls/NumericMask.h"

#include <QLocale>
#include <QTest>

using namespace Qt::StringLiterals;

class TestNumericMask : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void parsesMask();
    void check_data();
    void check();
    void formatIgnoresSystemLocale();
    void format_data();
    void format();
};

void TestNumericMask::parsesMask()
{
    // The # before the point count as integer digits, six here, and the comma is not counted. The
    // 0s after the point count as decimals, and the comma makes the mask grouped.
    const controls::NumericMask two(u"###,###.00"_s);
    QCOMPARE(two.integerDigits(), 6);
    QCOMPARE(two.decimals(), 2);
    QVERIFY(two.grouped());
    const controls::NumericMask one(u"###,###.0"_s);
    QCOMPARE(one.integerDigits(), 6);
    QCOMPARE(one.decimals(), 1);
    const controls::NumericMask whole(u"####"_s);
    QCOMPARE(whole.integerDigits(), 4);
    QCOMPARE(whole.decimals(), 0);
    QVERIFY(!whole.grouped());
}

void TestNumericMask::check_data()
{
    QTest::addColumn<QString>("mask");
    QTest::addColumn<QString>("input");
    QTest::addColumn<int>("expected");
    const int invalid = int(controls::NumericMask::Check::Invalid);
    const int partial = int(controls::NumericMask::Check::Intermediate);
    const int ok = int(controls::NumericMask::Check::Acceptable);
    const QString m2 = u"###,###.00"_s;
    const QString m1 = u"###,###.0"_s;
    // Empty input, non and a lone minus are Intermediate, because further typing can still make
    // them acceptable.
    QTest::newRow("empty") << m2 << QString() << partial;
    QTest::newRow("none") << m2 << u"none"_s << ok;
    QTest::newRow("prefix of none") << m2 << u"non"_s << partial;
    QTest::newRow("digits") << m2 << u"123"_s << ok;
    QTest::newRow("six digits") << m2 << u"123456"_s << ok;
    QTest::newRow("seven digits") << m2 << u"1234567"_s << invalid;
    QTest::newRow("grouped six") << m2 << u"123,456.78"_s << ok;
    QTest::newRow("two decimals") << m2 << u"1.25"_s << ok;
    QTest::newRow("three decimals") << m2 << u"1.255"_s << invalid;
    QTest::newRow("second point") << m2 << u"1.2.3"_s << invalid;
    QTest::newRow("letter") << m2 << u"12a"_s << invalid;
    QTest::newRow("letters only") << m2 << u"abc"_s << invalid;
    QTest::newRow("leading minus") << m2 << u"-2.5"_s << ok;
    QTest::newRow("minus alone") << m2 << u"-"_s << partial;
    QTest::newRow("inner minus") << m2 << u"2-5"_s << invalid;
    // Only a leading minus is a sign. Plus is refused outright.
    QTest::newRow("plus") << m2 << u"+2"_s << invalid;
    QTest::newRow("blank") << m2 << u"1 2"_s << invalid;
    QTest::newRow("point first") << m2 << u".5"_s << ok;
    QTest::newRow("comma after point") << m2 << u"1.2,"_s << invalid;
    QTest::newRow("one decimal mask: one") << m1 << u"12.5"_s << ok;
    QTest::newRow("one decimal mask: two") << m1 << u"12.55"_s << invalid;
    QTest::newRow("whole mask: point") << u"####"_s << u"1."_s << invalid;
}

void TestNumericMask::check()
{
    QFETCH(QString, mask);
    QFETCH(QString, input);
    QFETCH(int, expected);
    QCOMPARE(int(controls::NumericMask(mask).check(input)), expected);
}

void TestNumericMask::formatIgnoresSystemLocale()
{
    // In German the comma is the decimal separator; the field's notation is fixed.
    const QLocale saved;
    QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
    const QString shown = controls::NumericMask(u"###,###.00"_s).format(1234.5);
    const bool number = controls::NumericMask::isNumber(u"3,450.00"_s);
    QLocale::setDefault(saved);
    QCOMPARE(shown, u"1,234.50"_s);
    QVERIFY(number);
}

void TestNumericMask::format_data()
{
    QTest::addColumn<QString>("mask");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("expected");
    const QString m2 = u"###,###.00"_s;
    QTest::newRow("thousands") << m2 << u"3450"_s << u"3,450.00"_s;
    QTest::newRow("already shown") << m2 << u"3,450.00"_s << u"3,450.00"_s;
    QTest::newRow("small") << m2 << u"5"_s << u"5.00"_s;
    QTest::newRow("six digits") << m2 << u"123456.7"_s << u"123,456.70"_s;
    QTest::newRow("negative") << m2 << u"-2.5"_s << u"-2.50"_s;
    QTest::newRow("negative thousands") << m2 << u"-1234"_s << u"-1,234.00"_s;
    QTest::newRow("zero") << m2 << u"0"_s << u"0.00"_s;
    // Minus zero formats as 0.00, with no sign kept.
    QTest::newRow("minus zero") << m2 << u"-0"_s << u"0.00"_s;
    QTest::newRow("none kept") << m2 << u"none"_s << u"none"_s;
    QTest::newRow("empty kept") << m2 << QString() << QString();
    QTest::newRow("one decimal") << u"###,###.0"_s << u"85"_s << u"85.0"_s;
    // Extra decimals are rounded to the mask's one place, so 85.26 becomes 85.3. When typing, the
    // extra digit is refused instead.
    QTest::newRow("one decimal rounds") << u"###,###.0"_s << u"85.26"_s << u"85.3"_s;
}

void TestNumericMask::format()
{
    QFETCH(QString, mask);
    QFETCH(QString, text);
    QFETCH(QString, expected);
    QCOMPARE(controls::NumericMask(mask).format(text), expected);
}

QTEST_GUILESS_MAIN(TestNumericMask)
#include "tst_numeric_mask.moc"
