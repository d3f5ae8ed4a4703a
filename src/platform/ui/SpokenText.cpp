/*
 * Stores texts as accessible descriptions, each replacing the widget's last; the pointers must be
 * non-null.
 */
#include "platform/ui/SpokenText.h"

#include <QLabel>

void SetShownText(QLabel *label, const QString &text)
{
    label->setText(text);
    label->setAccessibleDescription(text);
}

void Announce(QWidget *focused, const QString &text) { focused->setAccessibleDescription(text); }
