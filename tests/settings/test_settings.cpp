// The settings store, the key table's start-up rules and the number reading.

#include "FileBytes.h"
#include "HostileFiles.h"
#include "TestContext.h"
#include "settings/ColourSetting.h"
#include "settings/KeyTable.h"
#include "settings/NumberReading.h"
#include "shell/StartupLoad.h"
#include "shell/ui/StartUp.h"

#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QSettings>
#include <QTest>

#include <sys/inotify.h>
#include <unistd.h>

namespace {
using Map = QMap<QString, QString>;

// Every key and value an INI file holds, as "Section/Key".
Map IniContents(const QString &path)
{
    // QSettings undoes the key escapes, so a key stored as StInfo%280%29 comes back as StInfo(0)
    // and can be compared with the plain names used in the tests.
    QSettings ini(path, QSettings::IniFormat);
    Map m;
    for (const QString &k : ini.allKeys())
        m.insert(k, ini.value(k).toString());
    return m;
}

// A screen of 1025 × 825 pixels: centred defaults with a fraction.
const QSizeF kScreen(15375, 12375);

// Counts the times the file at path is written from now on: each write puts
// a whole new file in its place, made under the name (the first time) or
// renamed onto it.
class FileWrites {
public:
    // Kept as encoded bytes because inotify reports file names as raw bytes, not as QString.
    explicit FileWrites(const QString &path) : name_(QFile::encodeName(QFileInfo(path).fileName()))
    {
        // Non-blocking, so that count() comes back when no event is waiting; a blocking read would
        // hang any test that expects no write.
        fd_ = inotify_init1(IN_NONBLOCK | IN_CLOEXEC);
        // The watch is on the folder, not the file: a replaced file is a new inode, and a watch on
        // the old one would miss later writes. It also lets the watch start before the file
        // exists, though the folder must be there already.
        if (fd_ >= 0)
            inotify_add_watch(fd_, QFile::encodeName(QFileInfo(path).absolutePath()).constData(),
                              IN_CREATE | IN_MOVED_TO);
    }
    // Closing the descriptor also removes its watch.
    ~FileWrites()
    {
        if (fd_ >= 0)
            ::close(fd_);
    }
    // To be checked before trusting a count of 0: with no descriptor every read fails, and count()
    // would report no writes whatever happened.
    bool watching() const { return fd_ >= 0; }
    // The writes since the last call.
    int count()
    {
        // Reading takes the events off the queue, which is why a later call sees only newer
        // writes.
        int n = 0;
        // The kernel fills the buffer with inotify_event records that are read in place through a
        // cast, so it needs their alignment. It must also have room for at least one record with
        // the longest file name, or the read fails.
        alignas(inotify_event) char buffer[8192];
        ssize_t got;
        // One read may not empty the queue. The loop ends when read gives -1, which on this
        // descriptor is the normal sign that nothing is left.
        while ((got = ::read(fd_, buffer, sizeof buffer)) > 0) {
            for (char *p = buffer; p < buffer + got;) {
                const auto *e = reinterpret_cast<const inotify_event *>(p);
                // Other files in the folder, such as the temporary one that is later renamed,
                // raise events too and are filtered out by name. The name is padded with null
                // bytes, but the comparison stops at the first one.
                if (e->len > 0 && name_ == e->name)
                    ++n;
                // Records vary in length: the fixed header is followed by len bytes of name,
                // padding included. Stepping by the header alone would land inside the name.
                p += sizeof(inotify_event) + e->len;
            }
        }
        return n;
    }

private:
    QByteArray name_;
    int fd_ = -1;
};
} // namespace

