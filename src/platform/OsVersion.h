#pragma once
#include <QString>

// The Windows line an operating-system version belongs to; everything that is
// not Windows is Other.
enum class OsPlatform { Windows9x, WindowsNT, Other };

// The name of a Windows version by the program's table ("Windows XP" decides
// the extra window height); "" for anything the table does not name.
QString SystemVersionName(OsPlatform platform, int major, int minor);

// The name for the system the program runs on; "" on Linux.
QString SystemVersionName();
