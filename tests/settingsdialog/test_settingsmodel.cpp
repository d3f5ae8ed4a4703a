// The settings dialog's rules without its window: the keys each save step
// writes and their order, and the small display rules of its tabs.

#include "FileBytes.h"
#include "TestContext.h"
#include "plan/SeatPlan.h"
#include "plan/Sex.h"
#include "settings/KeyTable.h"
#include "settingsdialog/SettingsDialogModel.h"

#include <QTest>

using namespace SettingsModel;

namespace {
// Records each write as "section/key=value" and passes it on to the context.
struct Recorder {
    // With no context the recorder only notes the writes, which is enough for save steps that take
    // nothing but values and a writer. With a context each write also reaches it, as the display
    // tab tests need.
    explicit Recorder(AppContext *ctx = nullptr) : ctx(ctx) {}
    AppContext *ctx;
    QStringList writes;
    // The returned writer captures this recorder by pointer, so the recorder must outlive the
    // writer and stay where it is. The tests keep it as a local and call writer() right in the
    // save call.
    OptionWriter writer()
    {
        // The writer is given the key alone; the key table gives its section.
        return [this](const QString &key, const QString &value) {
            // Writes are appended in call order and repeats are kept, so comparing the whole list
            // checks order, count and values together. Key OptKeta with value 2 is noted as
            // "Config/OptKeta=2".
            writes << SectionOfKey(key) + QLatin1Char('/') + key + QLatin1Char('=') + value;
            if (ctx)
                ctx->writeOption(key, value);
        };
    }
};

// The ten picture writes that close a display tab save, from "CountDown/Koma(0)=ONE.BMP" to
// "CountDown/Koma(9)=TEN.BMP". The names must stay in step with those in DisplayValues, which
// supplies the input for them.
QStringList Koma(const QString &section)
{
    const char *const names[10] = {"ONE", "TWO", "THREE", "FOUR", "FIVE", "SIX", "SEVEN", "EIGHT", "NINE", "TEN"};
    QStringList l;
    for (int n = 0; n < 10; ++n)
        l << QStringLiteral("%1/Koma(%2)=%3.BMP").arg(section).arg(n).arg(QLatin1String(names[n]));
    return l;
}

// A filled-in display tab in which only the scheme varies, so everything written from OptKeta
// onwards is the same for each scheme. The wait is off but its time is still set to 7, because the
// time is expected to be written either way.
DisplayTabValues DisplayValues(const QString &scheme)
{
    DisplayTabValues v;
    v.scheme = scheme;
    v.keta = 2;
    v.editChoice = 1;
    v.editPath = QStringLiteral("/usr/bin/kolourpaint");
    v.wait = false;
    v.waitTimeText = QStringLiteral("7");
    v.wsize = 3;
    const char *const names[10] = {"ONE", "TWO", "THREE", "FOUR", "FIVE", "SIX", "SEVEN", "EIGHT", "NINE", "TEN"};
    for (int n = 0; n < 10; ++n)
        v.koma[n] = QLatin1String(names[n]) + QStringLiteral(".BMP");
    return v;
}
} // namespace

