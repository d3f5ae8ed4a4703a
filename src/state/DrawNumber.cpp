/*
 * Turns a draw number into its six digits and caption, reads a typed one back, and draws one from
 * the system's randomness.
 */
#include "state/DrawNumber.h"

#include <QRandomGenerator>

namespace DrawNumber {

QString Digits(int number) { return QStringLiteral("%1").arg(number, 6, 10, QLatin1Char('0')); }

QString Caption(int number) { return Caption(Digits(number)); }

QString Caption(const QString &digits) { return digits.isEmpty() ? QString() : QStringLiteral("番号：") + digits; }

std::optional<int> Read(const QString &typed)
{
    auto blank = [](QChar c) { return c == QLatin1Char(' ') || c == QChar(0x3000) || c == QLatin1Char('\t'); };
    qsizetype from = 0;
    qsizetype to = typed.size();
    while (from < to && blank(typed[from]))
        ++from;
    while (to > from && blank(typed[to - 1]))
        --to;
    // Blanks alone leave to == from. The limit of six digits keeps number at 999999 or less, so it
    // cannot overflow.
    if (to == from || to - from > 6)
        return std::nullopt;
    int number = 0;
    for (qsizetype i = from; i < to; ++i) {
        const char16_t c = typed[i].unicode();
        int digit = -1;
        if (c >= u'0' && c <= u'9')
            digit = c - u'0';
        else if (c >= u'０' && c <= u'９')
            digit = c - u'０';
        // Each character is tested by itself, so half- and full-width digits may be mixed.
        if (digit < 0)
            return std::nullopt;
        // For "42" this gives 4, then 4 * 10 + 2 = 42.
        number = number * 10 + digit;
    }
    return number;
}

QString BadNumberMessage()
{
    return QStringLiteral("番号は 0 から 999999 までの数字で入力して下さい。") + QChar(0x3000);
}

QString Title() { return QStringLiteral("番号を決めて実行"); }

// bounded() excludes its limit, so the largest result is 999999.
int FromSystem() { return int(QRandomGenerator::system()->bounded(quint32(Count))); }

} // namespace DrawNumber
