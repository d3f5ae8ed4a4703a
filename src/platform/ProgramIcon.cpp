/*
 * Paints the icon from plain shapes on a 32 by 32 grid and scales the painter, so one set of
 * coordinates serves every size ProgramIcon() collects.
 */
#include "platform/ProgramIcon.h"

#include <QPainter>
#include <QPixmap>

QImage ProgramIconImage(int size)
{
    QImage img(size, size, QImage::Format_ARGB32);
    // A new QImage has undefined pixels; the corners outside the rounded room would show them.
    img.fill(Qt::transparent);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    p.scale(size / 32.0, size / 32.0);
    // The room.
    p.setPen(QPen(QColor(0x20, 0x30, 0x60), 1));
    p.setBrush(QColor(0x30, 0x60, 0xB0));
    p.drawRoundedRect(QRectF(0.5, 0.5, 31, 31), 5, 5);
    // The teacher's desk at the top.
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0xA0, 0x60, 0x20));
    p.drawRect(QRectF(10, 4, 12, 4));
    // Three rows of paired desks, boys and girls.
    const QColor boy(0xC0, 0xFF, 0xFF), girl(0xFF, 0xC0, 0x80);
    for (int row = 0; row < 3; ++row) {
        for (int pair = 0; pair < 2; ++pair) {
            for (int k = 0; k < 2; ++k) {
                // The parity alternates the colours: row 0 runs boy, girl, girl, boy, and row 1
                // the reverse.
                p.setBrush(((row + pair + k) % 2) ? girl : boy);
                p.drawRect(QRectF(4 + pair * 13 + k * 6, 12 + row * 6.5, 5, 4.5));
            }
        }
    }
    return img;
}

QIcon ProgramIcon()
{
    QIcon icon;
    for (int s : {16, 24, 32, 48, 64})
        icon.addPixmap(QPixmap::fromImage(ProgramIconImage(s)));
    return icon;
}
