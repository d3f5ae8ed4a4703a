#pragma once
// Puts a control where the window's layout in twips says, under the name by
// which tests and screen readers find it.

#include "platform/Twips.h"

#include <QString>

template <class W>
W *Place(W *w, const QString &name, double left, double top, double width, double height)
{
    w->setObjectName(name);
    w->setGeometry(Twips::Rect(left, top, width, height));
    return w;
}
