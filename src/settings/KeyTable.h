#pragma once
// Every key of the settings store: its section, the form of its value, its
// range, and what start-up does when it reads it (its default, and the text
// it corrects). The table is in the order start-up
// loads the keys, so the loader simply walks it.

#include <QList>
#include <QString>
#include <utility>

namespace Section {
inline const QString Config = QStringLiteral("Config");
inline const QString CountDown = QStringLiteral("CountDown");
inline const QString Position = QStringLiteral("Position");
inline const QString RltVal = QStringLiteral("RltVal");
inline const QString FilesHistory = QStringLiteral("FilesHistory");
} // namespace Section

// A key of the table, named by its exact text. Its type says how the
// in-memory settings (Settings) read and write it; it stands wherever a key
// text does.
class SettingKey {
public:
    explicit SettingKey(QString name) : name_(std::move(name)) {}
    const QString &name() const { return name_; }
    operator const QString &() const { return name_; }
    bool operator==(const SettingKey &other) const { return name_ == other.name_; }

private:
    QString name_;
};
// "0" or "1", compared as text.
struct SwitchKey : SettingKey {
    using SettingKey::SettingKey;
};
// A choice or a count: a whole number, with the range the table gives it.
struct NumberKey : SettingKey {
    using SettingKey::SettingKey;
};
// A colour: 0x00BBGGRR, or 0x800000nn for system colour nn.
struct ColourKey : SettingKey {
    using SettingKey::SettingKey;
};
// A window coordinate in twips.
struct TwipsKey : SettingKey {
    using SettingKey::SettingKey;
};
// A text or a file name, used as it is.
struct TextKey : SettingKey {
    using SettingKey::SettingKey;
};

// The name of every key, with the type its value is read as. No other file
// of the program spells one: callers name a key as Key::OptWait or
// Key::OptHCol(2), and the table below knows its section.
namespace Key {
inline const SwitchKey OptLogo{QStringLiteral("OptLogo")};
inline const SwitchKey OptLAct{QStringLiteral("OptLAct")};
inline const NumberKey OptLATab{QStringLiteral("OptLATab")};
inline const SwitchKey OptSelf{QStringLiteral("OptSelf")};
inline const TwipsKey S_Left{QStringLiteral("S_Left")};
inline const TwipsKey S_Top{QStringLiteral("S_Top")};
inline const TwipsKey T_Left{QStringLiteral("T_Left")};
inline const TwipsKey T_Top{QStringLiteral("T_Top")};
inline const TwipsKey C_Left{QStringLiteral("C_Left")};
inline const TwipsKey C_Top{QStringLiteral("C_Top")};
inline const TwipsKey R_Left{QStringLiteral("R_Left")};
inline const TwipsKey R_Top{QStringLiteral("R_Top")};
inline const TwipsKey I_Left{QStringLiteral("I_Left")};
inline const TwipsKey I_Top{QStringLiteral("I_Top")};
inline const TwipsKey P_Left{QStringLiteral("P_Left")};
inline const TwipsKey P_Top{QStringLiteral("P_Top")};
inline const SwitchKey OptClm1{QStringLiteral("OptClm1")};
inline const SwitchKey OptClm2{QStringLiteral("OptClm2")};
inline const SwitchKey OptClm22{QStringLiteral("OptClm22")};
inline const SwitchKey OptArr{QStringLiteral("OptArr")};
inline const NumberKey OptArr2{QStringLiteral("OptArr2")};
inline const SwitchKey OptView{QStringLiteral("OptView")};
inline const SwitchKey OptNumLink{QStringLiteral("OptNumLink")};
inline const SwitchKey OptWait{QStringLiteral("OptWait")};
inline const NumberKey WaitTime{QStringLiteral("WaitTime")};
inline const NumberKey OptWsize{QStringLiteral("OptWsize")};
inline const NumberKey OptRsize{QStringLiteral("OptRsize")};
inline const NumberKey OptKeta{QStringLiteral("OptKeta")};
inline const NumberKey OptEdit{QStringLiteral("OptEdit")};
inline const TextKey OptEdit2{QStringLiteral("OptEdit2")};
inline const NumberKey OptMColor{QStringLiteral("OptMColor")};
inline const TextKey Maing{QStringLiteral("Maing")};
inline const SwitchKey OptLay{QStringLiteral("OptLay")};
inline const SwitchKey OptKyo{QStringLiteral("OptKyo")};
inline const NumberKey OptKyo2{QStringLiteral("OptKyo2")};
inline const TwipsKey KyoPosX{QStringLiteral("KyoPosX")};
inline const TextKey BackupDir{QStringLiteral("BackupDir")};
// The presentation view HAPPYOU (発表画面): shown right after the run's
// countdown, its names revealed one desk at a time, in random order, the
// pace in tenths of a second, and the screen it fills.
inline const SwitchKey OptHappyo{QStringLiteral("OptHappyo")};
inline const SwitchKey OptHappyoJun{QStringLiteral("OptHappyoJun")};
inline const SwitchKey OptHappyoRnd{QStringLiteral("OptHappyoRnd")};
inline const NumberKey HappyoTime{QStringLiteral("HappyoTime")};
inline const NumberKey HappyoScreen{QStringLiteral("HappyoScreen")};
// The record window: the windows are on the wall at position 8 of every row
// ("1") rather than at position 1, seat 1's side ("0").
inline const SwitchKey OptMado{QStringLiteral("OptMado")};

// Indexed keys, written stem(index): Key::Koma(0) is "Koma(0)".
TextKey Rireki(int index);
SwitchKey OptDEnd(int index);
SwitchKey OptCenter(int index);
SwitchKey BackDT(int index);
ColourKey OptHCol(int index);
// StInfo(0..3) are the heading texts; StInfo(4), the heading variant, is a number.
TextKey StInfo(int index);
NumberKey StInfoVariant();
SwitchKey NoLine(int index);
SwitchKey NoRow(int index);
NumberKey NoZaseki(int index);
TextKey Koma(int index);
// OptNewPrn(0..8) are switches; OptNewPrn(9) and OptNewPrn(10), the top and
// the left margin, are numbers.
SwitchKey OptNewPrn(int index);
NumberKey OptNewPrnMargin(int index);
NumberKey OptSwap(int index);

// The window positions are kept as <prefix>_Left and <prefix>_Top: S the main
// window, T the roster editor, C the conditions editor, I the registrant list,
// R the result window, P the print preview.
TwipsKey Left(char prefix);
TwipsKey Top(char prefix);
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
    // Choice and Count: the values a control can show; a reading held to the
    // range (Settings::inRange) gives the nearest of them.
    int low = 0;
    int high = 0;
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