// QTest runs each slot once per row of the _data slot with the same name. The class has no fields
// and each test builds its own values, recorder and context, so no test depends on what ran before
// it.
class TestSettingsModel : public QObject {
    Q_OBJECT
private slots:
    // Ticks 0 to 4 stand for OptLogo, OptLAct, OptView, OptRsize and OptLay; 5 to 9 are
    // OptDEnd(0..4) and 10 to 14 are OptCenter(0..4). The ticks lie in blocks of five, but the
    // writes alternate between the two keys: tick 11 comes out as OptCenter(1)=1, after
    // OptDEnd(1). OptRsize is written as 1 or 2, not 0 or 1.
    void generalTabWrites_data()
    {
        QTest::addColumn<QList<int>>("ticked");
        QTest::addColumn<int>("tab");
        QTest::addColumn<QStringList>("expected");
        // Tab 2 is passed here but no OptLATab is expected: the tab is written only when tick 1 is
        // set.
        QTest::newRow("nothing ticked") << QList<int>{} << 2
                                        << QStringList{"Config/OptLogo=0",      "Config/OptLAct=0",
                                                       "Config/OptView=0",      "Config/OptRsize=1",
                                                       "Config/OptLay=0",       "Config/OptDEnd(0)=0",
                                                       "Config/OptCenter(0)=0", "Config/OptDEnd(1)=0",
                                                       "Config/OptCenter(1)=0", "Config/OptDEnd(2)=0",
                                                       "Config/OptCenter(2)=0", "Config/OptDEnd(3)=0",
                                                       "Config/OptCenter(3)=0", "Config/OptDEnd(4)=0",
                                                       "Config/OptCenter(4)=0"};
        // Tick 1 adds OptLATab=3 straight after OptLAct, so this list is one entry longer than the
        // others. Ticks 5 and 14 check the first OptDEnd and the last OptCenter.
        QTest::newRow("last tab remembered")
            << QList<int>{0, 1, 3, 5, 11, 14} << 3
            << QStringList{"Config/OptLogo=1",      "Config/OptLAct=1",      "Config/OptLATab=3",
                           "Config/OptView=0",      "Config/OptRsize=2",     "Config/OptLay=0",
                           "Config/OptDEnd(0)=1",   "Config/OptCenter(0)=0", "Config/OptDEnd(1)=0",
                           "Config/OptCenter(1)=1", "Config/OptDEnd(2)=0",   "Config/OptCenter(2)=0",
                           "Config/OptDEnd(3)=0",   "Config/OptCenter(3)=0", "Config/OptDEnd(4)=0",
                           "Config/OptCenter(4)=1"};
        QTest::newRow("view and even layout")
            << QList<int>{2, 4, 9} << 0
            << QStringList{"Config/OptLogo=0",      "Config/OptLAct=0",      "Config/OptView=1",
                           "Config/OptRsize=1",     "Config/OptLay=1",       "Config/OptDEnd(0)=0",
                           "Config/OptCenter(0)=0", "Config/OptDEnd(1)=0",   "Config/OptCenter(1)=0",
                           "Config/OptDEnd(2)=0",   "Config/OptCenter(2)=0", "Config/OptDEnd(3)=0",
                           "Config/OptCenter(3)=0", "Config/OptDEnd(4)=1",   "Config/OptCenter(4)=0"};
    }
    void generalTabWrites()
    {
        QFETCH(QList<int>, ticked);
        QFETCH(int, tab);
        QFETCH(QStringList, expected);
        GeneralTabValues v;
        // Only the listed ticks are set; the rest rely on GeneralTabValues starting out with every
        // tick false.
        for (int i : ticked)
            v.ticks[i] = true;
        Recorder r;
        SaveGeneralTab(v, tab, r.writer());
        QCOMPARE(r.writes, expected);
    }

