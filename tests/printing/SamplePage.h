/*
 * Builds the page data for 56 seats from the options held in the state, without opening a window.
 * SamplePage reads size, orientation, spacing, name length and colours from those options, so
 * DefaultPageOptions or a test's own settings must be in place before it is called.
 * DefaultPageOptions overwrites the options it covers, so variations belong after it and before
 * SamplePage.
 */
#pragma once
// A result page as the result window's layout places it: the standard or
// the large window, desk at the bottom or the plan turned, with the seat
// colours of the window (grey for an empty seat, the name colours else).

#include "printing/PageData.h"
#include "settings/ColourSetting.h"
#include "state/AppState.h"

#include <QStringList>

// names is indexed from 0 and femaleSeats holds seat numbers from 1: names[2] and the entry 3 both
// mean seat 3.
inline PageData SamplePage(const AppState &state, const QStringList &names = {}, const QList<int> &femaleSeats = {})
{
    const bool large = state.options.text(Key::OptRsize) == QStringLiteral("2");
    // An option not yet set reads as not turned, the same as "0".
    const bool turned = state.options.text(Key::OptView) != QStringLiteral("0")
                        && !state.options.text(Key::OptView).isEmpty();
    // Moves the two desks of a pair apart by 2 * g. In the standard window the gap inside a pair
    // grows from 5 to 155 and the gap between pairs shrinks from 305 to 155, so the columns become
    // evenly spaced.
    const double g = state.options.text(Key::OptLay) == QStringLiteral("1") ? (large ? 127 : 75) : 0;
    const double W = large ? 1590 : 1285, H = large ? 825 : 675, D = large ? 1590 : 1290;
    const QString keta = state.options.text(Key::OptKeta);
    const double font = keta == QStringLiteral("0") || keta.isEmpty() ? (large ? 18 : 14)
                        : keta == QStringLiteral("1")                 ? (large ? 14 : 11)
                                                                      : (large ? 12 : 9);
    double x0, x1, xs, y0, y1, ys, deskTop;
    if (!large && !turned) {
        x0 = 10275;
        x1 = 1635;
        xs = -2880;
        y0 = 6660;
        y1 = 720;
        ys = -990;
        deskTop = 7485;
    } else if (!large) {
        x0 = 1635;
        x1 = 10275;
        xs = 2880;
        y0 = 1220;
        y1 = 7160;
        ys = 990;
        deskTop = 540;
    } else if (!turned) {
        x0 = 13175;
        x1 = 2105;
        xs = -3690;
        y0 = 8700;
        y1 = 900;
        ys = -1300;
        deskTop = 9800;
    } else {
        x0 = 2105;
        x1 = 13175;
        xs = 3690;
        y0 = 1550;
        y1 = 9350;
        ys = 1300;
        deskTop = 650;
    }
    // Seat 1 is the right desk of its pair when the plan is upright (left 10275, seat 2 at 8985)
    // and the left one when turned (left 345, seat 2 at 1635).
    const int a = turned ? 1 : 0, b = turned ? 0 : 1;

    PageData page;
    auto place = [&](int k, double left, double top) {
        PageSeat &s = page.seats[k];
        s.box = QRectF(left, top, W, H);
        s.fontPt = font;
        s.numberLabel = QRectF(left + (large ? 495 : 395), top - (large ? 300 : 240), large ? 735 : 615,
                               large ? 285 : 195);
        s.number = QString::number(k + 1);
        s.numberFontPt = large ? 14 : 11;
        s.flagSize = QSizeF(190, 190);
    };
    int k = 0;
    // The sign of the step picks the comparison, and both ends are included. Each of the four
    // layouts gives 7 rows of 4 pairs, so k ends at 56; a changed start, end or step must keep
    // that count, because the loop below fills 56 seats.
    for (double y = y0; ys < 0 ? y >= y1 : y <= y1; y += ys) {
        for (double x = x0; xs < 0 ? x >= x1 : x <= x1; x += xs) {
            place(k + a, x + g, y);
            place(k + b, x - D - g, y);
            k += 2;
        }
    }
    for (int i = 0; i < 56; ++i) {
        PageSeat &s = page.seats[i];
        // value() gives an empty string past the end of the list, so a short list leaves the
        // remaining seats empty and grey.
        s.name = names.value(i);
        s.female = femaleSeats.contains(i + 1);
        if (s.name.isEmpty())
            s.back = QColor(0xC0, 0xC0, 0xC0);
        else
            s.back = Colours::FromSetting(state.options.text(Key::OptHCol(s.female ? 3 : 1)));
    }
    page.desk = QRectF(large ? 6855 : 5318, deskTop, large ? 1590 : 1245, large ? 420 : 345);
    page.deskFontPt = large ? 18 : 14;
    page.headingBox0 = QRectF(0, large ? 10575 : 8055, 2835, 330);
    return page;
}

// The options a first run stores, as far as the page uses them.
inline void DefaultPageOptions(AppState &state)
{
    for (int n = 0; n <= 8; ++n)
        state.options.setText(Key::OptNewPrn(n), QStringLiteral("1"));
    state.options.setText(Key::OptNewPrnMargin(9), QStringLiteral("10"));
    state.options.setText(Key::OptNewPrnMargin(10), QStringLiteral("10"));
    for (int i = 0; i <= 6; ++i)
        state.options.setText(Key::NoLine(i), QStringLiteral("0"));
    for (int i = 0; i <= 7; ++i)
        state.options.setText(Key::NoRow(i), QStringLiteral("0"));
    for (int i = 0; i <= 11; ++i)
        state.options.setText(Key::NoZaseki(i), QStringLiteral("0"));
    state.options.setText(Key::OptRsize, QStringLiteral("1"));
    state.options.setText(Key::OptView, QStringLiteral("0"));
    state.options.setText(Key::OptLay, QStringLiteral("0"));
    state.options.setText(Key::OptKeta, QStringLiteral("0"));
    state.options.setText(Key::OptKyo, QStringLiteral("1"));
    state.options.setText(Key::OptKyo2, QStringLiteral("1"));
    state.options.setText(Key::StInfoVariant(), QStringLiteral("0"));
    state.options.setText(Key::OptHCol(0), QStringLiteral("&H80000012&"));
    state.options.setText(Key::OptHCol(1), QStringLiteral("&H00FFFFC0&"));
    state.options.setText(Key::OptHCol(2), QStringLiteral("&H80000012&"));
    // The hex digits run blue, green, red: 80 C0 FF is red 0xFF, green 0xC0, blue 0x80.
    state.options.setText(Key::OptHCol(3), QStringLiteral("&H0080C0FF&"));
    state.StatusDate = QStringLiteral("2007/01/05");
    state.StatusTime = QStringLiteral("午前 09:05");
}
