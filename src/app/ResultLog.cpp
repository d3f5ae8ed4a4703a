#include "app/ResultLog.h"

QString ListFileName() { return QStringLiteral("ぽとらん.ini"); }

// Placeholder until the result log lands.
QStringList ReadLogEntries(const QString &) { return {}; }