    // Maing is written only for scheme 4, ahead of the scheme itself, and even when the name is
    // empty or its file is missing. The picture ends up shown only when scheme 4 names a file that
    // exists.
    void displayTabWrites_data()
    {
        QTest::addColumn<QString>("scheme");
        QTest::addColumn<QString>("maing");
        QTest::addColumn<bool>("pictureExists");
        QTest::addColumn<QStringList>("firstWrites");
        QTest::addColumn<bool>("shown");
        QTest::newRow("sunset") << "1"
                                << "" << false << QStringList{"Config/OptMColor=1", "Config/OptKeta=2"} << false;
        QTest::newRow("own picture") << "4"
                                     << "BACK.BMP" << true
                                     << QStringList{"Config/Maing=BACK.BMP", "Config/OptMColor=4", "Config/OptKeta=2"}
                                     << true;
        QTest::newRow("picture missing")
            << "4"
            << "GONE.BMP" << false << QStringList{"Config/Maing=GONE.BMP", "Config/OptMColor=4", "Config/OptKeta=2"}
            << false;
        QTest::newRow("no picture chosen")
            << "4"
            << "" << false << QStringList{"Config/Maing=", "Config/OptMColor=4", "Config/OptKeta=2"} << false;
    }
    void displayTabWrites()
    {
        QFETCH(QString, scheme);
        QFETCH(QString, maing);
        QFETCH(bool, pictureExists);
        QFETCH(QStringList, firstWrites);
        QFETCH(bool, shown);
        TestContext t;
        // The picture name reaches the save through the options in memory, not through
        // DisplayTabValues, so it has to be set before SaveDisplayTab runs.
        t.state.setOpt(QStringLiteral("Maing"), maing);
        // Two bytes are enough, since the test needs the file to exist and never decodes it. For
        // the other rows nothing is created, which is what makes GONE.BMP a missing picture.
        if (pictureExists)
            QVERIFY(WriteBytes(t.path(maing), "BM"));
        // Starting from true means a false afterwards can only come from the save having hidden
        // the picture.
        t.main.pictureShown = true; // the picture of an earlier scheme 4
        Recorder r(&t.ctx);
        QVERIFY(SaveDisplayTab(t.ctx, DisplayValues(scheme), nullptr, r.writer()));
        // The parts after the first writes do not depend on the scheme: editor, wait and window
        // size keys, then the ten pictures. OptWait is written as 0 and WaitTime still follows
        // with 7.
        const QStringList expected = firstWrites
                                     + QStringList{"CountDown/OptEdit=1", "CountDown/OptEdit2=/usr/bin/kolourpaint",
                                                   "CountDown/OptWait=0", "CountDown/WaitTime=7",
                                                   "CountDown/OptWsize=3"}
                                     + Koma(QStringLiteral("CountDown"));
        QCOMPARE(r.writes, expected);
        QCOMPARE(t.main.pictureShown, shown);
        if (shown)
            QCOMPARE(t.main.picture, maing);
    }

    // Expected colours after a save. Schemes 0 and 2 share their title colours and differ only in
    // the gradient, so the gradient columns are what tells them apart.
    void displayTabAppliesSchemeAtOnce_data()
    {
        QTest::addColumn<QString>("scheme");
        QTest::addColumn<quint32>("fore");
        QTest::addColumn<quint32>("shade");
        QTest::addColumn<int>("red");
        QTest::addColumn<int>("green");
        QTest::addColumn<int>("blue");
        QTest::newRow("deep sea") << "0" << 0x00808000u << 0x00004000u << 10 << 50 << 110;
        QTest::newRow("sunset") << "1" << 0x000080FFu << 0x00000080u << 200 << 100 << 150;
        QTest::newRow("blue sky") << "2" << 0x00808000u << 0x00004000u << 50 << 80 << 130;
        // The gradient value 300 is kept as it is in the state, above the 255 a colour channel can
        // hold. The limit shows only when drawing: schemeThumbnails expects 255 for the same
        // scheme.
        QTest::newRow("lemon") << "3" << 0x0000C0C0u << 0x00008080u << 300 << 300 << 200;
        // The picture keeps the colours of the scheme before it.
        QTest::newRow("picture") << "4" << 0x00123456u << 0x00654321u << 1 << 2 << 3;
    }
    void displayTabAppliesSchemeAtOnce()
    {
        QFETCH(QString, scheme);
        TestContext t;
        // These values match none of the schemes 0 to 3, so a scheme that failed to set a colour
        // would be noticed, and the row for scheme 4 can check that all five are left alone.
        t.state.TitleForeColor = 0x00123456;
        t.state.TitleShadeColor = 0x00654321;
        t.state.GradRed = 1;
        t.state.GradGreen = 2;
        t.state.GradBlue = 3;
        QVERIFY(SaveDisplayTab(t.ctx, DisplayValues(scheme), nullptr, ContextWriter(t.ctx)));
        QTEST(t.state.TitleForeColor, "fore");
        QTEST(t.state.TitleShadeColor, "shade");
        // QTEST needs the value's type to match the column's type exactly, hence the casts to int.
        QTEST(int(t.state.GradRed), "red");
        QTEST(int(t.state.GradGreen), "green");
        QTEST(int(t.state.GradBlue), "blue");
        // The scheme must arrive in both places: the settings store, for the next start, and the
        // options in memory, for the running program.
        QCOMPARE(t.settings.ReadSetting(QStringLiteral("Config"), QStringLiteral("OptMColor")), scheme);
        QCOMPARE(t.state.opt(QStringLiteral("OptMColor")), scheme);
        // For schemes 0 to 3 the new look must be applied exactly once per save.
        if (scheme != QLatin1String("4"))
            QCOMPARE(t.main.appearanceApplied, 1);
    }

