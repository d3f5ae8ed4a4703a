/*
 * Turns setting texts into numbers and twips values back into text, with no error result: a text
 * that cannot be read becomes 0. ReadInt takes its value from ReadNumber, so both accept the same
 * notations. The functions share no state and can be called in any order.
 */
#include "settings/NumberReading.h"

#include <cmath>
#include <limits>

double ReadNumber(const QString &text)
{
    int i = 0;
    const int n = text.size();
    while (i < n && (text[i] == QLatin1Char(' ') || text[i] == QLatin1Char('\t')))
        ++i;
    if (i + 1 < n && text[i] == QLatin1Char('&')
        && (text[i + 1] == QLatin1Char('H') || text[i + 1] == QLatin1Char('h'))) {
        quint32 v = 0;
        int j = i + 2;
        int digits = 0;
        while (j < n) {
            const QChar c = text[j];
            int d;
            if (c >= QLatin1Char('0') && c <= QLatin1Char('9'))
                d = c.unicode() - '0';
            else if (c >= QLatin1Char('a') && c <= QLatin1Char('f'))
                d = c.unicode() - 'a' + 10;
            else if (c >= QLatin1Char('A') && c <= QLatin1Char('F'))
                d = c.unicode() - 'A' + 10;
            else
                break;
            // A trailing "&" simply ends the loop. "&H80000012&" collects 0x80000012, which is
            // returned as -2147483630; casting that back to quint32 restores the same bits.
            v = (v << 4) | quint32(d); // only the low 32 bits are kept
            ++digits;
            ++j;
        }
        if (digits == 0)
            return 0;
        return double(qint32(v));
    }
    int j = i;
    if (j < n && (text[j] == QLatin1Char('+') || text[j] == QLatin1Char('-')))
        ++j;
    const int digitsStart = j;
    // isDigit() is also true for full-width and other Unicode digits, so the test for codes below
    // 128 limits the number to ASCII.
    while (j < n && text[j].isDigit() && text[j].unicode() < 128)
        ++j;
    int intDigits = j - digitsStart;
    int fracDigits = 0;
    if (j < n && text[j] == QLatin1Char('.')) {
        int k = j + 1;
        while (k < n && text[k].isDigit() && text[k].unicode() < 128)
            ++k;
        fracDigits = k - j - 1;
        // A point with no digit on either side is not taken, so "." ends as 0, while ".5" and "5."
        // are read.
        if (intDigits + fracDigits > 0)
            j = k;
    }
    if (intDigits + fracDigits == 0)
        return 0;
    bool ok = false;
    const double v = text.mid(i, j - i).toDouble(&ok);
    return ok && std::isfinite(v) ? v : 0;
}

qint32 ReadInt(const QString &text)
{
    const double v = std::trunc(ReadNumber(text));
    // Clamping comes before the cast, because converting a double outside the 32-bit range is
    // undefined: "3000000000" gives 2147483647.
    if (v >= double(std::numeric_limits<qint32>::max()))
        return std::numeric_limits<qint32>::max();
    if (v <= double(std::numeric_limits<qint32>::min()))
        return std::numeric_limits<qint32>::min();
    return qint32(v);
}

QString TwipsText(double value)
{
    if (!std::isfinite(value))
        return QStringLiteral("0");
    // Whole values skip the float step below and so keep all their digits; under 1e15 they fit a
    // qint64.
    if (value == std::trunc(value) && std::fabs(value) < 1e15)
        return QString::number(qint64(value));
    // Single precision, as the store has always kept window coordinates.
    QString s = QString::number(double(float(value)), 'f', 7);
    // 1687.5 arrives as "1687.5000000" and leaves as "1687.5". The point goes only after the
    // zeros, when no fraction is left.
    while (s.endsWith(QLatin1Char('0')))
        s.chop(1);
    if (s.endsWith(QLatin1Char('.')))
        s.chop(1);
    return s;
}
