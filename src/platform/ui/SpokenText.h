#pragma once
// Texts a screen reader speaks. A label whose spoken name says what it is
// ("日付", "登録者 1") would otherwise hide the text it shows from the
// reader: the name replaces the text. Such a label also carries its text as
// its accessible description, so that the reader speaks both: what the label
// is, and what it shows now.

class QLabel;
class QWidget;
class QString;

// Shows text on the label and gives it to the reader as the description.
void SetShownText(QLabel *label, const QString &text);

// Has the reader speak text now: it becomes the accessible description of
// the widget that has the focus (a reader speaks the new description of the
// object it is on).
void Announce(QWidget *focused, const QString &text);