    // Editor choice 1 with an empty path makes the save report an error and return false partway
    // through. What was written before that point stays written, and nothing after it reaches the
    // store.
    void displayTabStopsWithoutEditor()
    {
        TestContext t;
        // The stored values differ from those in the tab, so any write that got through would
        // show. OptWait is 1 here while the tab holds false, which a complete save would have
        // stored as 0.
        t.settings.WriteSetting(QStringLiteral("CountDown"), QStringLiteral("OptEdit"), QStringLiteral("0"));
        t.settings.WriteSetting(QStringLiteral("CountDown"), QStringLiteral("OptEdit2"),
                                QStringLiteral("MSPAINT.EXE"));
        t.settings.WriteSetting(QStringLiteral("CountDown"), QStringLiteral("OptWait"), QStringLiteral("1"));
        // The answer to the message box has to be in place before the save runs, since the box is
        // raised from inside it.
        t.dialogs.answerOk();
        DisplayTabValues v = DisplayValues(QStringLiteral("2"));
        v.editPath.clear();
        Recorder r(&t.ctx);
        QVERIFY(!SaveDisplayTab(t.ctx, v, nullptr, r.writer()));
        // Scheme and OptKeta come before the editor check and are not undone. The parentheses
        // round the list keep its commas from being read as further macro arguments.
        QCOMPARE(r.writes, (QStringList{"Config/OptMColor=2", "Config/OptKeta=2"}));
        QCOMPARE(t.dialogs.messages.size(), 1);
        QCOMPARE(t.dialogs.messages[0].text, QStringLiteral("起動する編集ソフトは設定されていません。"));
        QCOMPARE(t.dialogs.messages[0].title, QStringLiteral("終了確認"));
        QCOMPARE(t.dialogs.messages[0].icon, MsgIcon::Error);
        QCOMPARE(t.dialogs.messages[0].buttons, MsgButtons::Ok);
        // The choice is held in memory; the store keeps the editor it had.
        QCOMPARE(t.state.opt(QStringLiteral("OptEdit")), QStringLiteral("1"));
        // Comparing with QString() accepts an empty string as well as a null one.
        QCOMPARE(t.state.opt(QStringLiteral("OptEdit2")), QString());
        QCOMPARE(t.settings.ReadSetting(QStringLiteral("CountDown"), QStringLiteral("OptEdit")), QStringLiteral("0"));
        QCOMPARE(t.settings.ReadSetting(QStringLiteral("CountDown"), QStringLiteral("OptEdit2")),
                 QStringLiteral("MSPAINT.EXE"));
        QCOMPARE(t.settings.ReadSetting(QStringLiteral("CountDown"), QStringLiteral("OptWait")), QStringLiteral("1"));
    }

