#pragma once
// Icons from the program's own PNG pictures in its resources.

#include <QIcon>
#include <QStringList>

// An icon holding every picture of the list (a file per drawn size), each read
// as PNG. On a screen of higher pixel density a file's "@2x" twin is added too,
// as QIcon::addFile does. Reading with the format named keeps the image-format
// plugins (GIF, JPEG, SVG, ICO) unloaded: a QIcon built from file names has
// every installed plugin probe each picture first, which costs the start-up
// more than reading all the pictures.
QIcon IconFromPngFiles(const QStringList &files);

// The files of the program icon, in the order it lists them.
QStringList ProgramIconFiles();

// The program icon of every window, at 32, 16 and 48 pixels (in that order);
// made once per run, as are the toolbar pictures.
QIcon ProgramIcon();

// The files of the toolbar picture `name` ("new", "roster/save", "result/left", ...),
// as resources/icons/draw-icons.cpp draws them; and the picture as an icon.
QStringList ToolbarPictureFiles(const QString &name);
QIcon ToolbarPicture(const QString &name);
