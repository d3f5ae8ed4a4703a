#pragma once
// The plain logic behind the main window: the background gradient and which
// picture editor the editor command starts.

#include <QColor>
#include <QList>
#include <QRect>
#include <QString>

class Launcher;

// One horizontal band of the background: the rectangle it fills (its
// neighbours overlap it by one pixel) and its colour.
struct GradientBand {
    QRect rect;
    QColor colour;
};

// A colour component as RGB() draws it: above 255 counts as 255, below 0 as 0.
int ClampComponent(int value);

// The bands that fill a drawing area of width × height pixels: about sixteen
// bands, red and green fixed, blue running from `blue` at the top down to 0.
QList<GradientBand> GradientBands(int width, double height, int red, int green, int blue);

// The picture editor the editor command starts.
struct EditorChoice {
    QString program; // the executable to start; "" when nothing can be started
};

// OptEdit not "0": OptEdit2 is the editor's full path and must exist.
// OptEdit "0": OptEdit2 is a program name looked up on PATH; while it holds the
// stock "MSPAINT.EXE", the first of the usual Linux paint programs found there.
EditorChoice ChooseEditorProgram(const QString &optEdit, const QString &optEdit2, const Launcher &launcher);

// The picture editors tried, in order, in place of the stock "MSPAINT.EXE".
QStringList StandardPaintPrograms();
