#pragma once
// The draw number of a random run: six digits, 000000 to 999999. It seeds
// the run's random source, so that the same roster, conditions, rules and
// number always give the same seating. A run draws it from the system's
// randomness, or the class picks it and the teacher types it in.

#include <QString>
#include <optional>

namespace DrawNumber {

constexpr int Count = 1000000; // numbers 0 .. Count - 1

// The number as six digits ("042917").
QString Digits(int number);
// What the result window's status panel, the countdown and the
// presentation view show: "番号：042917".
QString Caption(int number);
// The caption of a number held as its six digits; "" for "".
QString Caption(const QString &digits);

// The number typed: up to six digits, half- or full-width, blanks around
// them ignored; fewer digits are read as the number they make (42 is
// 000042). Nothing for anything else.
std::optional<int> Read(const QString &typed);
// The message for what Read refuses, and the dialog's title.
QString BadNumberMessage();
QString Title();

// A number from the system's randomness.
int FromSystem();

} // namespace DrawNumber
