// Saves a PNG of every window the program has, each built with a fresh
// context (a first-run settings file and a seeded data folder in a temporary
// folder), so that anyone can look at what the windows show.
//
//   potoran_shots OUTDIR [NAME ...]   (no NAME: every window)
//
// On the offscreen platform (the default) each PNG holds the window's inside.
// Run on a real X display with a window manager (QT_QPA_PLATFORM=xcb), each
// window is taken from the screen with the frame the window manager gave it,
// as a teacher sees it.
//
// To add a window, append one entry to Shots() below: a file name and a
// function that builds the window from the context (and may fill the state
// first). Build it as its opening command would, but do not show it modally.

#include "TestContext.h"
#include "about/ui/AboutBox.h"
#include "datamgmt/ui/DataDialogs.h"
#include "engine/ui/CountdownWindow.h"
#include "engine/ui/NumberDialog.h"
#include "platform/ui/FileChooserDialog.h"
#include "state/DrawNumber.h"
#include "platform/DataFolder.h"
#include "platform/Fonts.h"
#include "platform/ui/HelpViewer.h"
#include "platform/ui/ProgramStyle.h"
#include "results/ui/PresentationView.h"
#include "printing/ui/PreviewWindow.h"
#include "results/ResultLayout.h"
#include "results/ResultFile.h"
#include "results/ui/ResultWindow.h"
#include "results/ui/SwapSeatDialog.h"
#include "roster/ui/RosterEditor.h"
#include "record/ui/RecordWindow.h"
#include "rules/ui/RulesWindow.h"
#include "seating/ui/ConditionsEditor.h"
#include "seating/ui/RegistrantList.h"
#include "shell/StartupLoad.h"
#include "shell/ui/MainWindow.h"
#include "shell/ui/SplashWindow.h"
#include "state/Appearance.h"
#include <QLineEdit>
#include "settingsdialog/ui/SettingsDialog.h"

#include <QApplication>
#include <QFile>
#include <cstdio>
#include <QDir>
#include <QImage>
#include <QLinearGradient>
#include <QElapsedTimer>
#include <QPainter>
#include <QScreen>
#include <QTextStream>
#include <QTimer>
#include <functional>
#include <memory>

