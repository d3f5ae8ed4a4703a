#pragma once
// Every key of the settings store: its section, the form of its value, and
// what start-up does when it reads it. The table is in the order start-up
// loads the keys, so the loader simply walks it.

#include <QList>
#include <QString>

namespace Section {
inline const QString Config = QStringLiteral("Config");
inline const QString CountDown = QStringLiteral("CountDown");
inline const QString Position = QStringLiteral("Position");
inline const QString RltVal = QStringLiteral("RltVal");
inline const QString FilesHistory = QStringLiteral("FilesHistory");
} // namespace Section

enum class KeyForm { Switch, Choice, Count, Twips, Colour, File, Text };

enum class StartRule {
    StoredDefault,   // "" → write the default to the store and use it
    InMemoryDefault, // "" → use the default, write nothing
    Position,        // "" → the centred default computed from the screen, write nothing
    None,            // use what was read, "" included
    NotLoaded,       // read by its window when needed, never at start-up
};

struct KeySpec {
    QString section;
    QString key;          // exact key text, indexed keys as stem(index)
    KeyForm form;
    StartRule rule;
    QString defaultValue; // for StoredDefault and InMemoryDefault
    QString replaceFrom;  // with StoredDefault: this exact text is also replaced by the default
};

// Every key, in start-up order: OptLogo first (read for the splash), then the
// options in the order they are loaded. Maing is read only under OptMColor "4";
// BackupDir belongs to the backup dialog and is not loaded at start-up.
const QList<KeySpec> &SettingKeys();

// The entry of a key, or nullptr when the store has no such key.
const KeySpec *FindKey(const QString &key);

// The section a key lives in ("Config", "CountDown", "Position", "RltVal",
// "FilesHistory"), or "" for a key that is not in the table.
QString SectionOfKey(const QString &key);

// The backup folder's default: ~/POTORAN-backup.
QString DefaultBackupDir();
