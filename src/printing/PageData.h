#pragma once
// What the printed page takes from the result window: every element as the
// window's layout placed it, in twips of the window, plus the texts.

#include "plan/SeatPlan.h"

#include <QColor>
#include <QRectF>
#include <QSizeF>
#include <QString>
#include <array>
#include <functional>

struct PageSeat {
    QRectF box;          // seat box Text1(i): Left, Top, Width, Height
    QString name;        // its text
    QColor back;         // its background colour
    bool female = false; // its female-flag box
    double fontPt = 14;  // its font size
    QRectF numberLabel;  // seat-number label Label1(i)
    QString number;      // its caption
    double numberFontPt = 11;
    QSizeF flagSize{190, 190}; // its female-flag box Check1(i): the sex mark has this size

    bool operator==(const PageSeat &) const = default;
};

struct PageData {
    SeatPlan::ByIndex<PageSeat> seats;
    QRectF desk; // teacher's desk Label4
    QColor deskBack = QColor(0xE0, 0xE0, 0xE0);
    double deskFontPt = 14;
    QString deskCaption = QStringLiteral("教   卓");
    QRectF headingBox0;             // heading box Text2(0)
    std::array<QString, 4> heading; // Text2(0)..Text2(3)

    bool operator==(const PageData &) const = default;
};

// Gives the page contents as the result window shows them right now.
using PageDataProvider = std::function<PageData()>;
