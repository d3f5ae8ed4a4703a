#pragma once
#include <QIcon>
#include <QImage>

// The program's own icon, drawn here: a teacher's desk facing rows of desks.
QImage ProgramIconImage(int size = 32);
QIcon ProgramIcon();
