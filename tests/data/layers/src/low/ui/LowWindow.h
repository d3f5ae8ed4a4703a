#pragma once
// A window part: Qt Widgets in any spelling is its own.

#include "low/Low.h"

#include <QWidget>
#include <QtWidgets/QLabel>
