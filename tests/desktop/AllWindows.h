#pragma once
// Every window of the program, each built from a fresh context as its opening
// command builds it, for the tests that walk all of them.

#include "TestContext.h"
#include "about/ui/AboutBox.h"
#include "datamgmt/ui/DataDialogs.h"
#include "engine/ui/CountdownWindow.h"
#include "platform/DataFolder.h"
#include "platform/ui/FileChooserDialog.h"
#include "platform/ui/HelpViewer.h"
#include "printing/ui/PreviewWindow.h"
#include "results/ui/PresentationView.h"
#include "results/ui/ResultWindow.h"
#include "results/ui/SwapSeatDialog.h"
#include "roster/ui/RosterEditor.h"
#include "rules/ui/RulesWindow.h"
#include "seating/ui/ConditionsEditor.h"
#include "seating/ui/RegistrantList.h"
#include "settingsdialog/ui/SettingsDialog.h"
#include "shell/StartupLoad.h"
#include "shell/ui/MainWindow.h"
#include "shell/ui/SplashWindow.h"

#include <QMap>
#include <QPageLayout>
#include <QTabWidget>
#include <QTest>
#include <functional>
#include <memory>

namespace AllWindows {

// The state start-up leaves, with a roster of six and a drawn seating, so
// that every window shows what it shows in use.
inline void PrepareState(TestContext &t)
{
    DataFolder::Prepare(t.dataPath());
    RunStartupSteps(t.state, t.settings, t.dataPath(), QSizeF(1280 * 15, 1024 * 15), t.clock, {});
    const char *names[] = {"山田太郎", "佐藤花子", "鈴木一郎", "高橋美咲", "田中健太", "伊藤陽子"};
    for (int i = 0; i < 6; ++i) {
        t.state.MemberName[i + 1] = QString::fromUtf8(names[i]);
        t.state.MemberSex[i + 1] = qint16(i % 2 ? 2 : 1);
        t.state.SeatName[i + 1] = t.state.MemberName[i + 1];
        t.state.SeatSex[i + 1] = t.state.MemberSex[i + 1];
    }
    t.state.MemberCount = 6;
    // A member fixed to seat 3 and seat 12 left empty, for the conditions editor.
    t.state.CondName[3] = t.state.MemberName[1];
    t.state.CondSex[3] = t.state.MemberSex[1];
    t.state.CondName[12] = QStringLiteral("-");
    // A heading for the result window and the print preview.
    t.state.options.setText(Key::StInfo(0), QStringLiteral("東高等学校"));
    t.state.options.setText(Key::StInfo(3), QStringLiteral("山本一郎"));
    for (int s = 1; s <= 56; ++s) {
        t.state.InitSeatName[s] = t.state.SeatName[s];
        t.state.InitSeatFlag[s] = t.state.SeatSex[s] ? t.state.SeatSex[s] - 1 : 0;
    }
    t.state.RosterPath = t.path(QStringLiteral("1NEN.MEM"));
}

using Factory = std::function<std::unique_ptr<QWidget>(TestContext &)>;

template <typename W, typename... Args>
inline std::unique_ptr<QWidget> Make(Args &&...args)
{
    return std::unique_ptr<QWidget>(new W(std::forward<Args>(args)...));
}

inline const QMap<QString, Factory> &Windows()
{
    static const QMap<QString, Factory> windows = {
        {"POTORAN", [](TestContext &t) { return Make<MainWindow>(t.ctx); }},
        {"INITDISP", [](TestContext &) { return Make<SplashWindow>(); }},
        {"TOUROKU", [](TestContext &t) { return Make<RosterEditor>(t.ctx); }},
        {"COND", [](TestContext &t) { return Make<ConditionsEditor>(t.ctx); }},
        {"WAIT",
         [](TestContext &t) {
             auto w = std::make_unique<CountdownWindow>(t.ctx);
             w->prepare();
             w->tick();
             return std::unique_ptr<QWidget>(std::move(w));
         }},
        {"RESULT", [](TestContext &t) { return Make<ResultWindow>(t.ctx); }},
        {"HAPPYOU",
         [](TestContext &t) {
             const ResultSeats seats = ResultFile::FromRun(t.state);
             const Present::Shown shown{.seats = seats,
                                        .rulesText = QStringLiteral("ルール：すべて満たしています"),
                                        .drawNumber = {}};
             return Make<PresentationView>(t.ctx, shown, Present::Reveal(Present::FrontRowFirst(seats), true), 500);
         }},
        {"SWAPSEAT", [](TestContext &t) { return Make<SwapSeatDialog>(t.ctx, std::function<void(int, int)>()); }},
        {"PREVIEW",
         [](TestContext &t) {
             const QPageLayout a4(QPageSize(QPageSize::A4), QPageLayout::Portrait, QMarginsF(10, 10, 10, 10));
             return Make<PreviewWindow>(t.ctx, PageDataProvider([] { return PageData(); }), a4);
         }},
        {"SETTEI", [](TestContext &t) { return Make<SettingsDialog>(t.ctx); }},
        {"FILESCOPY", [](TestContext &t) { return Make<CopyDialog>(t.ctx, t.path(QStringLiteral("1NEN.MEM"))); }},
        {"RENAME", [](TestContext &t) { return Make<RenameDialog>(t.ctx, QStringLiteral("A.RLT")); }},
        {"BACK_UP", [](TestContext &t) { return Make<BackupDialog>(t.ctx); }},
        {"INFO_VER", [](TestContext &t) { return Make<AboutBox>(t.ctx); }},
        {"RULES",
         [](TestContext &t) {
             const QList<Rules::Member> roster = Rules::MembersOf(t.state);
             Rules::SeatRules rules;
             rules.apart = {{roster[0], roster[1], Rules::Apart::Neighbours}};
             rules.front = {roster[2]};
             rules.dropped = {QStringLiteral("「木村健」が名簿にないため、前の席のルールから外しました。")};
             return Make<RulesWindow>(t.ctx, t.state.RosterPath, roster, rules);
         }},
        {"HELP", [](TestContext &) { return Make<HelpWindow>(); }},
        {"FILECHOOSER",
         [](TestContext &t) {
             return Make<FileChooserDialog>(nullptr, t.dialogs, ChooserMode::Save,
                                            QStringLiteral("名前を付けて名簿の保存"),
                                            QStringLiteral("名簿ﾌｧｲﾙ(*.MEM)|*.MEM|すべてのﾌｧｲﾙ(*.*)|*.*"),
                                            t.dataPath(), QString());
         }},
    };
    return windows;
}

// Builds the named window and shows it (the conditions editor together with
// its registrant list); returns the shown top-level windows, the first owning
// the others. Call inside a test function: it fails the test on a window that
// does not come up.
inline QWidgetList Show(TestContext &t, const QString &name, std::unique_ptr<QWidget> &owner)
{
    t.dialogs.strict = false; // a window that asks something on opening gets Cancel
    PrepareState(t);
    owner = Windows().value(name)(t);
    QWidgetList shown{owner.get()};
    if (auto *editor = qobject_cast<ConditionsEditor *>(owner.get())) {
        editor->open(); // opens the registrant list beside it
        if (editor->registrantList())
            shown << editor->registrantList();
    } else {
        owner->show();
    }
    for (QWidget *s : shown)
        if (!QTest::qWaitForWindowExposed(s))
            return {};
    return shown;
}

// What walk reports of the window as it opened and then on each page of its
// tab controls in turn.
inline QStringList OnEveryTab(QWidget *window, const std::function<QStringList()> &walk)
{
    QStringList found = walk();
    for (QTabWidget *tabs : window->findChildren<QTabWidget *>())
        for (int i = 0; i < tabs->count(); ++i) {
            tabs->setCurrentIndex(i);
            found += walk();
        }
    return found;
}

} // namespace AllWindows