namespace {

struct Shot {
    const char *name; // the PNG is NAME.png
    std::function<std::unique_ptr<QWidget>(TestContext &)> make;
};

// A run of 40 members.
void FillRun(TestContext &t)
{
    const char *names[] = {"山田太郎", "佐藤花子", "", "鈴木一郎", "高橋", "田中美咲", "伊藤", "渡辺健太郎", "山本", "中村"};
    for (int s = 1; s <= 40; ++s) {
        t.state.SeatName[s] = QString::fromUtf8(names[(s - 1) % 10]);
        t.state.SeatSex[s] = t.state.SeatName[s].isEmpty() ? 0 : qint16(s % 2 ? 1 : 2);
    }
    ResultFile::CopyRunToInitial(t.state);
}

std::unique_ptr<QWidget> ResultShot(TestContext &t, const char *rsize, const char *view)
{
    t.state.options.setText(Key::OptRsize, QString::fromLatin1(rsize));
    t.state.options.setText(Key::OptView, QString::fromLatin1(view));
    const char *heading[] = {"東高等学校", "2", "3", "山本一郎"};
    for (int i = 0; i < 4; ++i)
        t.state.options.setText(Key::StInfo(i), QString::fromUtf8(heading[i]));
    FillRun(t);
    return std::make_unique<ResultWindow>(t.ctx);
}

// The presentation view of a class of 40 (the seating the result window
// shots show), the rules held, at a projector's 1280 x 720; `shown` names
// revealed so far (all of them: -1).
std::unique_ptr<QWidget> PresentShot(TestContext &t, int shown)
{
    FillRun(t);
    Present::Shown what{.seats = ResultFile::FromRun(t.state),
                        .rulesText = QStringLiteral("ルール：すべて満たしています"),
                        .drawNumber = DrawNumber::Caption(42917)};
    Present::Reveal reveal(Present::FrontRowFirst(what.seats), shown < 0);
    for (int i = 0; i < shown; ++i)
        reveal.next();
    auto w = std::make_unique<PresentationView>(t.ctx, what, reveal, 500);
    w->resize(1280, 720);
    return w;
}

QList<Shot> Shots()
{
    return {
        {"INITDISP", [](TestContext &) { return std::make_unique<SplashWindow>(); }},
        {"POTORAN",
         [](TestContext &t) {
             auto w = std::make_unique<MainWindow>(t.ctx);
             return std::unique_ptr<QWidget>(std::move(w));
         }},
        // The settings dialog, once on each of its four tabs.
        {"SETTEI-0", [](TestContext &t) { t.state.options.setText(Key::OptLATab, QStringLiteral("0")); return std::unique_ptr<QWidget>(std::make_unique<SettingsDialog>(t.ctx)); }},
        {"SETTEI-1", [](TestContext &t) { t.state.options.setText(Key::OptLATab, QStringLiteral("1")); return std::unique_ptr<QWidget>(std::make_unique<SettingsDialog>(t.ctx)); }},
        {"SETTEI-2", [](TestContext &t) { t.state.options.setText(Key::OptLATab, QStringLiteral("2")); return std::unique_ptr<QWidget>(std::make_unique<SettingsDialog>(t.ctx)); }},
        {"SETTEI-3", [](TestContext &t) { t.state.options.setText(Key::OptLATab, QStringLiteral("3")); return std::unique_ptr<QWidget>(std::make_unique<SettingsDialog>(t.ctx)); }},
        // The roster editor on a roster read from a file, the third entry focused.
        {"TOUROKU",
         [](TestContext &t) {
             const char *names[] = {"山田太郎", "佐藤花子", "鈴木一郎", "高橋美咲", "田中健太"};
             for (int i = 0; i < 5; ++i) {
                 t.state.MemberName[i + 1] = QString::fromUtf8(names[i]);
                 t.state.MemberSex[i + 1] = i % 2 ? 2 : 1;
             }
             t.state.MemberCount = 5;
             t.state.RosterPath = t.path(QStringLiteral("1NEN.MEM"));
             t.state.RosterFromFile = 1;
             auto w = std::make_unique<RosterEditor>(t.ctx);
             w->nameBox(2)->setFocus();
             return std::unique_ptr<QWidget>(std::move(w));
         }},
        // The main window in the other colour schemes; scheme 4 with a picture.
        {"POTORAN-1", [](TestContext &t) { t.state.options.setText(Key::OptMColor, QStringLiteral("1")); ApplyColourScheme(t.state, QStringLiteral("1")); return std::unique_ptr<QWidget>(std::make_unique<MainWindow>(t.ctx)); }},
        {"POTORAN-2", [](TestContext &t) { t.state.options.setText(Key::OptMColor, QStringLiteral("2")); ApplyColourScheme(t.state, QStringLiteral("2")); return std::unique_ptr<QWidget>(std::make_unique<MainWindow>(t.ctx)); }},
        {"POTORAN-3", [](TestContext &t) { t.state.options.setText(Key::OptMColor, QStringLiteral("3")); ApplyColourScheme(t.state, QStringLiteral("3")); return std::unique_ptr<QWidget>(std::make_unique<MainWindow>(t.ctx)); }},
        {"POTORAN-4",
         [](TestContext &t) {
             QImage img(400, 300, QImage::Format_RGB32);
             QPainter p(&img);
             QLinearGradient g(0, 0, 400, 300);
             g.setColorAt(0, QColor(40, 140, 60));
             g.setColorAt(1, QColor(200, 230, 120));
             p.fillRect(img.rect(), g);
             p.end();
             img.save(t.path(QStringLiteral("BACK.BMP")));
             t.state.options.setText(Key::OptMColor, QStringLiteral("4"));
             t.state.options.setText(Key::Maing, t.path(QStringLiteral("BACK.BMP")));
             return std::unique_ptr<QWidget>(std::make_unique<MainWindow>(t.ctx));
         }},
        // The about box and the help window on the conditions editor's page.
        {"INFO_VER", [](TestContext &t) { return std::unique_ptr<QWidget>(std::make_unique<AboutBox>(t.ctx)); }},
        {"HELP",
         [](TestContext &) {
             auto w = std::make_unique<HelpWindow>();
             w->showPage(QStringLiteral("conditions.html"));
             return std::unique_ptr<QWidget>(std::move(w));
         }},
        {"WAIT",
         [](TestContext &t) {
             // The countdown as its first second shows it: Koma(WaitTime - 1).
             auto w = std::make_unique<CountdownWindow>(t.ctx);
             w->prepare();
             w->tick();
             return std::unique_ptr<QWidget>(std::move(w));
         }},
        {"WAIT-number",
         [](TestContext &t) {
             auto w = std::make_unique<CountdownWindow>(t.ctx);
             w->prepare();
             w->showNumber(DrawNumber::Caption(42917));
             w->tick();
             return std::unique_ptr<QWidget>(std::move(w));
         }},
        {"PREVIEW",
         [](TestContext &t) {
             // A result as the result window lays it out, on an A4 landscape page.
             const ResultLayout::Layout l = ResultLayout::Compute(t.state.options);
             const QStringList names{"山田太郎", "佐藤花子", "鈴木一郎", "高橋美咲", "田中健太"};
             PageData page;
             for (int i = 0; i < 56; ++i) {
                 PageSeat &s = page.seats[i];
                 s.box = l.seatBox[i];
                 s.name = names.value(i);
                 s.female = i == 1 || i == 3;
                 s.back = s.name.isEmpty() ? QColor(0xC0, 0xC0, 0xC0) : s.female ? QColor(0xFF, 0xC0, 0x80) : QColor(0xC0, 0xFF, 0xFF);
                 s.fontPt = l.seatFontPt;
                 s.numberLabel = l.number[i];
                 s.number = QString::number(i + 1);
                 s.numberFontPt = l.numberFontPt;
                 s.flagSize = l.check[i].size();
             }
             page.desk = l.desk;
             page.deskFontPt = l.deskFontPt;
             page.headingBox0 = QRectF(0, l.headingTop, 2835, 330);
             page.heading = {QStringLiteral("第一中"), QStringLiteral("2"), QStringLiteral("3"), QStringLiteral("鈴木")};
             auto w = std::make_unique<PreviewWindow>(
                 t.ctx, [page] { return page; },
                 QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Landscape, QMarginsF(10, 10, 10, 10)));
             w->drawPage();
             return std::unique_ptr<QWidget>(std::move(w));
         }},
        // The conditions editor with a fixed member, an empty seat and the
        // boy/girl pattern on, and the registrant list on page 1 of 12 members.
        {"COND",
         [](TestContext &t) {
             t.state.MemberCount = 12;
             for (int i = 1; i <= 12; ++i) {
                 t.state.MemberName[i] = QStringLiteral("生徒%1").arg(i);
                 t.state.MemberSex[i] = qint16(i % 2 ? 1 : 2);
             }
             t.state.options.setText(Key::OptClm1, QStringLiteral("1"));
             t.state.CondName[3] = QStringLiteral("生徒1");
             t.state.CondSex[3] = 1;
             t.state.CondName[12] = QStringLiteral("-");
             auto w = std::make_unique<ConditionsEditor>(t.ctx);
             w->open();
             return std::unique_ptr<QWidget>(std::move(w));
         }},
        {"ICHIRAN",
         [](TestContext &t) {
             t.state.MemberCount = 12;
             for (int i = 1; i <= 12; ++i) {
                 t.state.MemberName[i] = QStringLiteral("生徒%1").arg(i);
                 t.state.MemberSex[i] = qint16(i % 2 ? 1 : 2);
             }
             auto w = std::make_unique<RegistrantList>(t.ctx, nullptr);
             w->open();
             return std::unique_ptr<QWidget>(std::move(w));
         }},
        // The result window of a run of 40 members (heading filled in), at the
        // standard size, turned, and large; and the swap-seat dialog.
        {"RESULT", [](TestContext &t) { return ResultShot(t, "1", "0"); }},
        {"RESULT-turned", [](TestContext &t) { return ResultShot(t, "1", "1"); }},
        {"RESULT-large", [](TestContext &t) { return ResultShot(t, "2", "0"); }},
        {"RESULT-rules", [](TestContext &t) {
             t.state.RulesStatus = QStringLiteral("ルール：すべて満たしています");
             t.state.DrawNumber = DrawNumber::Digits(42917);
             return ResultShot(t, "1", "0");
         }},
        {"RESULT-number", [](TestContext &t) {
             t.state.DrawNumber = DrawNumber::Digits(42917);
             return ResultShot(t, "1", "0");
         }},
        // The draw number the class picked: asked for, then during the countdown.
        {"BANGOU", [](TestContext &t) { return std::unique_ptr<QWidget>(std::make_unique<NumberDialog>(t.ctx)); }},
        {"SWAPSEAT", [](TestContext &t) { return std::unique_ptr<QWidget>(std::make_unique<SwapSeatDialog>(t.ctx, nullptr)); }},
        // The file chooser on a data folder that holds a roster brought from
        // Windows (its name in code page 932) beside the program's own files.
        {"FILECHOOSER", [](TestContext &t) {
             for (const QByteArray &name : {QByteArray("1NEN.MEM"), QByteArray("1NEN.RLT"), QByteArray("2\x94\x4e" "3\x91\x67.MEM")}) {
                 const QByteArray native = QFile::encodeName(t.dataPath()) + '/' + name;
                 if (FILE *out = std::fopen(native.constData(), "wb")) {
                     std::fputs("x", out);
                     std::fclose(out);
                 }
             }
             return std::unique_ptr<QWidget>(std::make_unique<FileChooserDialog>(
                 nullptr, t.dialogs, ChooserMode::Open, QStringLiteral("名簿を開く"),
                 QStringLiteral("名簿ﾌｧｲﾙ(*.MEM)|*.MEM|結果ﾌｧｲﾙ(*.RLT)|*.RLT|すべてのﾌｧｲﾙ(*.*)|*.*"), t.dataPath(), QString()));
         }},
        // The data management dialogs: copy a roster, rename a result, back up.
        {"FILESCOPY", [](TestContext &t) { return std::unique_ptr<QWidget>(std::make_unique<CopyDialog>(t.ctx, t.path(QStringLiteral("1NEN.MEM")))); }},
        {"RENAME", [](TestContext &t) { return std::unique_ptr<QWidget>(std::make_unique<RenameDialog>(t.ctx, QStringLiteral("1NEN.RLT"))); }},
        {"BACK_UP", [](TestContext &t) { return std::unique_ptr<QWidget>(std::make_unique<BackupDialog>(t.ctx)); }},
        // The rules window of a class of twelve: two pairs kept apart, two
        // members in front, and a note of a member who left the roster; and
        // the window of a roster with no rules yet.
        {"RULES",
         [](TestContext &t) {
             QList<Rules::Member> roster;
             const char *names[] = {"山田太郎", "佐藤花子", "鈴木一郎", "高橋美咲", "田中健太", "伊藤陽子",
                                    "渡辺翔",   "中村さくら", "小林大輔", "加藤結衣", "吉田拓海", "山本七海"};
             for (int i = 0; i < 12; ++i)
                 roster.append({QString::fromUtf8(names[i]), qint16(i % 2 ? 2 : 1)});
             Rules::SeatRules rules;
             rules.apart = {{roster[0], roster[2], Rules::Apart::Neighbours}, {roster[4], roster[5], Rules::Apart::Desk}};
             rules.front = {roster[6], roster[9]};
             rules.frontRows = 2;
             rules.newPartners = true;
             rules.dropped = {QStringLiteral("「木村健」が名簿にないため、「木村健」と「吉田拓海」を離すルールを外しました。")};
             return std::unique_ptr<QWidget>(
                 std::make_unique<RulesWindow>(t.ctx, t.path(QStringLiteral("1NEN.MEM")), roster, rules));
         }},
        {"RULES-new",
         [](TestContext &t) {
             QList<Rules::Member> roster;
             for (int i = 1; i <= 30; ++i)
                 roster.append({QStringLiteral("生徒%1").arg(i), qint16(i % 2 ? 1 : 2)});
             return std::unique_ptr<QWidget>(
                 std::make_unique<RulesWindow>(t.ctx, t.path(QStringLiteral("1NEN.MEM")), roster, Rules::SeatRules()));
         }},
        // The presentation view with every name, and halfway through a reveal.
        {"HAPPYOU", [](TestContext &t) { return PresentShot(t, -1); }},
        {"HAPPYOU-reveal", [](TestContext &t) { return PresentShot(t, 13); }},
        // The record of a class of thirty after twelve seatings, the first
        // member chosen.
        {"RECORD",
         [](TestContext &t) {
             QList<Rules::Member> roster;
             const char *names[] = {"山田太郎", "佐藤花子", "鈴木一郎", "高橋美咲", "田中健太", "伊藤陽子"};
             for (int i = 0; i < 30; ++i)
                 roster.append({i < 6 ? QString::fromUtf8(names[i]) : QStringLiteral("生徒%1").arg(i + 1),
                                qint16(i % 2 ? 2 : 1)});
             QList<Record::Seating> seatings;
             for (int k = 0; k < 12; ++k) {
                 ResultSeats seats;
                 for (int i = 0; i < 30; ++i)
                     seats[(i * 5 + k * 7) % 56] = {roster[i].name, qint16(i % 2)};
                 seatings.append({Record::WhenText(QDateTime(QDate(2027, 4, 10), QTime(9, 0)).addDays(k * 14)),
                                  QStringLiteral("%1.RLT").arg(k + 1), Record::Mark(seats), seats});
             }
             return std::unique_ptr<QWidget>(
                 std::make_unique<RecordWindow>(t.ctx, t.path(QStringLiteral("1NEN.MEM")), roster, seatings));
         }},
        // Append further windows here.
    };
}

