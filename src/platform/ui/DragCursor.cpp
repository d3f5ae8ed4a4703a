/*
 * Builds the drag pointer from a picture file, read again at each call under a bare name in the
 * current directory.
 */
#include "platform/ui/DragCursor.h"

#include "platform/OutsidePicture.h"

#include <QPixmap>

QCursor DragCursor(bool overValidTarget)
{
    const QPixmap pm = QPixmap::fromImage(
        ReadOutsidePicture(overValidTarget ? QStringLiteral("DRAG.ICO") : QStringLiteral("DRAG2.ICO")));
    if (pm.isNull())
        return QCursor(overValidTarget ? Qt::DragCopyCursor : Qt::ForbiddenCursor);
    // The hot spot is the centre: (16, 16) for a 32-pixel picture.
    return QCursor(pm, pm.width() / 2, pm.height() / 2);
}
