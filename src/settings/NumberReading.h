#pragma once
#include <QString>

// Reads a setting text as a number: leading blanks are skipped; "&H" and
// hexadecimal digits (a trailing "&" allowed) give that 32-bit pattern as a
// signed 32-bit integer; otherwise the longest leading decimal number
// (optional sign, digits, optional fraction); empty or non-numeric text is 0.
double ReadNumber(const QString &text);

// The same, as a whole number (fractions dropped toward zero, clamped to 32 bits).
qint32 ReadInt(const QString &text);

// A twips value written the way the store keeps it: no exponent, a fraction
// only when there is one (2325, 1687.5, -120).
QString TwipsText(double value);