// The colours of a dark desktop theme (those of KDE's Breeze Dark).
QPalette DarkPalette()
{
    const QColor window(0x2a, 0x2e, 0x32), base(0x1b, 0x1e, 0x20), text(0xfc, 0xfc, 0xfc), button(0x31, 0x36, 0x3b);
    QPalette p(button, window);
    p.setColor(QPalette::WindowText, text);
    p.setColor(QPalette::Base, base);
    p.setColor(QPalette::AlternateBase, QColor(0x23, 0x26, 0x29));
    p.setColor(QPalette::Text, text);
    p.setColor(QPalette::ButtonText, text);
    p.setColor(QPalette::BrightText, QColor(0xff, 0xff, 0xff));
    p.setColor(QPalette::Highlight, QColor(0x3d, 0xae, 0xe9));
    p.setColor(QPalette::HighlightedText, text);
    p.setColor(QPalette::ToolTipBase, window);
    p.setColor(QPalette::ToolTipText, text);
    p.setColor(QPalette::PlaceholderText, QColor(0xa1, 0xa9, 0xb1));
    p.setColor(QPalette::Link, QColor(0x1d, 0x99, 0xf3));
    for (QPalette::ColorRole role : {QPalette::WindowText, QPalette::Text, QPalette::ButtonText})
        p.setColor(QPalette::Disabled, role, QColor(0x6e, 0x71, 0x75));
    return p;
}

