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

// The name of every key. No other file of the program spells one: callers
// name a key as Key::OptWait or Key::OptHCol(2), and the table below knows
// its section.
namespace Key {
inline const QString OptLogo = QStringLiteral("OptLogo");
inline const QString OptLAct = QStringLiteral("OptLAct");
inline const QString OptLATab = QStringLiteral("OptLATab");
inline const QString OptSelf = QStringLiteral("OptSelf");
inline const QString S_Left = QStringLiteral("S_Left");
inline const QString S_Top = QStringLiteral("S_Top");
inline const QString T_Left = QStringLiteral("T_Left");
inline const QString T_Top = QStringLiteral("T_Top");
inline const QString C_Left = QStringLiteral("C_Left");
inline const QString C_Top = QStringLiteral("C_Top");
inline const QString R_Left = QStringLiteral("R_Left");
inline const QString R_Top = QStringLiteral("R_Top");
inline const QString I_Left = QStringLiteral("I_Left");
inline const QString I_Top = QStringLiteral("I_Top");
inline const QString P_Left = QStringLiteral("P_Left");
inline const QString P_Top = QStringLiteral("P_Top");
inline const QString OptClm1 = QStringLiteral("OptClm1");
inline const QString OptClm2 = QStringLiteral("OptClm2");
inline const QString OptClm22 = QStringLiteral("OptClm22");
inline const QString OptArr = QStringLiteral("OptArr");
inline const QString OptArr2 = QStringLiteral("OptArr2");
inline const QString OptView = QStringLiteral("OptView");
inline const QString OptNumLink = QStringLiteral("OptNumLink");
inline const QString OptWait = QStringLiteral("OptWait");
inline const QString WaitTime = QStringLiteral("WaitTime");
inline const QString OptWsize = QStringLiteral("OptWsize");
inline const QString OptRsize = QStringLiteral("OptRsize");
inline const QString OptKeta = QStringLiteral("OptKeta");
inline const QString OptEdit = QStringLiteral("OptEdit");
inline const QString OptEdit2 = QStringLiteral("OptEdit2");
inline const QString OptMColor = QStringLiteral("OptMColor");
inline const QString Maing = QStringLiteral("Maing");
inline const QString OptLay = QStringLiteral("OptLay");
inline const QString OptKyo = QStringLiteral("OptKyo");
inline const QString OptKyo2 = QStringLiteral("OptKyo2");
inline const QString KyoPosX = QStringLiteral("KyoPosX");
inline const QString BackupDir = QStringLiteral("BackupDir");
// The presentation view HAPPYOU (発表画面): shown right after the run's
// countdown, its names revealed one desk at a time, in random order, the
// pace in tenths of a second, and the screen it fills.
inline const QString OptHappyo = QStringLiteral("OptHappyo");
inline const QString OptHappyoJun = QStringLiteral("OptHappyoJun");
inline const QString OptHappyoRnd = QStringLiteral("OptHappyoRnd");
inline const QString HappyoTime = QStringLiteral("HappyoTime");
inline const QString HappyoScreen = QStringLiteral("HappyoScreen");

// Indexed keys, written stem(index): Key::Koma(0) is "Koma(0)".
QString Rireki(int index);
QString OptDEnd(int index);
QString OptCenter(int index);
QString BackDT(int index);
QString OptHCol(int index);
QString StInfo(int index);
QString NoLine(int index);
QString NoRow(int index);
QString NoZaseki(int index);
QString Koma(int index);
QString OptNewPrn(int index);
QString OptSwap(int index);

// The window positions are kept as <prefix>_Left and <prefix>_Top: S the main
// window, T the roster editor, C the conditions editor, I the registrant list,
// R the result window, P the print preview.
QString Left(char prefix);
QString Top(char prefix);
} // namespace Key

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
    QString key; // exact key text, indexed keys as stem(index)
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

// The default a key takes at start-up ("" for a key that has none).
QString DefaultOf(const QString &key);

// The section a key lives in ("Config", "CountDown", "Position", "RltVal",
// "FilesHistory"), or "" for a key that is not in the table.
QString SectionOfKey(const QString &key);

// The backup folder's default: ~/POTORAN-backup.
QString DefaultBackupDir();
