/*
 * Reads a mask string once, in the constructor, into three settings: the number of integer digits,
 * the number of decimals and whether thousands are grouped. check() uses them to judge text as it
 * is typed, one character at a time. format() uses them to produce the shown text. Both readers of
 * the text first strip blanks and commas with plain().
 */
#include "controls/NumericMask.h"

using namespace Qt::StringLiterals;

namespace controls {

namespace {

// The text without thousands separators and surrounding blanks.
QString plain(const QString &text)
{
    QString result = text.trimmed();
    result.remove(u',');
    return result;
}

bool isDigit(QChar character)
{
    return character >= u'0' && character <= u'9';
}
} // namespace

QString NumericMask::noneText()
{
    return u"none"_s;
}

NumericMask::NumericMask()
    : NumericMask(u"###,###.00"_s)
{ }

NumericMask::NumericMask(const QString &mask)
    : m_text(mask)
{
    const qsizetype point = mask.indexOf(u'.');
    const QString integerPart = point < 0 ? mask : mask.left(point);
    const QString decimalPart = point < 0 ? QString() : mask.mid(point + 1);
    // Both '#' and '0' count as digit places. For example, "###,###.00" gives 6 integer digits, 2
    // decimals and grouping.
    m_integerDigits = static_cast<int>(integerPart.count(u'#') + integerPart.count(u'0'));
    m_decimals = static_cast<int>(decimalPart.count(u'#') + decimalPart.count(u'0'));
    m_grouped = integerPart.contains(u',');
    // A mask with no digit places before the point still allows 6 integer digits.
    if (m_integerDigits == 0)
        m_integerDigits = 6;
}

NumericMask::Check NumericMask::check(const QString &input) const
{
    if (input.isEmpty())
        return Check::Intermediate;
    if (input == noneText())
        return Check::Acceptable;
    if (noneText().startsWith(input))
        return Check::Intermediate;

    int integerDigits = 0;
    int decimalDigits = 0;
    bool seenPoint = false;
    for (qsizetype i = 0; i < input.size(); ++i) {
        const QChar character = input.at(i);
        if (character == u'-') {
            if (i != 0)
                return Check::Invalid;
        } else if (character == u',') {
            // Commas are left out of the digit count, and where they stand is not checked. So
            // "1,2,3" passes as three integer digits.
            if (seenPoint || !m_grouped)
                return Check::Invalid;
        } else if (character == u'.') {
            if (seenPoint || m_decimals == 0)
                return Check::Invalid;
            seenPoint = true;
        } else if (isDigit(character)) {
            if (seenPoint)
                ++decimalDigits;
            else
                ++integerDigits;
        } else {
            return Check::Invalid;
        }
    }
    // With the mask "###,###.0", the input "12.34" has 2 decimals against 1, so it is Invalid.
    if (integerDigits > m_integerDigits || decimalDigits > m_decimals)
        return Check::Invalid;
    if (integerDigits == 0 && decimalDigits == 0)
        return Check::Intermediate; // "-", "." or "-."
    return Check::Acceptable;
}

bool NumericMask::isNumber(const QString &text)
{
    bool ok = false;
    plain(text).toDouble(&ok);
    return ok;
}

QString NumericMask::format(const QString &text) const
{
    bool ok = false;
    const double number = plain(text).toDouble(&ok);
    if (!ok)
        return text;
    return format(number);
}

QString NumericMask::format(double value) const
{
    // QString::number with 'f' rounds to the mask's decimals. The sign is cut off so that grouping
    // counts digits only.
    QString digits = QString::number(value, 'f', m_decimals);
    bool negative = digits.startsWith(u'-');
    if (negative)
        digits.remove(0, 1);
    const qsizetype point = digits.indexOf(u'.');
    QString integerPart = point < 0 ? digits : digits.left(point);
    const QString rest = point < 0 ? QString() : digits.mid(point);
    if (m_grouped) {
        // Commas are inserted from the right. For "1234567", i=4 gives "1234,567" and i=1 gives
        // "1,234,567".
        for (qsizetype i = integerPart.size() - 3; i > 0; i -= 3)
            integerPart.insert(i, u',');
    }
    // "-0.00" reads as 0; show it without the sign.
    if (negative && value == 0.0)
        negative = false;
    // Rounding can leave a sign on zero digits. For example, -0.001 with 2 decimals gives "-0.00",
    // which the check on value above does not catch.
    bool allZero = true;
    for (QChar character : integerPart + rest) {
        if (isDigit(character) && character != u'0')
            allZero = false;
    }
    if (allZero)
        negative = false;
    return (negative ? u"-"_s : QString()) + integerPart + rest;
}

} // namespace controls