    // The colour strings are written exactly as held, so hexadecimal and decimal forms are not
    // converted into each other. Flags become 1 or 0, and OptArr2 is written even though OptArr is
    // off.
    void seatingTabWrites()
    {
        SeatingTabValues v;
        v.hcol = {QStringLiteral("&H80000012&"), QStringLiteral("16777152"), QStringLiteral("255"),
                  QStringLiteral("&H0080C0FF&")};
        v.clm1 = true;
        v.clm2 = QStringLiteral("1");
        v.clm22 = QStringLiteral("0");
        v.arr = false;
        v.arr2 = 2;
        v.kyo = true;
        v.kyo2 = 3;
        Recorder r;
        SaveSeatingTab(v, r.writer());
        QCOMPARE(r.writes, (QStringList{"Config/OptHCol(0)=&H80000012&", "Config/OptHCol(1)=16777152",
                                        "Config/OptHCol(2)=255", "Config/OptHCol(3)=&H0080C0FF&", "Config/OptClm1=1",
                                        "Config/OptClm2=1", "Config/OptClm22=0", "Config/OptArr=0", "Config/OptArr2=2",
                                        "Config/OptKyo=1", "Config/OptKyo2=3"}));
    }

    // One key, OptNewPrn, carries two kinds of value: the nine flags at 0 to 8, then the top
    // margin at 9 and the left margin at 10. Margins are written as plain numbers, 250 rather than
    // the "+250" that MarginText shows.
    void printTabWrites()
    {
        PrintTabValues v;
        v.newPrn = {true, true, false, true, false, true, false, false, true};
        v.topMargin = -3;
        v.leftMargin = 250;
        // Marking entries at the ends of the arrays catches a loop that stops early or is shifted
        // by one; entries not set here are expected as 0.
        v.noLine[0] = v.noLine[6] = true;
        v.noRow[7] = true;
        v.noZaseki[0] = 56;
        v.noZaseki[11] = 9;
        Recorder r;
        SavePrintTab(v, r.writer());
        QCOMPARE(r.writes, (QStringList{"RltVal/OptNewPrn(0)=1",  "RltVal/OptNewPrn(1)=1",    "RltVal/OptNewPrn(2)=0",
                                        "RltVal/OptNewPrn(3)=1",  "RltVal/OptNewPrn(4)=0",    "RltVal/OptNewPrn(5)=1",
                                        "RltVal/OptNewPrn(6)=0",  "RltVal/OptNewPrn(7)=0",    "RltVal/OptNewPrn(8)=1",
                                        "RltVal/OptNewPrn(9)=-3", "RltVal/OptNewPrn(10)=250", "RltVal/NoLine(0)=1",
                                        "RltVal/NoLine(1)=0",     "RltVal/NoLine(2)=0",       "RltVal/NoLine(3)=0",
                                        "RltVal/NoLine(4)=0",     "RltVal/NoLine(5)=0",       "RltVal/NoLine(6)=1",
                                        "RltVal/NoRow(0)=0",      "RltVal/NoRow(1)=0",        "RltVal/NoRow(2)=0",
                                        "RltVal/NoRow(3)=0",      "RltVal/NoRow(4)=0",        "RltVal/NoRow(5)=0",
                                        "RltVal/NoRow(6)=0",      "RltVal/NoRow(7)=1",        "RltVal/NoZaseki(0)=56",
                                        "RltVal/NoZaseki(1)=0",   "RltVal/NoZaseki(2)=0",     "RltVal/NoZaseki(3)=0",
                                        "RltVal/NoZaseki(4)=0",   "RltVal/NoZaseki(5)=0",     "RltVal/NoZaseki(6)=0",
                                        "RltVal/NoZaseki(7)=0",   "RltVal/NoZaseki(8)=0",     "RltVal/NoZaseki(9)=0",
                                        "RltVal/NoZaseki(10)=0",  "RltVal/NoZaseki(11)=9"}));
    }

