// A logic part that includes Qt Widgets in every spelling; the headers that Qt
// Gui has as well, and those of Qt Core and Gui, are its to use.

#include "mid/Mid.h"

#include "QtPrintSupport/QPrinter"
#include <QAction>
#include <QString>
#include <QWidget>
#include <QtWidgets/QLabel>
#include <QtWidgets>
#include <qaction.h>
#include <qwidget.h>
#include <sys/stat.h>
