/*
 * Holds the catalogue of settings and the makers of their typed keys. BuildTable lists each key
 * with its section, form, start rule, default and range, and SettingKeys builds that list once, on
 * first use. The lookups search it by key name alone, so a name must be unique across all
 * sections. The makers in Key and the table both spell numbered keys through Indexed, which keeps
 * the two in step.
 */
#include "settings/KeyTable.h"

#include <QDir>

namespace Key {

namespace {
// Builds the stored spelling of a numbered key: stem OptHCol with index 2 gives OptHCol(2).
QString Indexed(const char *stem, int index)
{
    return QLatin1String(stem) + QLatin1Char('(') + QString::number(index) + QLatin1Char(')');
}
} // namespace

// The makers do not check the index. One beyond the table's entries yields a key that FindKey does
// not know.
TextKey Rireki(int index) { return TextKey(Indexed("Rireki", index)); }
SwitchKey OptDEnd(int index) { return SwitchKey(Indexed("OptDEnd", index)); }
SwitchKey OptCenter(int index) { return SwitchKey(Indexed("OptCenter", index)); }
SwitchKey BackDT(int index) { return SwitchKey(Indexed("BackDT", index)); }
ColourKey OptHCol(int index) { return ColourKey(Indexed("OptHCol", index)); }
TextKey StInfo(int index) { return TextKey(Indexed("StInfo", index)); }
// The fifth StInfo entry is a number from 0 to 4, whereas entries 0 to 3 are text, so it has a
// maker of its own.
NumberKey StInfoVariant() { return NumberKey(Indexed("StInfo", 4)); }
SwitchKey NoLine(int index) { return SwitchKey(Indexed("NoLine", index)); }
SwitchKey NoRow(int index) { return SwitchKey(Indexed("NoRow", index)); }
NumberKey NoZaseki(int index) { return NumberKey(Indexed("NoZaseki", index)); }
TextKey Koma(int index) { return TextKey(Indexed("Koma", index)); }
// For indices 0 to 8, which the table holds as switches.
SwitchKey OptNewPrn(int index) { return SwitchKey(Indexed("OptNewPrn", index)); }
// Shares its stem with the switches above but is meant for indices 9 and 10, the two counts from
// -250 to 250. The index is the position in the whole family, not 0 or 1.
NumberKey OptNewPrnMargin(int index) { return NumberKey(Indexed("OptNewPrn", index)); }
NumberKey OptSwap(int index) { return NumberKey(Indexed("OptSwap", index)); }

TwipsKey Left(char prefix) { return TwipsKey(QLatin1Char(prefix) + QStringLiteral("_Left")); }
TwipsKey Top(char prefix) { return TwipsKey(QLatin1Char(prefix) + QStringLiteral("_Top")); }

} // namespace Key