    // Text is read as a number and pulled to the nearer end of the range when outside it: 400 in
    // -250..250 gives 250, and -1 in 0..3 gives 0. Text that is no number gives 0 in the range
    // tested.
    void nearestChoice_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("lowest");
        QTest::addColumn<int>("highest");
        QTest::addColumn<int>("shown");
        QTest::newRow("tab 7") << "7" << 0 << 3 << 3;
        QTest::newRow("tab 4") << "4" << 0 << 3 << 3;
        QTest::newRow("scheme 9") << "9" << 0 << 4 << 4;
        QTest::newRow("margin 400") << "400" << -250 << 250 << 250;
        QTest::newRow("margin -400") << "-400" << -250 << 250 << -250;
        QTest::newRow("seat 80") << "80" << 0 << 56 << 56;
        QTest::newRow("negative choice") << "-1" << 0 << 3 << 0;
        QTest::newRow("not a number") << "abc" << 0 << 3 << 0;
        QTest::newRow("leading blank") << " 2" << 0 << 3 << 2;
        // This number does not fit in a 32-bit int. It must still count as too large and give 10,
        // not be taken for unreadable text and give 0.
        QTest::newRow("huge") << "99999999999" << 0 << 10 << 10;
    }
    void nearestChoice()
    {
        QFETCH(QString, text);
        QFETCH(int, lowest);
        QFETCH(int, highest);
        QTEST(NearestChoice(text, lowest, highest), "shown");
    }

    void marginLabel_data()
    {
        QTest::addColumn<int>("mm");
        QTest::addColumn<QString>("text");
        QTest::addColumn<quint32>("colour");
        QTest::newRow("-3") << -3 << "-3" << 0x0080C0FFu;
        // Zero goes with the positive margins: it gets a plus sign and their colour. Only values
        // below zero change colour.
        QTest::newRow("0") << 0 << "+0" << 0x00FFFF80u;
        QTest::newRow("10") << 10 << "+10" << 0x00FFFF80u;
        QTest::newRow("250") << 250 << "+250" << 0x00FFFF80u;
        QTest::newRow("-250") << -250 << "-250" << 0x0080C0FFu;
    }
    void marginLabel()
    {
        QFETCH(int, mm);
        QTEST(MarginText(mm), "text");
        QTEST(MarginColour(mm), "colour");
    }

    // Both stored notations must be understood: 16777152 is the decimal form of 0x00FFFFC0, so
    // either one matches that colour.
    void sameColour_data()
    {
        QTest::addColumn<QString>("stored");
        QTest::addColumn<quint32>("chosen");
        QTest::addColumn<bool>("same");
        QTest::newRow("hex form") << "&H00FFFFC0&" << 0x00FFFFC0u << true;
        QTest::newRow("decimal form") << "16777152" << 0x00FFFFC0u << true;
        QTest::newRow("different") << "&H0080C0FF&" << 0x00FFFFC0u << false;
        // All 32 bits have to be compared. Dropping the top bit of &H80000012& would leave 0x12
        // and make the two look equal.
        QTest::newRow("system colour is not its index") << "&H80000012&" << 0x00000012u << false;
    }
    void sameColour()
    {
        QFETCH(QString, stored);
        QFETCH(quint32, chosen);
        QTEST(SameColour(chosen, stored), "same");
    }

    void previewRows()
    {
        QCOMPARE(ClmShown(QStringLiteral("1")), QStringLiteral("1"));
        QCOMPARE(ClmShown(QStringLiteral("0")), QStringLiteral("0"));
        // Only "1" stays as it is; any other text, the empty string included, falls back to "0".
        QCOMPARE(ClmShown(QStringLiteral("5")), QStringLiteral("0"));
        QCOMPARE(ClmShown(QString()), QStringLiteral("0"));
        // The clicked seat becomes a female seat, in the first row (seats 1..8)
        // and in the second (9..16).
        for (int seat = 0; seat < 8; ++seat) {
            // Clicked seats count from 0 and PatternSex counts from 1, hence the + 1 for the first
            // row and + 9 for the second. Clicking seat 3 gives "0", and seats 4 and 12 must then
            // be female. The row's own pattern goes in as the second argument for seats 1 to 8 and
            // as the third for 9 to 16.
            const QString clm = ClmAfterClick(seat);
            QCOMPARE(clm, seat % 2 ? QStringLiteral("0") : QStringLiteral("1"));
            QCOMPARE(SeatPlan::PatternSex(seat + 1, clm, QStringLiteral("0")), Sex::Female);
            QCOMPARE(SeatPlan::PatternSex(seat + 9, QStringLiteral("0"), clm), Sex::Female);
        }
    }

    // View "0" turns the room round: the lefts are the same eight numbers in reverse, and the desk
    // moves from above the rows (290) to below them (1230). In both views the first row is the one
    // next to the desk and the dots lie beyond the second row. Any value other than "0" gives the
    // same layout as "1".
    void previewGeometry_data()
    {
        QTest::addColumn<QString>("view");
        QTest::addColumn<QList<int>>("tops"); // desk, dots, first row, second row
        QTest::addColumn<QList<int>>("lefts");
        QTest::newRow("from the desk") << "0" << QList<int>{1230, 180, 810, 420}
                                       << QList<int>{3030, 2670, 2220, 1860, 1410, 1050, 600, 240};
        QTest::newRow("from the seats") << "1" << QList<int>{290, 1400, 650, 1040}
                                        << QList<int>{240, 600, 1050, 1410, 1860, 2220, 2670, 3030};
        QTest::newRow("any other value")
            << "" << QList<int>{290, 1400, 650, 1040} << QList<int>{240, 600, 1050, 1410, 1860, 2220, 2670, 3030};
    }
    void previewGeometry()
    {
        QFETCH(QString, view);
        QFETCH(QList<int>, tops);
        QFETCH(QList<int>, lefts);
        const PreviewGeometry g = PreviewGeometryFor(view);
        QCOMPARE((QList<int>{g.deskTop, g.dotsTop, g.firstRowTop, g.secondRowTop}), tops);
        // The positions are copied into a QList because QCOMPARE needs both sides to be of the
        // same type.
        QCOMPARE(QList<int>(g.seatLeft.begin(), g.seatLeft.end()), lefts);
    }

    // The top pixel has the scheme's starting gradient colour, with each channel held to 255:
    // lemon's 300, 300, 200 becomes 255, 255, 200. Scheme 4 has no row, as it brings no gradient
    // of its own.
    void schemeThumbnails_data()
    {
        QTest::addColumn<int>("scheme");
        QTest::addColumn<QColor>("top");
        QTest::newRow("deep sea") << 0 << QColor(10, 50, 110);
        QTest::newRow("sunset") << 1 << QColor(200, 100, 150);
        QTest::newRow("blue sky") << 2 << QColor(50, 80, 130);
        QTest::newRow("lemon") << 3 << QColor(255, 255, 200);
    }
    void schemeThumbnails()
    {
        QFETCH(int, scheme);
        QFETCH(QColor, top);
        const QImage img = SchemeThumbnail(scheme, QSize(52, 39));
        QCOMPARE(img.size(), QSize(52, 39));
        QCOMPARE(img.pixelColor(0, 0), top);
        // The gradient runs down to almost no blue at the bottom.
        const QColor bottom = img.pixelColor(0, 38);
        // Red stays constant from top to bottom while blue fades out.
        QCOMPARE(bottom.red(), top.red());
        // With a top blue of 110 the limit is 110 / 10 + 1 = 12, so the bottom may have at most
        // 11. The + 1 keeps the limit above zero even for a very small top value.
        QVERIFY(bottom.blue() < top.blue() / 10 + 1);
    }
};

// The Q_OBJECT class is defined in this .cpp and not in a header, so the code moc generates for it
// has to be included after the class.
QTEST_MAIN(TestSettingsModel)
#include "test_settingsmodel.moc"