bool Save(const Shot &shot, const QString &outDir)
{
    TestContext t;
    t.dialogs.strict = false; // a window that asks something gets Cancel
    DataFolder::Prepare(t.dataPath());
    RunStartupSteps(t.state, t.settings, t.dataPath(), QSizeF(1280 * 15, 1024 * 15), t.clock, {});
    std::unique_ptr<QWidget> w = shot.make(t);
    w->show();
    for (int i = 0; i < 5; ++i)
        QApplication::processEvents();
    const QString file = QDir(outDir).filePath(QLatin1String(shot.name) + QStringLiteral(".png"));
    QPixmap picture;
    if (QGuiApplication::platformName() == QLatin1String("xcb")) {
        // The window manager frames the window a moment after it is shown:
        // wait for the frame (two seconds at most), then let it paint.
        const auto pump = [](auto done, int ms) {
            QElapsedTimer clock;
            clock.start();
            while (!done() && clock.elapsed() < ms)
                QApplication::processEvents(QEventLoop::AllEvents, 50);
        };
        pump([&] { return w->frameGeometry() != w->geometry(); }, 2000);
        pump([] { return false; }, 500);
        const QRect frame = w->frameGeometry();
        picture = w->screen()->grabWindow(0, frame.x(), frame.y(), frame.width(), frame.height());
    } else {
        picture = w->grab();
    }
    const bool ok = picture.save(file);
    w->hide();
    QTextStream(stdout) << (ok ? "saved " : "FAILED ") << file << '\n';
    return ok;
}

} // namespace

int main(int argc, char **argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    InstallProgramStyle();
    InstallFontSubstitutions();
    InstallDefaultUiFont();
    QStringList args = app.arguments().mid(1);
    if (args.value(0) == QLatin1String("--dark")) {
        // A dark desktop theme, as a platform theme hands it to the program.
        QApplication::setPalette(DarkPalette());
        args.removeFirst();
    }
    if (args.isEmpty()) {
        QTextStream(stderr) << "usage: potoran_shots [--dark] OUTDIR [NAME ...]\n";
        return 2;
    }
    const QString outDir = args.first();
    QDir().mkpath(outDir);
    const QStringList wanted = args.mid(1);
    int failures = 0;
    for (const Shot &shot : Shots()) {
        if (!wanted.isEmpty() && !wanted.contains(QLatin1String(shot.name)))
            continue;
        if (!Save(shot, outDir))
            ++failures;
    }
    return failures == 0 ? 0 : 1;
}