namespace {

QString Idx(const char *stem, int i) { return Key::Indexed(stem, i); }

// The range of a choice or a count.
struct Range {
    // Entries added without a range carry 0 and 0 here, as switches, texts and files do.
    int low = 0;
    int high = 0;
};

void Add(QList<KeySpec> &t, const QString &section, const QString &key, KeyForm form, StartRule rule,
         const QString &def = QString(), const QString &replaceFrom = QString(), Range range = {})
{
    t.append(KeySpec{section, key, form, rule, def, replaceFrom, range.low, range.high});
}

// Takes plain literals for the common case of a default that is stored. Mind the order of the two
// texts: def comes first, then replaceFrom, which may be null and then becomes an empty string.
void AddStored(QList<KeySpec> &t, const QString &section, const char *key, KeyForm form, const char *def,
               const char *replaceFrom = nullptr, Range range = {})
{
    Add(t, section, QLatin1String(key), form, StartRule::StoredDefault, QLatin1String(def),
        replaceFrom ? QLatin1String(replaceFrom) : QString(), range);
}

// A choice or a count with its range and no replaced text.
void AddNumber(QList<KeySpec> &t, const QString &section, const char *key, KeyForm form, const char *def, Range range)
{
    AddStored(t, section, key, form, def, nullptr, range);
}

// Adds entries 0 to count - 1 with the same form, default and range; a count of 12 ends at index
// 11.
void AddStoredFamily(QList<KeySpec> &t, const QString &section, const char *stem, int count, KeyForm form,
                     const char *def, Range range = {})
{
    for (int i = 0; i < count; ++i)
        Add(t, section, Idx(stem, i), form, StartRule::StoredDefault, QLatin1String(def), QString(), range);
}

QList<KeySpec> BuildTable()
{
    using F = KeyForm;
    using R = StartRule;
    const QString &cfg = Section::Config;
    const QString &cd = Section::CountDown;
    const QString &pos = Section::Position;
    const QString &rlt = Section::RltVal;
    QList<KeySpec> t;

    // Read first, for the splash.
    AddStored(t, cfg, "OptLogo", F::Switch, "1");

    // No default is given, so DefaultOf returns an empty string for these.
    for (int i = 0; i < 5; ++i)
        Add(t, Section::FilesHistory, Idx("Rireki", i), F::File, R::None);
    AddStored(t, cfg, "OptLAct", F::Switch, "1");
    // Here 3 is the default and 4 the replaceFrom text, which lies outside the range 0 to 3.
    AddStored(t, cfg, "OptLATab", F::Choice, "3", "4", {0, 3});
    for (int n = 0; n < 5; ++n) {
        Add(t, cfg, Idx("OptDEnd", n), F::Switch, R::StoredDefault, QStringLiteral("0"));
        Add(t, cfg, Idx("OptCenter", n), F::Switch, R::StoredDefault, QStringLiteral("0"));
    }
    AddStored(t, cfg, "OptSelf", F::Switch, "0", "1");
    for (const char *k : {"S_Left", "S_Top", "T_Left", "T_Top", "C_Left", "C_Top", "R_Left", "R_Top", "I_Left",
                          "I_Top", "P_Left", "P_Top"})
        Add(t, pos, QLatin1String(k), F::Twips, R::Position);
    AddStoredFamily(t, cfg, "BackDT", 4, F::Switch, "1");
    // The name colours fall back to DefaultHCol(0..3) in memory only, so a
    // later change of those defaults reaches every user who never chose one.
    const char *hcol[] = {"&H80000012&", "&H00FFFFC0&", "&H80000012&", "&H0080C0FF&"};
    // Entries 0 and 2 share one default, while 1 and 3 each have their own.
    for (int i = 0; i < 4; ++i)
        Add(t, cfg, Idx("OptHCol", i), F::Colour, R::InMemoryDefault, QLatin1String(hcol[i]));
    AddStored(t, cfg, "OptClm1", F::Switch, "0");
    AddStored(t, cfg, "OptClm2", F::Switch, "0");
    AddStored(t, cfg, "OptClm22", F::Switch, "1");
    AddStored(t, cfg, "OptArr", F::Switch, "0");
    AddNumber(t, cfg, "OptArr2", F::Choice, "0", {0, 3});
    AddStored(t, cfg, "OptView", F::Switch, "0");
    AddStored(t, cfg, "OptNumLink", F::Switch, "0");
    for (int i = 0; i < 4; ++i)
        Add(t, rlt, Idx("StInfo", i), F::Text, R::None);
    // Kept out of the loop above because this entry has a default and a range.
    Add(t, rlt, Idx("StInfo", 4), F::Choice, R::StoredDefault, QStringLiteral("0"), QString(), {0, 4});
    AddStoredFamily(t, rlt, "NoLine", 7, F::Switch, "0");
    AddStoredFamily(t, rlt, "NoRow", 8, F::Switch, "0");
    AddStoredFamily(t, rlt, "NoZaseki", 12, F::Count, "0", {0, 56});
    AddStored(t, cd, "OptWait", F::Switch, "1");
    AddNumber(t, cd, "WaitTime", F::Count, "10", {0, 10});
    AddNumber(t, cd, "OptWsize", F::Choice, "0", {0, 3});
    // The files are named from one but the keys count from zero, so Koma(0) is ONE.BMP and Koma(9)
    // is TEN.BMP.
    const char *koma[] = {"ONE.BMP", "TWO.BMP",   "THREE.BMP", "FOUR.BMP", "FIVE.BMP",
                          "SIX.BMP", "SEVEN.BMP", "EIGHT.BMP", "NINE.BMP", "TEN.BMP"};
    for (int i = 0; i < 10; ++i)
        Add(t, cd, Idx("Koma", i), F::File, R::StoredDefault, QLatin1String(koma[i]));
    // This choice starts at 1, not 0; the 0 here is the replaceFrom text.
    AddStored(t, cfg, "OptRsize", F::Choice, "1", "0", {1, 2});
    AddNumber(t, cfg, "OptKeta", F::Choice, "0", {0, 2});
    AddNumber(t, cd, "OptEdit", F::Choice, "0", {0, 1});
    AddStored(t, cd, "OptEdit2", F::File, "MSPAINT.EXE");
    AddNumber(t, cfg, "OptMColor", F::Choice, "0", {0, 4});
    Add(t, cfg, QStringLiteral("Maing"), F::File, R::None);
    AddStored(t, cfg, "OptLay", F::Switch, "0");
    AddStored(t, cfg, "OptKyo", F::Switch, "1");
    AddNumber(t, cfg, "OptKyo2", F::Choice, "1", {0, 3});
    // The default has a fraction, so a reader that takes whole numbers only would lose half a
    // twip.
    Add(t, cfg, QStringLiteral("KyoPosX"), F::Twips, R::InMemoryDefault, QStringLiteral("5377.5"));
    // Separate from the loop because only this entry of the family has a replaceFrom text.
    Add(t, rlt, Idx("OptNewPrn", 0), F::Switch, R::StoredDefault, QStringLiteral("1"), QStringLiteral("0"));
    for (int i = 1; i <= 8; ++i)
        Add(t, rlt, Idx("OptNewPrn", i), F::Switch, R::StoredDefault, QStringLiteral("1"));
    Add(t, rlt, Idx("OptNewPrn", 9), F::Count, R::StoredDefault, QStringLiteral("10"), QString(), {-250, 250});
    Add(t, rlt, Idx("OptNewPrn", 10), F::Count, R::StoredDefault, QStringLiteral("10"), QString(), {-250, 250});
    // The pair starts as 1 and 2, two different numbers, and neither may be 0.
    Add(t, cfg, Idx("OptSwap", 0), F::Count, R::StoredDefault, QStringLiteral("1"), QString(), {1, 56});
    Add(t, cfg, Idx("OptSwap", 1), F::Count, R::StoredDefault, QStringLiteral("2"), QString(), {1, 56});

    // The presentation view's options are kept in memory until the teacher
    // changes one, so a settings file never holds them unasked.
    Add(t, cd, QStringLiteral("OptHappyo"), F::Switch, R::InMemoryDefault, QStringLiteral("0"));
    Add(t, cd, QStringLiteral("OptHappyoJun"), F::Switch, R::InMemoryDefault, QStringLiteral("0"));
    Add(t, cd, QStringLiteral("OptHappyoRnd"), F::Switch, R::InMemoryDefault, QStringLiteral("0"));
    Add(t, cd, QStringLiteral("HappyoTime"), F::Count, R::InMemoryDefault, QStringLiteral("5"), QString(), {2, 20});
    Add(t, cd, QStringLiteral("HappyoScreen"), F::Choice, R::InMemoryDefault, QStringLiteral("0"), QString(), {0, 9});
    // Written only once chosen in the record window.
    Add(t, cfg, QStringLiteral("OptMado"), F::Switch, R::InMemoryDefault, QStringLiteral("0"));

    // Its default, DefaultBackupDir(), follows the home folder of the moment.
    Add(t, cfg, QStringLiteral("BackupDir"), F::File, R::NotLoaded);
    return t;
}

} // namespace

const QList<KeySpec> &SettingKeys()
{
    // Built on the first call and unchanged afterwards, so pointers handed out by FindKey stay
    // valid until the program ends.
    static const QList<KeySpec> table = BuildTable();
    return table;
}

const KeySpec *FindKey(const QString &key)
{
    // A linear search with an exact, case-sensitive match; the first hit wins.
    for (const KeySpec &k : SettingKeys())
        if (k.key == key)
            return &k;
    return nullptr;
}

// An empty result has two meanings: the key is unknown, or it has no default in the table. FindKey
// tells them apart. For BackupDir the result is empty too, and its default comes from
// DefaultBackupDir.
QString DefaultOf(const QString &key)
{
    const KeySpec *k = FindKey(key);
    return k ? k->defaultValue : QString();
}

// Empty for an unknown key.
QString SectionOfKey(const QString &key)
{
    const KeySpec *k = FindKey(key);
    return k ? k->section : QString();
}

// Worked out anew on each call and returned as a path only; the folder is not created here.
QString DefaultBackupDir() { return QDir::homePath() + QStringLiteral("/POTORAN-backup"); }