// Each test that touches stored settings builds its own TestContext, and with it its own settings
// file. Start-up is run with kScreen throughout, so the centred positions come out the same in
// each test.
class TestSettings : public QObject {
    Q_OBJECT
private slots:
    void numberReading_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<double>("value");
        // 0x0080C0FF is 0x80 * 65536 + 0xC0FF = 8388608 + 49407 = 8438015. The closing & is
        // optional, as the next row shows.
        QTest::newRow("hex with &") << "&H0080C0FF&" << 8438015.0;
        QTest::newRow("hex without &") << "&H00FFFFC0" << 16777152.0;
        // Hex is taken as a signed 32-bit number: 0x80000012 is 2147483666, less 4294967296 gives
        // -2147483630. By the same rule all ones gives -1.
        QTest::newRow("system colour pattern") << "&H80000012&" << -2147483630.0;
        QTest::newRow("all ones") << "&HFFFFFFFF&" << -1.0;
        QTest::newRow("lower-case hex") << "&hff" << 255.0;
        // Reading stops at the first character that is not a hex digit, so 1F is kept and gives
        // 31. With no digits at all the result is 0.
        QTest::newRow("hex, junk after") << "&H1Fzz" << 31.0;
        QTest::newRow("hex, no digits") << "&H" << 0.0;
        QTest::newRow("hex, leading blanks") << "  &H10&" << 16.0;
        QTest::newRow("decimal colour") << "16777152" << 16777152.0;
        QTest::newRow("negative") << "-120" << -120.0;
        QTest::newRow("plus sign") << "+7" << 7.0;
        QTest::newRow("fraction") << "1687.5" << 1687.5;
        QTest::newRow("negative fraction") << "-0.25" << -0.25;
        QTest::newRow("bare fraction") << ".5" << 0.5;
        QTest::newRow("trailing point") << "5." << 5.0;
        QTest::newRow("leading blanks") << "   42" << 42.0;
        QTest::newRow("junk after number") << "12abc" << 12.0;
        QTest::newRow("no exponent") << "1e5" << 1.0;
        // Text with no number in it reads as 0; the caller gets no sign of failure.
        QTest::newRow("junk") << "abc" << 0.0;
        QTest::newRow("sign only") << "-" << 0.0;
        QTest::newRow("empty") << "" << 0.0;
        QTest::newRow("blanks only") << "   " << 0.0;
        // Only ASCII digits count, although QChar would class these as digits too.
        QTest::newRow("full-width digits") << "１２" << 0.0;
    }
    void numberReading()
    {
        QFETCH(QString, text);
        QFETCH(double, value);
        // QCOMPARE lets doubles differ by a tiny relative amount, but the fractions in the table
        // (1687.5, -0.25, 0.5) are exact in binary, so rounding plays no part.
        QCOMPARE(ReadNumber(text), value);
    }

    void readInt_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("value");
        QTest::newRow("fraction dropped") << "1687.5" << 1687;
        // Dropping the fraction gives -2; rounding down would give -3.
        QTest::newRow("negative fraction toward zero") << "-2.75" << -2;
        // The subtraction is done in 64 bits, where -2147483630 comes out exactly, before it is
        // narrowed to int.
        QTest::newRow("system colour") << "&H80000012&" << int(0x80000012u - 0x100000000ll);
        // A number beyond the int range is held at the largest int instead of wrapping round.
        QTest::newRow("too big") << "99999999999" << 2147483647;
    }
    void readInt()
    {
        QFETCH(QString, text);
        QFETCH(int, value);
        QCOMPARE(ReadInt(text), value);
    }

    void twipsText_data()
    {
        QTest::addColumn<double>("value");
        QTest::addColumn<QString>("text");
        // Whole numbers are written without a decimal point, so the text matches what is stored
        // for whole positions.
        QTest::newRow("whole") << 2325.0 << "2325";
        QTest::newRow("half") << 1687.5 << "1687.5";
        QTest::newRow("negative") << -120.0 << "-120";
        QTest::newRow("zero") << 0.0 << "0";
    }
    void twipsText()
    {
        QFETCH(double, value);
        QFETCH(QString, text);
        QCOMPARE(TwipsText(value), text);
    }

    void coloursInBothForms()
    {
        QCOMPARE(ReadNumber(QStringLiteral("16777152")), ReadNumber(QStringLiteral("&H00FFFFC0&")));
        // The lowest byte is red and the third is blue, the reverse of the usual RRGGBB order: in
        // 0x00FFFFC0 the C0 is red, and green and blue are FF.
        QCOMPARE(Colours::FromSetting(QStringLiteral("16777152")), QColor(0xC0, 0xFF, 0xFF));
        QCOMPARE(Colours::FromSetting(QStringLiteral("&H00FFFFC0&")), QColor(0xC0, 0xFF, 0xFF));
        QPalette pal;
        // With the high bit set the value names a system colour, which is looked up in the palette
        // passed in. An unlikely colour is used so that a fixed black could not pass for the
        // looked-up one.
        pal.setColor(QPalette::ButtonText, QColor(1, 2, 3));
        QCOMPARE(Colours::FromSetting(QStringLiteral("&H80000012&"), pal), QColor(1, 2, 3));
    }

    void storeRoundTrip()
    {
        TestContext t;
        // The comma and the blank matter: an INI file read by QSettings splits an unquoted value
        // at commas into a list, so the text has to be escaped on the way out to come back whole.
        t.settings.WriteSetting(QStringLiteral("RltVal"), QStringLiteral("StInfo(0)"),
                                QStringLiteral("県立 第一, 高校"));
        t.settings.WriteSetting(QStringLiteral("FilesHistory"), QStringLiteral("Rireki(0)"),
                                QStringLiteral("/home/先生/1年A組.MEM"));
        // A second store on the same path stands for the next run of the program: what it returns
        // must have been passed on by the first one.
        SettingsStore again(t.settings.fileName());
        QCOMPARE(again.ReadSetting(QStringLiteral("RltVal"), QStringLiteral("StInfo(0)")),
                 QStringLiteral("県立 第一, 高校"));
        QCOMPARE(again.ReadSetting(QStringLiteral("FilesHistory"), QStringLiteral("Rireki(0)")),
                 QStringLiteral("/home/先生/1年A組.MEM"));
        // A key that is not there reads as empty text, which callers cannot tell from a stored
        // empty value.
        QCOMPARE(again.ReadSetting(QStringLiteral("Config"), QStringLiteral("Missing")), QString());
        // Keys are exact text: no case folding.
        QCOMPARE(again.ReadSetting(QStringLiteral("RltVal"), QStringLiteral("stinfo(0)")), QString());
    }

    void firstRunWritesExactlyTheStoredDefaults()
    {
        TestContext t;
        RunStartupSteps(t.state, t.settings, t.dataPath(), kScreen, t.clock, [] {});
        Map expected;
        // Builds the same "Section/Key" form that IniContents returns, so that the two maps can be
        // compared directly.
        const auto put = [&](const char *section, const QString &key, const char *value) {
            expected.insert(QLatin1String(section) + QLatin1Char('/') + key, QLatin1String(value));
        };
        const auto idx = [](const char *stem, int i) {
            return QStringLiteral("%1(%2)").arg(QLatin1String(stem)).arg(i);
        };
        // The list comes to 33 keys under Config, 15 under CountDown and 39 under RltVal, 87
        // together. firstStartWritesItsDefaultsOnce checks that total, so a new stored default has
        // to be added here and counted there.
        put("Config", "OptLogo", "1");
        put("Config", "OptLAct", "1");
        put("Config", "OptLATab", "3");
        for (int n = 0; n < 5; ++n) {
            put("Config", idx("OptDEnd", n), "0");
            put("Config", idx("OptCenter", n), "0");
        }
        put("Config", "OptSelf", "0");
        for (int i = 0; i < 4; ++i)
            put("Config", idx("BackDT", i), "1");
        put("Config", "OptClm1", "0");
        put("Config", "OptClm2", "0");
        put("Config", "OptClm22", "1");
        put("Config", "OptArr", "0");
        put("Config", "OptArr2", "0");
        put("Config", "OptView", "0");
        put("Config", "OptNumLink", "0");
        put("Config", "OptRsize", "1");
        put("Config", "OptKeta", "0");
        put("Config", "OptMColor", "0");
        put("Config", "OptLay", "0");
        put("Config", "OptKyo", "1");
        put("Config", "OptKyo2", "1");
        put("Config", idx("OptSwap", 0), "1");
        put("Config", idx("OptSwap", 1), "2");
        put("CountDown", "OptWait", "1");
        put("CountDown", "WaitTime", "10");
        put("CountDown", "OptWsize", "0");
        const char *koma[] = {"ONE.BMP", "TWO.BMP",   "THREE.BMP", "FOUR.BMP", "FIVE.BMP",
                              "SIX.BMP", "SEVEN.BMP", "EIGHT.BMP", "NINE.BMP", "TEN.BMP"};
        for (int i = 0; i < 10; ++i)
            put("CountDown", idx("Koma", i), koma[i]);
        put("CountDown", "OptEdit", "0");
        put("CountDown", "OptEdit2", "MSPAINT.EXE");
        // Of the StInfo keys only index 4 has a stored default; index 0 is checked further down to
        // be empty in memory and absent from the file.
        put("RltVal", idx("StInfo", 4), "0");
        for (int i = 0; i < 7; ++i)
            put("RltVal", idx("NoLine", i), "0");
        for (int i = 0; i < 8; ++i)
            put("RltVal", idx("NoRow", i), "0");
        for (int i = 0; i < 12; ++i)
            put("RltVal", idx("NoZaseki", i), "0");
        for (int i = 0; i <= 8; ++i)
            put("RltVal", idx("OptNewPrn", i), "1");
        // The last two indices have a default of their own, which is why the loop above stops at
        // 8.
        put("RltVal", idx("OptNewPrn", 9), "10");
        put("RltVal", idx("OptNewPrn", 10), "10");

        const Map stored = IniContents(t.settings.fileName());
        // Whole maps are compared, so a key too many fails the test just as a missing or different
        // one does.
        QCOMPARE(stored, expected);

        // The in-memory-only values are there, in memory.
        QCOMPARE(t.state.options.text(Key::OptHCol(0)), QStringLiteral("&H80000012&"));
        QCOMPARE(t.state.options.text(Key::OptHCol(1)), QStringLiteral("&H00FFFFC0&"));
        QCOMPARE(t.state.options.text(Key::OptHCol(2)), QStringLiteral("&H80000012&"));
        QCOMPARE(t.state.options.text(Key::OptHCol(3)), QStringLiteral("&H0080C0FF&"));
        // The top bit is clear here, so the signed reading leaves the value positive.
        QCOMPARE(ReadInt(t.state.options.text(Key::OptHCol(3))), 0x0080C0FF);
        QCOMPARE(t.state.options.text(Key::KyoPosX), QStringLiteral("5377.5"));
        QCOMPARE(t.state.options.text(Key::StInfo(0)), QString());
        // Maing is loaded only under colour scheme 4, and the default scheme is 0. Checking
        // contains() and not the text tells a key that was left out from one loaded as empty.
        QVERIFY(!t.state.options.contains(Key::Maing));
        for (const QString &r : t.state.Rireki)
            QCOMPARE(r, QString());

        // The raw file never names them either (QSettings escapes the parentheses).
        QByteArray raw;
        // Some names are stems, so OptHCol and Rireki cover all their indices. StInfo is given
        // with its index, because StInfo(4) is stored and a bare stem would match it.
        QVERIFY(ReadBytes(t.settings.fileName(), raw));
        for (const char *absent : {"OptHCol", "Maing", "KyoPosX", "StInfo%280%29", "Rireki", "S_Left", "I_Top"})
            QVERIFY2(!raw.contains(absent), absent);
    }

    void secondRunWritesNothingNew()
    {
        TestContext t;
        RunStartupSteps(t.state, t.settings, t.dataPath(), kScreen, t.clock, [] {});
        const Map first = IniContents(t.settings.fileName());
        // Only the state is new; the store is the one the first start wrote to, so now the values
        // are found and not filled in.
        AppState again;
        RunStartupSteps(again, t.settings, t.dataPath(), kScreen, t.clock, [] {});
        QCOMPARE(IniContents(t.settings.fileName()), first);
        // Covers the defaults kept only in memory as well: they are worked out afresh on each
        // start and must come out equal for the same screen.
        QCOMPARE(again.options, t.state.options);
    }

    // 87 defaults, one write of the file; a second start has
    // nothing to write.
    void firstStartWritesItsDefaultsOnce()
    {
        TestContext t;
        // Must be set up before start-up runs, since only writes after this point are seen.
        FileWrites writes(t.settings.fileName());
        QVERIFY(writes.watching());
        RunStartupSteps(t.state, t.settings, t.dataPath(), kScreen, t.clock, [] {});
        // One replacement for all the defaults shows that they are gathered up; saving after each
        // key would give 87 here.
        QCOMPARE(writes.count(), 1);
        QCOMPARE(IniContents(t.settings.fileName()).size(), 87);
        AppState again;
        // A new store has to take its values from the file, as a new process would.
        SettingsStore store(t.settings.fileName());
        RunStartupSteps(again, store, t.dataPath(), kScreen, t.clock, [] {});
        // The call above already took the first start's event, so this counts the second start
        // alone.
        QCOMPARE(writes.count(), 0);
        QCOMPARE(again.options, t.state.options);
    }

    // A value the file holds already is not written again; another is.
    void writeOnlyWhatTheFileDoesNotHold()
    {
        TestContext t;
        // Done before the watcher exists, so creating the file is not counted.
        t.settings.WriteSetting(QStringLiteral("CountDown"), QStringLiteral("OptWait"), QStringLiteral("0"));
        FileWrites writes(t.settings.fileName());
        t.settings.WriteSetting(QStringLiteral("CountDown"), QStringLiteral("OptWait"), QStringLiteral("0"));
        QCOMPARE(writes.count(), 0);
        t.settings.WriteSetting(QStringLiteral("CountDown"), QStringLiteral("OptWait"), QStringLiteral("1"));
        QCOMPARE(writes.count(), 1);
    }

    // Two copies of the program share the file: the last value written wins,
    // also when it is the value this copy wrote before the other one wrote
    // its own, and the other copy's other keys stay.
    void lastWriteWinsBetweenTwoCopies_data()
    {
        QTest::addColumn<QByteArray>("other"); // the file as the other copy wrote it
        QTest::newRow("the same key") << QByteArray("[CountDown]\nOptWait=2\n");
        QTest::newRow("and another one") << QByteArray("[CountDown]\nOptWait=2\nWaitTime=5\n");
    }
    void lastWriteWinsBetweenTwoCopies()
    {
        QFETCH(QByteArray, other);
        TestContext t;
        const QString path = t.settings.fileName();
        t.settings.WriteSetting(QStringLiteral("CountDown"), QStringLiteral("OptWait"), QStringLiteral("0"));
        // Compared byte for byte, which fixes the layout as well as the value and shows that the
        // file holds this one key only.
        QCOMPARE(FileBytes(path), QByteArray("[CountDown]\nOptWait=0\n"));
        {
            // The other copy's QSettings replaces the file, as this one does.
            QSaveFile f(path);
            // QSaveFile writes to a temporary file, and commit() renames it over the path. The
            // store under test therefore meets a wholly new file, not a changed one.
            QVERIFY(f.open(QIODevice::WriteOnly));
            f.write(other);
            QVERIFY(f.commit());
        }
        // The value equals the one this copy wrote last, but the file now holds 2. A store that
        // compared with its own memory would skip this write and leave the 2 standing.
        t.settings.WriteSetting(QStringLiteral("CountDown"), QStringLiteral("OptWait"), QStringLiteral("0"));
        // Only the one value may differ from the other copy's file. In the second row the result
        // is OptWait=0 followed by WaitTime=5, so the other copy's new key has to survive.
        QByteArray expected = other;
        expected.replace("OptWait=2", "OptWait=0");
        QCOMPARE(FileBytes(path), expected);
    }

    void startupRules_data()
    {
        QTest::addColumn<QString>("section");
        QTest::addColumn<QString>("key");
        QTest::addColumn<QString>("stored");
        QTest::addColumn<QString>("inMemory");
        QTest::addColumn<QString>("storedAfter");
        // A corrected value changes in the file too, not only in memory, as the last column shows.
        QTest::newRow("OptLATab 4 becomes 3") << "Config"
                                              << "OptLATab"
                                              << "4"
                                              << "3"
                                              << "3";
        QTest::newRow("OptLATab 2 stays") << "Config"
                                          << "OptLATab"
                                          << "2"
                                          << "2"
                                          << "2";
        // The rule is for exactly 4, not a limit: 5 passes through although it is larger.
        QTest::newRow("OptLATab 5 is loaded as is") << "Config"
                                                    << "OptLATab"
                                                    << "5"
                                                    << "5"
                                                    << "5";
        QTest::newRow("OptSelf 1 becomes 0") << "Config"
                                             << "OptSelf"
                                             << "1"
                                             << "0"
                                             << "0";
        // Only 0 is replaced; the next row shows that 2 is left alone.
        QTest::newRow("OptRsize 0 becomes 1") << "Config"
                                              << "OptRsize"
                                              << "0"
                                              << "1"
                                              << "1";
        QTest::newRow("OptRsize 2 stays") << "Config"
                                          << "OptRsize"
                                          << "2"
                                          << "2"
                                          << "2";
        QTest::newRow("OptNewPrn(0) 0 becomes 1") << "RltVal"
                                                  << "OptNewPrn(0)"
                                                  << "0"
                                                  << "1"
                                                  << "1";
        // The rule that turns 0 into 1 applies to index 0 of OptNewPrn only.
        QTest::newRow("OptNewPrn(1) 0 stays") << "RltVal"
                                              << "OptNewPrn(1)"
                                              << "0"
                                              << "0"
                                              << "0";
        QTest::newRow("OptLogo 0 stays") << "Config"
                                         << "OptLogo"
                                         << "0"
                                         << "0"
                                         << "0";
        // Start-up does no range check here, so code that uses the number has to be ready for any
        // text. The OptClm2 row shows the same for something that is not a number.
        QTest::newRow("WaitTime out of range stays") << "CountDown"
                                                     << "WaitTime"
                                                     << "99"
                                                     << "99"
                                                     << "99";
        QTest::newRow("OptClm2 junk stays") << "Config"
                                            << "OptClm2"
                                            << "x"
                                            << "x"
                                            << "x";
        // OptHCol has no default in the file, yet a stored value is still read and wins over the
        // one in memory. Its text is not turned into the hex form.
        QTest::newRow("colour in decimal stays") << "Config"
                                                 << "OptHCol(1)"
                                                 << "16777152"
                                                 << "16777152"
                                                 << "16777152";
        QTest::newRow("KyoPosX kept") << "Config"
                                      << "KyoPosX"
                                      << "3000"
                                      << "3000"
                                      << "3000";
        QTest::newRow("heading text kept") << "RltVal"
                                           << "StInfo(2)"
                                           << "3組"
                                           << "3組"
                                           << "3組";
        QTest::newRow("recent entry kept") << "FilesHistory"
                                           << "Rireki(3)"
                                           << "/a/b.MEM"
                                           << "/a/b.MEM"
                                           << "/a/b.MEM";
    }
    void startupRules()
    {
        QFETCH(QString, section);
        QFETCH(QString, key);
        QFETCH(QString, stored);
        QFETCH(QString, inMemory);
        QFETCH(QString, storedAfter);
        TestContext t;
        // Has to come before start-up, which would otherwise find no value and fill in the
        // default.
        t.settings.WriteSetting(section, key, stored);
        RunStartupSteps(t.state, t.settings, t.dataPath(), kScreen, t.clock, [] {});
        QCOMPARE(t.state.options.text(SettingKey(key)), inMemory);
        // Read through a new store, to show what a later run would get and not what this store
        // remembers.
        QCOMPARE(SettingsStore(t.settings.fileName()).ReadSetting(section, key), storedAfter);
        // Ties the table to the key lookup: the section used for storing must be the one
        // SectionOfKey gives for that key.
        QCOMPARE(SectionOfKey(key), section);
    }

    void recentListFillsRireki()
    {
        TestContext t;
        t.settings.WriteSetting(QStringLiteral("FilesHistory"), QStringLiteral("Rireki(0)"),
                                QStringLiteral("/x/1.MEM"));
        t.settings.WriteSetting(QStringLiteral("FilesHistory"), QStringLiteral("Rireki(4)"),
                                QStringLiteral("/x/5.MEM"));
        RunStartupSteps(t.state, t.settings, t.dataPath(), kScreen, t.clock, [] {});
        QCOMPARE(t.state.Rireki[0], QStringLiteral("/x/1.MEM"));
        // Entries keep their own index: the gap between 0 and 4 stays empty and the list is not
        // closed up.
        QCOMPARE(t.state.Rireki[1], QString());
        QCOMPARE(t.state.Rireki[4], QStringLiteral("/x/5.MEM"));
    }

    void backgroundPictureOnlyUnderScheme4_data()
    {
        QTest::addColumn<QString>("scheme");
        QTest::addColumn<bool>("loaded");
        QTest::addColumn<quint32>("fore");
        QTest::newRow("deep sea") << "0" << false << 0x00808000u;
        QTest::newRow("sunset") << "1" << false << 0x000080FFu;
        QTest::newRow("picture") << "4" << true << 0u;
    }
    void backgroundPictureOnlyUnderScheme4()
    {
        QFETCH(QString, scheme);
        QFETCH(bool, loaded);
        QFETCH(quint32, fore);
        TestContext t;
        t.settings.WriteSetting(QStringLiteral("Config"), QStringLiteral("OptMColor"), scheme);
        // The picture path is stored for each scheme, so a missing key in memory comes from the
        // scheme and not from an empty store.
        t.settings.WriteSetting(QStringLiteral("Config"), QStringLiteral("Maing"), QStringLiteral("/p/back.jpg"));
        RunStartupSteps(t.state, t.settings, t.dataPath(), kScreen, t.clock, [] {});
        QCOMPARE(t.state.options.contains(Key::Maing), loaded);
        if (loaded)
            QCOMPARE(t.state.options.text(Key::Maing), QStringLiteral("/p/back.jpg"));
        QCOMPARE(t.state.TitleForeColor, fore);
    }

    void positions_data()
    {
        QTest::addColumn<Map>("stored");
        QTest::addColumn<Map>("expected");
        // DefaultLeft = (15375 - 12000) / 2 = 1687.5, DefaultTop = (12375 - 9000) / 2 = 1687.5.
        QTest::newRow("empty store: centred, list 2200 to the left")
            << Map{} << Map{{"S_Left", "1687.5"}, {"S_Top", "1687.5"}, {"T_Left", "1687.5"}, {"T_Top", "1687.5"},
                            {"C_Left", "1687.5"}, {"C_Top", "1687.5"}, {"R_Left", "1687.5"}, {"R_Top", "1687.5"},
                            {"I_Left", "-512.5"}, {"I_Top", "1687.5"}, {"P_Left", "1687.5"}, {"P_Top", "1687.5"}};
        // Only the S_ pair is pulled back to the centre. The T_ pair holds the same numbers and
        // keeps them, so the correction is not a general rule for positions.
        QTest::newRow("main window saved minimised comes back centred")
            << Map{{"S_Left", "-32000"}, {"S_Top", "-32000"}, {"T_Left", "-32000"}, {"T_Top", "-32000"}}
            << Map{{"S_Left", "1687.5"}, {"S_Top", "1687.5"}, {"T_Left", "-32000"}, {"T_Top", "-32000"}};
        // The limit lies just below zero: 0 is kept and -1 is replaced. Left and top are judged
        // separately, so one may be centred while the other keeps its stored value.
        QTest::newRow("zero and small negative")
            << Map{{"S_Left", "0"}, {"S_Top", "-1"}} << Map{{"S_Left", "0"}, {"S_Top", "1687.5"}};
        // I_Top defaults to the final C_Top, 2000 here and not the centred 1687.5. C_Top must
        // therefore be settled before I_Top is worked out.
        QTest::newRow("I_Top follows the stored C_Top")
            << Map{{"C_Top", "2000"}} << Map{{"C_Top", "2000"}, {"I_Top", "2000"}};
        QTest::newRow("I_Top stored wins")
            << Map{{"C_Top", "2000"}, {"I_Top", "500"}} << Map{{"C_Top", "2000"}, {"I_Top", "500"}};
        // The text is passed on without being read as a number, so even "junk" stays as it is.
        QTest::newRow("stored values used as text")
            << Map{{"R_Left", "123.25"}, {"P_Top", "junk"}} << Map{{"R_Left", "123.25"}, {"P_Top", "junk"}};
    }
    void positions()
    {
        QFETCH(Map, stored);
        QFETCH(Map, expected);
        TestContext t;
        for (auto it = stored.cbegin(); it != stored.cend(); ++it)
            t.settings.WriteSetting(QStringLiteral("Position"), it.key(), it.value());
        RunStartupSteps(t.state, t.settings, t.dataPath(), kScreen, t.clock, [] {});
        // Only the keys named in the row are checked, which lets a row list just the positions it
        // is about.
        for (auto it = expected.cbegin(); it != expected.cend(); ++it)
            QCOMPARE(t.state.options.text(SettingKey(it.key())), it.value());
        // Start-up never writes a position.
        SettingsStore after(t.settings.fileName());
        // For a key the row did not store, both sides are empty, which shows that no default was
        // written. For the minimised row it shows that S_Left is corrected in memory only and the
        // file still says -32000.
        for (const char *k : {"S_Left", "S_Top", "T_Left", "C_Top", "I_Left", "I_Top", "P_Top"})
            QCOMPARE(after.ReadSetting(QStringLiteral("Position"), QLatin1String(k)), stored.value(QLatin1String(k)));
    }

    void garbageFileNeverStopsStartup()
    {
        TestContext t;
        const QString path = t.settings.fileName();
        QVERIFY(WriteBytes(path, "\x01\x02\xff\xfe garbage\n[Config\nOptWait\n=\xff\n[CountDown]\nWaitTime=5\n[[[\n"));
        // Opened after the bytes are in place, so this store meets the damaged file on its first
        // reading.
        SettingsStore store(path);
        AppState state;
        RunStartupSteps(state, store, t.dataPath(), kScreen, t.clock, [] {});
        // The section after the broken lines is still read, so one bad part does not cost the user
        // the rest of the file.
        QCOMPARE(state.options.text(Key::WaitTime), QStringLiteral("5"));
        // The stray OptWait line carries no value and stands outside CountDown, so the default is
        // used.
        QCOMPARE(state.options.text(Key::OptWait), QStringLiteral("1"));
        QCOMPARE(state.options.text(Key::Koma(9)), QStringLiteral("TEN.BMP"));
        QCOMPARE(state.options.text(Key::S_Left), QStringLiteral("1687.5"));
    }

    // Found by fuzz_settings: a sub-section standing above its section hid
    // that section's keys from the first start (QSettings looked for them in
    // the sub-section only), and the next start, after the file had been
    // written, saw them: the file's values are now read the same both times.
    void subSectionAboveItsSectionHidesNothing()
    {
        TestContext t;
        const QString path = t.settings.fileName();
        QVERIFY(WriteBytes(path, "[Config/Old]\nOptLogo=0\n[Config]\nOptHCol%281%29=16777152\nOptKeta=2\n"));
        SettingsStore store(path);
        // Asked before start-up has written anything: the first reading of the file is the one at
        // stake. The key is stored escaped and asked for in its plain form.
        QCOMPARE(store.ReadSetting(QStringLiteral("Config"), QStringLiteral("OptHCol(1)")),
                 QStringLiteral("16777152"));
        AppState first;
        RunStartupSteps(first, store, t.dataPath(), kScreen, t.clock, [] {});
        QCOMPARE(first.options.text(Key::OptHCol(1)), QStringLiteral("16777152"));
        QCOMPARE(first.options.text(Key::OptKeta), QStringLiteral("2"));
        // By now the first start has added its defaults and the file has been rewritten, so its
        // layout may differ from the one above.
        AppState second;
        SettingsStore again(path);
        RunStartupSteps(second, again, t.dataPath(), kScreen, t.clock, [] {});
        // Comparing all the options, not just the two stored ones, catches any other key that the
        // two readings of the file treat differently.
        QCOMPARE(second.options, first.options);
    }

    void unwritableStoreNeverRaises()
    {
        TestContext t;
        // The settings folder's place is taken by a plain file: nothing can be saved.
        QVERIFY(WriteBytes(t.dir.path() + QStringLiteral("/blocked"), QByteArray()));
        // The path leads through a plain file, so neither the folders nor the settings file can be
        // created. Unlike missing permissions, this fails for root as well.
        SettingsStore store(t.dir.path() + QStringLiteral("/blocked/POTORAN/POTORAN.ini"));
        AppState state;
        RunStartupSteps(state, store, t.dataPath(), kScreen, t.clock, [] {});
        QCOMPARE(state.options.text(Key::OptLATab), QStringLiteral("3"));
        QCOMPARE(state.options.text(Key::OptEdit2), QStringLiteral("MSPAINT.EXE"));
        QVERIFY(!QFile::exists(t.dir.path() + QStringLiteral("/blocked/POTORAN/POTORAN.ini")));
        // A single write outside start-up must fail just as quietly.
        store.WriteSetting(QStringLiteral("Config"), QStringLiteral("OptWait"), QStringLiteral("0"));
        // The store and the start-up steps stay silent about the failure; telling the user is left
        // to ReportUnkeptSettings, which this test does not call.
        QVERIFY(t.dialogs.messages.isEmpty());
    }

    // Settings that cannot be kept are told at start-up, naming the folder;
    // a settings path that is no plain file is never opened (a pipe would
    // hold start-up for ever), and the program runs on its defaults.
    void settingsThatCannotBeKept_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<int>("problem");
        QTest::newRow("a plain file") << "plain" << int(SettingsStore::KeepProblem::None);
        QTest::newRow("no file yet") << "none" << int(SettingsStore::KeepProblem::None);
        QTest::newRow("config folder is a file") << "folder is a file" << int(SettingsStore::KeepProblem::CannotKeep);
        QTest::newRow("settings file is a pipe") << "pipe" << int(SettingsStore::KeepProblem::NotPlainFile);
        QTest::newRow("settings file is a folder") << "folder" << int(SettingsStore::KeepProblem::NotPlainFile);
        QTest::newRow("settings file links to a device") << "device" << int(SettingsStore::KeepProblem::NotPlainFile);
    }
    void settingsThatCannotBeKept()
    {
        QFETCH(QString, kind);
        QFETCH(int, problem);
        TestContext t;
        QString folder = t.dir.path() + QStringLiteral("/xdg/POTORAN");
        QVERIFY(QDir().mkpath(folder));
        if (kind == QLatin1String("plain")) {
            QVERIFY(WriteBytes(folder + QStringLiteral("/POTORAN.ini"), "[CountDown]\nOptWait=0\n"));
        } else if (kind == QLatin1String("folder is a file")) {
            // XDG_CONFIG_HOME naming a file
            QVERIFY(WriteBytes(t.dir.path() + QStringLiteral("/xdgfile"), "x"));
            // The folder made above is left unused in this case; the new one lies below a plain
            // file and cannot be created.
            folder = t.dir.path() + QStringLiteral("/xdgfile/POTORAN");
        } else if (kind == QLatin1String("pipe")) {
            QVERIFY(MakeHostile(Hostile::Pipe, folder + QStringLiteral("/POTORAN.ini")));
        } else if (kind == QLatin1String("folder")) {
            QVERIFY(MakeHostile(Hostile::Folder, folder + QStringLiteral("/POTORAN.ini")));
        } else if (kind == QLatin1String("device")) {
            QVERIFY(MakeHostile(Hostile::DeviceLink, folder + QStringLiteral("/POTORAN.ini")));
        }
        // For the pipe row, merely getting past this line is part of the test: opening a pipe to
        // read waits until something opens it to write.
        SettingsStore store(folder + QStringLiteral("/POTORAN.ini"));
        // The problem is known as soon as the store is built, before any write has been tried, so
        // that it can be reported ahead of start-up.
        QCOMPARE(int(store.keepProblem()), problem);
        QCOMPARE(store.folder(), folder);
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wmissing-field-initializers"
        AppContext ctx{t.state, store, t.dialogs, t.clock, &t.help, &t.launcher, nullptr, t.dataPath()};
#pragma GCC diagnostic pop
        // The reply is set up before the report runs, and only for rows where a message is due.
        if (problem != int(SettingsStore::KeepProblem::None))
            t.dialogs.answerOk();
        ReportUnkeptSettings(ctx);
        RunStartupSteps(t.state, store, t.dataPath(), kScreen, t.clock, [] {});
        if (problem == int(SettingsStore::KeepProblem::None)) {
            QVERIFY(t.dialogs.messages.isEmpty());
            // The plain file stores 0, while with no file the default 1 applies, so the check
            // tells a value that was read from one that was filled in.
            QCOMPARE(t.state.options.text(Key::OptWait),
                     kind == QLatin1String("plain") ? QStringLiteral("0") : QStringLiteral("1"));
            return;
        }
        // Counted after start-up as well: the defaults that could not be saved there must not
        // bring up messages of their own.
        QCOMPARE(t.dialogs.messages.size(), 1);
        QCOMPARE(t.dialogs.messages[0].text,
                 QStringLiteral("設定のフォルダ「") + folder
                     + QStringLiteral(
                         "」に設定を保存できません。　"
                         "今回は保存されている設定か標準の設定で動作し、変更した設定は次回に残りません。　"));
        QCOMPARE(t.dialogs.messages[0].title, QStringLiteral("ぽとらん君"));
        QCOMPARE(t.dialogs.messages[0].icon, MsgIcon::Error);
        // Defaults, and what is written holds for this run.
        QCOMPARE(t.state.options.text(Key::OptLATab), QStringLiteral("3"));
        store.WriteSetting(QStringLiteral("Config"), QStringLiteral("OptArr"), QStringLiteral("1"));
        // The value is held in memory although it cannot be saved, so a change made by the user
        // works until the program ends.
        QCOMPARE(store.ReadSetting(QStringLiteral("Config"), QStringLiteral("OptArr")), QStringLiteral("1"));
        // The folder standing in the file's place must not have been replaced by a settings file.
        if (kind == QLatin1String("folder"))
            QVERIFY(QFileInfo(folder + QStringLiteral("/POTORAN.ini")).isDir());
    }

    void storeThatCannotBeSavedKeepsWhatItRead()
    {
        TestContext t;
        const QString folder = t.dir.path() + QStringLiteral("/cfg");
        QVERIFY(QDir().mkpath(folder));
        QVERIFY(
            WriteBytes(folder + QStringLiteral("/POTORAN.ini"), "[CountDown]\nOptWait=0\n[Position]\nS_Left=300\n"));
        SettingsStore store(folder + QStringLiteral("/POTORAN.ini"));
        // This read makes the store take in the file while it can still be reached; the rest of
        // the test relies on those values being kept.
        QCOMPARE(store.ReadSetting(QStringLiteral("CountDown"), QStringLiteral("OptWait")), QStringLiteral("0"));
        // From now on nothing can be saved there: the folder's place is taken by a file.
        QVERIFY(QDir().rename(folder, folder + QStringLiteral(".away")));
        // With a plain file under the folder's name, the store cannot simply make the folder again
        // and save there.
        QVERIFY(WriteBytes(folder, QByteArray()));
        AppState state;
        RunStartupSteps(state, store, t.dataPath(), kScreen, t.clock, [] {});
        // The failed default writes (OptLogo comes first) do not hide what the file held.
        QCOMPARE(state.options.text(Key::OptWait), QStringLiteral("0"));
        // Not a default: with this screen an unset S_Left would be 1687.5.
        QCOMPARE(state.options.text(Key::S_Left), QStringLiteral("300"));
        // The file held no WaitTime, so the default is taken in memory even though writing it
        // fails.
        QCOMPARE(state.options.text(Key::WaitTime), QStringLiteral("10"));
    }

    void sectionOfKey_data()
    {
        QTest::addColumn<QString>("key");
        QTest::addColumn<QString>("section");
        QTest::newRow("OptLogo") << "OptLogo"
                                 << "Config";
        QTest::newRow("OptHCol(3)") << "OptHCol(3)"
                                    << "Config";
        QTest::newRow("Maing") << "Maing"
                               << "Config";
        QTest::newRow("OptSwap(1)") << "OptSwap(1)"
                                    << "Config";
        // A known key although the first start writes no default for it, so the lookup covers more
        // than the stored defaults.
        QTest::newRow("BackupDir") << "BackupDir"
                                   << "Config";
        QTest::newRow("Koma(9)") << "Koma(9)"
                                 << "CountDown";
        QTest::newRow("OptEdit2") << "OptEdit2"
                                  << "CountDown";
        QTest::newRow("P_Top") << "P_Top"
                               << "Position";
        QTest::newRow("StInfo(4)") << "StInfo(4)"
                                   << "RltVal";
        QTest::newRow("OptNewPrn(10)") << "OptNewPrn(10)"
                                       << "RltVal";
        QTest::newRow("Rireki(4)") << "Rireki(4)"
                                   << "FilesHistory";
        // Indices are checked against the table: Koma runs from 0 to 9, so 10 is not a key and has
        // no section.
        QTest::newRow("not a key") << "Koma(10)"
                                   << "";
        // Matched exactly, in line with the store, where a key in other case is a different key.
        QTest::newRow("case matters") << "optlogo"
                                      << "";
    }
    void sectionOfKey()
    {
        QFETCH(QString, key);
        QFETCH(QString, section);
        QCOMPARE(SectionOfKey(key), section);
    }
};

QTEST_MAIN(TestSettings)
#include "test_settings.moc"
