#pragma once
// A picture from outside the program (a countdown picture, a drag pointer,
// the main window's background): read through ReadOutsideFile, so that a
// pipe, a device or a giant file is refused without waiting, and decoded from
// its bytes by its content, whatever its name says.

#include <QImage>
#include <QString>

// A null image when the file is missing, refused or no picture.
QImage ReadOutsidePicture(const QString &path);
