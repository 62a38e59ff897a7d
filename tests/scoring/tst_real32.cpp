/*
 * Tests the scoring helpers for four-byte reals. parseReal32 reads a field text that may have
 * blanks around it, a sign, "," grouping of thousands and a "." decimal point, and returns the
 * nearest float or nullopt. readReal32 turns a rejected text into 0. truncateToInt drops the
 * fraction toward zero, clamps to the int limits and maps NaN to 0. A further test checks that a
 * decimal-comma C locale leaves parsing unchanged.
 */
#include "scoring/Real32.h"
#include "support/DecimalCommaLocale.h"

#include <QTest>

#include <bit>
#include <cmath>
#include <limits>
#include <optional>
#include <string>
#include <vector>

using namespace scoring;
using namespace Qt::StringLiterals;

class TestReal32 : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void parsesFieldTexts_data();
    void parsesFieldTexts();
    void rejectsTextsThatAreNoNumber_data();
    void rejectsTextsThatAreNoNumber();
    void readsMissingNumbersAsZero();
    void readsTheSameUnderADecimalCommaLocale();
    void truncatesTowardZero_data();
    void truncatesTowardZero();
};

void TestReal32::parsesFieldTexts_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<float>("expected");

    // Commas only group thousands here, so this reads as 3450.
    QTest::newRow("grouped with decimals") << u"3,450.00"_s << 3450.0f;
    QTest::newRow("two groups") << u"1,234,567.50"_s << 1234567.5f;
    QTest::newRow("the field's widest, grouped") << u"123,456.78"_s << 123456.78f;
    QTest::newRow("ungrouped") << u"3450"_s << 3450.0f;
    // 0.9 has no exact float, and the bit compare below requires exactly the float nearest the
    // decimal.
    QTest::newRow("0.9 is the float 0.899999976") << u"0.9"_s << 0.9f;
    QTest::newRow("2076.9") << u"2076.9"_s << 2076.9f;
    QTest::newRow("56.4") << u"56.4"_s << 56.4f;
    QTest::newRow("run time") << u"5.26"_s << 5.26f;
    QTest::newRow("negative reach") << u"-5.01"_s << -5.01f;
    QTest::newRow("negative, one decimal") << u"-2.5"_s << -2.5f;
    // A plus sign and surrounding blanks are accepted here, unlike in the desk calculator's
    // display reader.
    QTest::newRow("plus sign") << u"+3"_s << 3.0f;
    QTest::newRow("blanks around") << u"  12.5 "_s << 12.5f;
    QTest::newRow("no whole part") << u".5"_s << 0.5f;
    QTest::newRow("no decimals after point") << u"5."_s << 5.0f;
    QTest::newRow("zero") << u"0.00"_s << 0.0f;
}

void TestReal32::parsesFieldTexts()
{
    QFETCH(QString, text);
    QFETCH(float, expected);

    const std::optional<float> value = parseReal32(text.toStdString());
    QVERIFY(value.has_value());
    // Bit-identical: the nearest 4-byte real to the typed decimal.
    QCOMPARE(std::bit_cast<std::uint32_t>(*value), std::bit_cast<std::uint32_t>(expected));
}

void TestReal32::rejectsTextsThatAreNoNumber_data()
{
    QTest::addColumn<QString>("text");

    QTest::newRow("empty") << QString();
    QTest::newRow("blanks") << u"   "_s;
    QTest::newRow("initial text") << u"none"_s;
    // Exponents are rejected, so "1e3" is not 1000.
    QTest::newRow("exponent") << u"1e3"_s;
    QTest::newRow("infinity") << u"inf"_s;
    QTest::newRow("nan") << u"nan"_s;
    QTest::newRow("sign alone") << u"-"_s;
    QTest::newRow("point alone") << u"."_s;
    QTest::newRow("comma alone") << u","_s;
    // A comma must sit between digits of the whole part. Leading, trailing and doubled commas, and
    // a comma after the point, all fail.
    QTest::newRow("leading comma") << u",5"_s;
    QTest::newRow("trailing comma") << u"5,"_s;
    QTest::newRow("double comma") << u"1,,2"_s;
    QTest::newRow("comma in decimals") << u"1.2,3"_s;
    QTest::newRow("two points") << u"1.2.3"_s;
    QTest::newRow("trailing letters") << u"12abc"_s;
    // Trailing text after the digits fails the whole parse.
    QTest::newRow("decimal comma") << u"12,5 cm"_s;
}

void TestReal32::rejectsTextsThatAreNoNumber()
{
    QFETCH(QString, text);
    QCOMPARE(parseReal32(text.toStdString()), std::nullopt);
}

void TestReal32::readsMissingNumbersAsZero()
{
    // Both rejected texts give 0.0f, while a grouped text still reads normally.
    QCOMPARE(readReal32(""), 0.0f);
    QCOMPARE(readReal32("none"), 0.0f);
    QCOMPARE(readReal32("1,500.00"), 1500.0f);
}

void TestReal32::readsTheSameUnderADecimalCommaLocale()
{
    // The C library's locale, which the toolkit sets from the environment,
    // may have a decimal comma; the field's notation stays ".", with ","
    // grouping the thousands.
    const std::vector<std::string> texts { "3,450.00", "-2.5", "0.9", "12,5", "5," };
    std::vector<std::optional<float>> outside;
    for (const std::string &text : texts)
        outside.push_back(parseReal32(text));
    support::DecimalCommaLocale decimalComma;
    QVERIFY2(decimalComma.apply(), qPrintable(decimalComma.error()));
    std::vector<std::optional<float>> inside;
    for (const std::string &text : texts)
        inside.push_back(parseReal32(text));
    // Restored before the compares so that a failure cannot leave the comma locale active.
    decimalComma.restore();
    // Under the comma locale, the comma still groups thousands rather than marking decimals.
    QCOMPARE(inside.front(), std::optional<float>(3450.0f));
    for (std::size_t i = 0; i < texts.size(); ++i)
        QVERIFY2(inside[i] == outside[i], texts[i].c_str());
}

void TestReal32::truncatesTowardZero_data()
{
    QTest::addColumn<float>("value");
    QTest::addColumn<int>("expected");

    QTest::newRow("12.9") << 12.9f << 12;
    QTest::newRow("-12.9") << -12.9f << -12;
    QTest::newRow("24.5") << 24.5f << 24;
    QTest::newRow("just below one") << 0.99999f << 0;
    // 2147483520 is 2^31 − 128, the largest float below 2^31, and it fits an int exactly.
    QTest::newRow("largest float below 2^31") << 2147483520.0f << 2147483520;
    // 2^31 is one more than INT_MAX, so it clamps to INT_MAX; -3e9 and infinity clamp the same
    // way.
    QTest::newRow("2^31 saturates") << 2147483648.0f << std::numeric_limits<int>::max();
    QTest::newRow("-3e9 saturates") << -3e9f << std::numeric_limits<int>::min();
    QTest::newRow("infinity saturates")
        << std::numeric_limits<float>::infinity() << std::numeric_limits<int>::max();
    // NaN has no side to clamp to and gives 0.
    QTest::newRow("nan is zero") << std::numeric_limits<float>::quiet_NaN() << 0;
}

void TestReal32::truncatesTowardZero()
{
    QFETCH(float, value);
    QFETCH(int, expected);
    QCOMPARE(truncateToInt(value), expected);
}

QTEST_GUILESS_MAIN(TestReal32)
#include "tst_real32.moc"
