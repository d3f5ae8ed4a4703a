#pragma once
// The heading of a result: four boxes (school, year, class, teacher, or
// company, training, person in charge) over status panel 1, whose text gives
// the words between them. StInfo(4) chooses one of five variants.

#include <QString>
#include <array>

namespace ResultHeading {

constexpr int VariantCount = 5;

// The variant of a StInfo(4) text; anything but "0".."4" hides the heading,
// as the printed page does with such a value.
int VariantOf(const QString &stInfo4);

// Caption of the menu item mnuOptStateSchool(variant).
QString MenuCaption(int variant);
// Text of status panel 1.
QString PanelText(int variant);
// Which of the boxes Text2(0..3) are shown.
std::array<bool, 4> BoxesShown(int variant);
// Tool tip of heading box `box` holding `text`.
QString BoxToolTip(int variant, int box, const QString &text);
// Tool tip of a seat box.
QString SeatToolTip(const QString &name);

} // namespace ResultHeading
