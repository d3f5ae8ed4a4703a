// The settings dialog SETTEI driven through its controls: opening on the
// stored values, the four buttons, the choosers and the rules of each tab.

#include "FileBytes.h"
#include "TestContext.h"
#include "settings/KeyTable.h"
#include "settingsdialog/ui/SettingsCommands.h"
#include "settingsdialog/ui/SettingsDialog.h"
#include "settingsdialog/ui/SettingsWidgets.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QGuiApplication>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QSettings>
#include <QTabWidget>
#include <QTest>

namespace {

// The options as start-up leaves them on a first run.
void SeedDefaults(AppState &s)
{
    // This fills only the copy in memory and leaves the settings file alone. The tests rely on
    // that: a key found in the store afterwards was put there by the dialog or by the test itself.
    auto set = [&s](const SettingKey &key, const QString &value) { s.options.setText(key, value); };
    set(Key::OptLogo, QStringLiteral("1"));
    set(Key::OptLAct, QStringLiteral("1"));
    set(Key::OptLATab, QStringLiteral("3"));
    // Index n of OptDEnd belongs to tick Check1(5 + n) and index n of OptCenter to Check1(10 + n),
    // five windows for each.
    for (int n = 0; n < 5; ++n) {
        set(Key::OptDEnd(n), QStringLiteral("0"));
        set(Key::OptCenter(n), QStringLiteral("0"));
    }
    // The colours come from the key table, so they are in the table's text form, such as
    // "&H0080C0FF&" for index 3. Tests that compare colours left alone expect this form.
    for (int n = 0; n < 4; ++n)
        set(Key::OptHCol(n), DefaultOf(Key::OptHCol(n)));
    set(Key::OptClm1, QStringLiteral("0"));
    set(Key::OptClm2, QStringLiteral("0"));
    set(Key::OptClm22, QStringLiteral("1"));
    set(Key::OptArr, QStringLiteral("0"));
    set(Key::OptArr2, QStringLiteral("0"));
    set(Key::OptView, QStringLiteral("0"));
    set(Key::OptRsize, QStringLiteral("1"));
    set(Key::OptKeta, QStringLiteral("0"));
    set(Key::OptMColor, QStringLiteral("0"));
    set(Key::OptLay, QStringLiteral("0"));
    set(Key::OptKyo, QStringLiteral("1"));
    set(Key::OptKyo2, QStringLiteral("1"));
    set(Key::OptWait, QStringLiteral("1"));
    set(Key::WaitTime, QStringLiteral("10"));
    set(Key::OptWsize, QStringLiteral("0"));
    // Index n holds the picture for n + 1 seconds: Koma(0) is "ONE.BMP" and Koma(9) is "TEN.BMP".
    const char *const koma[10] = {"ONE", "TWO", "THREE", "FOUR", "FIVE", "SIX", "SEVEN", "EIGHT", "NINE", "TEN"};
    for (int n = 0; n < 10; ++n)
        set(Key::Koma(n), QLatin1String(koma[n]) + QStringLiteral(".BMP"));
    set(Key::OptEdit, QStringLiteral("0"));
    set(Key::OptEdit2, QStringLiteral("MSPAINT.EXE"));
    // Seven rows of eight columns make the 56 seats that NoZaseki can name. In NoZaseki a 0 means
    // that no seat is chosen, and up to twelve single seats can be given.
    for (int k = 0; k < 7; ++k)
        set(Key::NoLine(k), QStringLiteral("0"));
    for (int k = 0; k < 8; ++k)
        set(Key::NoRow(k), QStringLiteral("0"));
    for (int k = 0; k < 12; ++k)
        set(Key::NoZaseki(k), QStringLiteral("0"));
    // OptNewPrn 0 to 8 are switches. Indices 9 and 10 continue the same key name but hold the two
    // margins as signed numbers, which is why they are set through OptNewPrnMargin.
    for (int n = 0; n < 9; ++n)
        set(Key::OptNewPrn(n), QStringLiteral("1"));
    set(Key::OptNewPrnMargin(9), QStringLiteral("10"));
    set(Key::OptNewPrnMargin(10), QStringLiteral("10"));
}

// Finds a control by its object name at any depth below w. The type must fit as well: a name that
// exists on a control of another class counts as not found.
template <class T>
T *Find(QWidget &w, const QString &name)
{
    // A null result ends the run at once with the name in the message. Returned to the caller, it
    // would crash at the next arrow, with nothing to tell which name was wrong.
    T *c = w.findChild<T *>(name);
    if (!c)
        qFatal("no control %s", qPrintable(name));
    return c;
}

QString Stored(TestContext &t, const char *section, const char *key)
{
    // Reads the store and not the copy in memory, so comparing this with t.state.options.text()
    // shows whether a value has been saved yet.
    return t.settings.ReadSetting(QLatin1String(section), QLatin1String(key));
}

bool StoreHas(TestContext &t, const QString &sectionKey)
{
    // Tells whether the key is there, whatever its text. That matters for Maing, which is saved
    // with an empty text. The argument is the section and the key joined by a slash, as in
    // "Config/Maing".
    return QSettings(t.settings.fileName(), QSettings::IniFormat).contains(sectionKey);
}

// Text() and Back() read the colours from the widget's palette, not from painted pixels. A control
// coloured by a style sheet instead would not show its colour here.
QColor Text(QWidget *w) { return w->palette().color(QPalette::WindowText); }
QColor Back(QWidget *w) { return w->palette().color(QPalette::Window); }

// A dialog on the default options, shown on the given tab.
struct Open {
    // The dialog takes its values from the options while it is being constructed, so a test has to
    // change the options before it makes an Open. The dialog is shown without a modal loop, so
    // control comes straight back to the test.
    explicit Open(TestContext &t, int tab = -1) : dialog(t.ctx)
    {
        dialog.show();
        // With tab -1 the dialog stays on the tab it chose itself from OptLATab. The tests of that
        // choice depend on this.
        if (tab >= 0)
            tabs()->setCurrentIndex(tab);
    }
    QTabWidget *tabs() { return Find<QTabWidget>(dialog, QStringLiteral("SSTab1")); }
    template <class T>
    T *get(const QString &name)
    {
        return Find<T>(dialog, name);
    }
    // click() acts at once, so any answer the button will ask for must be queued in t.dialogs
    // beforehand. It does nothing on a disabled button, but it does work on a control whose tab
    // isn't showing.
    void press(const QString &button) { get<QPushButton>(button)->click(); }
    SettingsDialog dialog;
};

} // namespace

// A test seeds the options in memory, alters those it is about, opens the dialog, works its
// controls and then compares the store, the memory and the recorded calls. The controls go by
// object name and index: Command1(0) is OK, (1) Cancel, (2) Apply and (3) Help; the tabs count
// from 0, general, display, seating and printing. Apply saves the tab being shown, OK saves all
// four, and until then edits stay in the dialog, apart from the background picture.
class TestSettingsDialog : public QObject {
    Q_OBJECT
private slots:
    void window()
    {
        TestContext t;
        SeedDefaults(t.state);
        Open o(t);
        QCOMPARE(o.dialog.objectName(), QStringLiteral("SETTEI"));
        QCOMPARE(o.dialog.windowTitle(), QStringLiteral("各種設定"));
        QCOMPARE(o.dialog.size(), QSize(585, 371));
        // Equal minimum and maximum sizes are what keep the window from being resized. Together
        // with the missing minimise and maximise buttons this makes it a fixed dialog.
        QCOMPARE(o.dialog.minimumSize(), o.dialog.maximumSize());
        QVERIFY(!(o.dialog.windowFlags() & Qt::WindowMinMaxButtonsHint));
        QCOMPARE(o.tabs()->geometry(), QRect(8, 8, 570, 327));
        QCOMPARE(o.tabs()->toolTip(), QStringLiteral(" 各種設定 "));
        const QStringList tabs{"環境設定１", "環境設定２", "初期設定", "印刷詳細設定"};
        for (int i = 0; i < 4; ++i)
            QCOMPARE(o.tabs()->tabText(i), tabs[i]);
        const QStringList buttons{"OK", "キャンセル", "適用(&A)", "ヘルプ"};
        // The left edges are listed because no single step gives them: the first two gaps are 93
        // pixels and the last is 94.
        const QList<int> lefts{109, 202, 295, 389};
        for (int i = 0; i < 4; ++i) {
            auto *b = o.get<QPushButton>(QStringLiteral("Command1(%1)").arg(i));
            QCOMPARE(b->text(), buttons[i]);
            QCOMPARE(b->geometry(), QRect(lefts[i], 343, 87, 20));
        }
        // Controls stand where the tab control's own corner puts them.
        o.tabs()->setCurrentIndex(0);
        // mapTo() adds up the offsets of the page and of whatever lies between it and the tab
        // control. geometry() would give the position within the direct parent only and would miss
        // a shift of the page. The tab is chosen first so that its page is the one laid out.
        QCOMPARE(o.get<QCheckBox>(QStringLiteral("Check1(0)"))->mapTo(o.tabs(), QPoint(0, 0)), QPoint(163, 30));
        o.tabs()->setCurrentIndex(3);
        QCOMPARE(o.get<QGroupBox>(QStringLiteral("Frame1(9)"))->mapTo(o.tabs(), QPoint(0, 0)), QPoint(426, 58));
    }

    // The frames draw their caption into their top line themselves; each
    // must look exactly as a frame did under the style sheet the dialog used
    // to carry, pixel for pixel, for every caption of the dialog.
    void framesLookAsUnderTheirFormerStyleSheet()
    {
        TestContext t;
        SeedDefaults(t.state);
        Open o(t);
        // Carries the former style sheet apart from the dialog. A child made with this widget as
        // parent takes the sheet over, while the frame drawn by CaptionFrame has no parent and no
        // sheet.
        QWidget sheet;
        sheet.setStyleSheet(
            QStringLiteral("QGroupBox { border: 1px solid palette(mid); margin-top: 7px; }"
                           "QGroupBox::title { subcontrol-origin: margin; subcontrol-position: top left;"
                           " left: 6px; padding: 0px 1px; }"));
        const QList<QGroupBox *> frames = o.dialog.findChildren<QGroupBox *>();
        // The count guards the loop: if the search found no frames, the test would otherwise pass
        // without comparing anything. A frame added to the dialog has to be counted here.
        QCOMPARE(frames.size(), 16);
        for (QGroupBox *frame : frames) {
            QVERIFY(qobject_cast<CaptionFrame *>(frame));
            // The frame alone, without the controls inside it.
            CaptionFrame own(frame->title());
            QGroupBox styled(frame->title(), &sheet);
            // Both boxes get the font, palette and size of the real frame, so a difference in the
            // pictures can come only from the way border and caption are drawn.
            for (QGroupBox *box : {static_cast<QGroupBox *>(&own), &styled}) {
                box->setFont(frame->font());
                box->setPalette(frame->palette());
                box->resize(frame->size());
            }
            // Both pictures are brought to one format without alpha before they are compared, so
            // only visible colours count and not how grab() happened to store them.
            const auto picture = [](QWidget &w) { return w.grab().toImage().convertToFormat(QImage::Format_RGB32); };
            QVERIFY2(picture(own) == picture(styled), qPrintable(frame->title()));
        }
    }

    // The grey is the dialog's own background; the tab control and the
    // buttons on it keep the desktop's colours.
    void controlsKeepTheDesktopColours()
    {
        TestContext t;
        SeedDefaults(t.state);
        Open o(t);
        // Qt hands a palette set on a window down to its children, so this grey could spread to
        // the controls. The loops below check that it does not, role by role, on the tab control,
        // a tick, a frame and the four buttons.
        QCOMPARE(Back(&o.dialog), QColor(0x80, 0x80, 0x80));
        const QPalette desktop = QGuiApplication::palette();
        QList<QWidget *> controls{o.tabs(), o.get<QCheckBox>(QStringLiteral("Check1(0)")),
                                  o.get<QGroupBox>(QStringLiteral("Frame1(0)"))};
        for (int i = 0; i < 4; ++i)
            controls << o.get<QPushButton>(QStringLiteral("Command1(%1)").arg(i));
        for (QWidget *w : controls) {
            for (const QPalette::ColorRole role :
                 {QPalette::Window, QPalette::Button, QPalette::WindowText, QPalette::Mid})
                QCOMPARE(w->palette().color(role), desktop.color(role));
        }
    }

    // Each row names a control and gives its caption and its tip; an empty text means that it has
    // none. Tips are compared with the blanks around them, so those belong to the expected text.
    // Some captions are values rather than fixed words and follow from SeedDefaults.
    void captionsAndTips_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("caption");
        QTest::addColumn<QString>("tip");
        QTest::newRow("logo") << "Check1(0)"
                              << " ロゴの表示(&L)"
                              << "";
        QTest::newRow("last tab") << "Check1(1)"
                                  << "最後のアクティブタブ(&A)"
                                  << "";
        QTest::newRow("view") << "Check1(2)"
                              << "視点（座席側）(&V)"
                              << "";
        QTest::newRow("result size") << "Check1(3)"
                                     << "ぽとらん結果画面のサイズ XGA (&S)"
                                     << " ぽとらん結果画面のサイズ (1024×768) ";
        QTest::newRow("even layout") << "Check1(4)"
                                     << "座席の配置（均等割付）(&H)"
                                     << "";
        QTest::newRow("double-click main") << "Check1(5)"
                                           << "メイン画面"
                                           << "";
        QTest::newRow("double-click preview") << "Check1(9)"
                                              << "印刷プレビュー"
                                              << "";
        QTest::newRow("centre roster editor") << "Check1(11)"
                                              << "新規作成・修正"
                                              << "";
        QTest::newRow("centre conditions") << "Check1(12)"
                                           << "ぽとらん条件"
                                           << "";
        QTest::newRow("centre result") << "Check1(13)"
                                       << "ぽとらん結果"
                                       << "";
        // The four colour schemes are picked by pictures. They have no caption, so the tip is the
        // one place where a scheme is named.
        QTest::newRow("scheme 0") << "Image1(0)"
                                  << ""
                                  << " 深海 ";
        QTest::newRow("scheme 1") << "Image1(1)"
                                  << ""
                                  << " 夕焼け ";
        QTest::newRow("scheme 2") << "Image1(2)"
                                  << ""
                                  << " 青空 ";
        QTest::newRow("scheme 3") << "Image1(3)"
                                  << ""
                                  << " レモン ";
        QTest::newRow("own picture") << "Option1(4)"
                                     << "その他"
                                     << "";
        QTest::newRow("picture browse") << "Command2"
                                        << ""
                                        << " その他 ";
        QTest::newRow("keta 0") << "Option2(0)"
                                << "４文字（８文字）"
                                << "";
        QTest::newRow("keta 1") << "Option2(1)"
                                << "５文字（10文字）"
                                << "";
        QTest::newRow("keta 2") << "Option2(2)"
                                << "６文字（12文字）"
                                << "";
        QTest::newRow("countdown") << "Check2"
                                   << "表示"
                                   << "";
        // This caption is the seeded WaitTime, so it changes if SeedDefaults does. The margin
        // labels and the seat label further down depend on their seeded values in the same way.
        QTest::newRow("count label") << "Label2(0)"
                                     << "10"
                                     << " 表示するコマ数 ";
        QTest::newRow("VGA") << "Option3(0)"
                             << "VGA"
                             << " VGA (640×480) ";
        QTest::newRow("SVGA") << "Option3(1)"
                              << "SVGA"
                              << " SVGA (800×600) ";
        QTest::newRow("XGA") << "Option3(2)"
                             << "XGA"
                             << " XGA (1024×768） ";
        QTest::newRow("screen") << "Option3(3)"
                                << "画面サイズ"
                                << " 画面ｻｲｽﾞ ";
        QTest::newRow("1 second") << "Command3(0)"
                                  << "･･･１秒"
                                  << " １秒 ";
        QTest::newRow("9 seconds") << "Command3(8)"
                                   << "･･･９秒"
                                   << " ９秒 ";
        QTest::newRow("10 seconds") << "Command3(9)"
                                    << "･･･10秒"
                                    << " 10秒 ";
        QTest::newRow("paint") << "Option4(0)"
                               << "標準（ペイント）"
                               << "";
        QTest::newRow("other editor") << "Option4(1)"
                                      << "その他"
                                      << "";
        QTest::newRow("editor browse") << "Command4"
                                       << ""
                                       << " その他 ";
        QTest::newRow("taro") << "Label3(0)"
                              << "太郎"
                              << "";
        QTest::newRow("hanako") << "Label3(1)"
                                << "花子"
                                << "";
        QTest::newRow("male text") << "Command5(0)"
                                   << "字"
                                   << " 文字色 ";
        QTest::newRow("male back") << "Command5(1)"
                                   << "背"
                                   << " 背景色 ";
        QTest::newRow("female text") << "Command5(2)"
                                     << "字"
                                     << " 文字色 ";
        QTest::newRow("female back") << "Command5(3)"
                                     << "背"
                                     << " 背景色 ";
        QTest::newRow("by sex") << "Check3"
                                << "男女別"
                                << "";
        QTest::newRow("seat 1") << "Label4(0)"
                                << "１"
                                << "";
        QTest::newRow("seat 8") << "Label4(7)"
                                << "８"
                                << "";
        QTest::newRow("rows behind") << "Label7(8)"
                                     << "・・　　　 ・・　　　 ・・　　　 ・・"
                                     << "";
        QTest::newRow("desk") << "Label1(10)"
                              << "教 卓"
                              << "";
        QTest::newRow("number order") << "Check4"
                                      << "番号順"
                                      << "";
        QTest::newRow("order 0") << "Option5(0)"
                                 << "右から左 （ ← ）"
                                 << "";
        QTest::newRow("order 1") << "Option5(1)"
                                 << "左から右 （ → ）"
                                 << "";
        QTest::newRow("order 2") << "Option5(2)"
                                 << "右から左 （ ↑ ）"
                                 << "";
        QTest::newRow("order 3") << "Option5(3)"
                                 << "左から右 （ ↑ ）"
                                 << "";
        QTest::newRow("desk shown") << "Check5"
                                    << "表示"
                                    << "";
        QTest::newRow("desk right") << "Option6(0)"
                                    << "右側"
                                    << "";
        QTest::newRow("desk free") << "Option6(3)"
                                   << "任意"
                                   << "";
        // This tick is not visible in the dialog, as printSwitches checks, but it exists with its
        // caption and its tip and its state is saved.
        QTest::newRow("new printing") << "Check6(0)"
                                      << "新 印刷方式"
                                      << " 新 印刷方式 ON/OFF ";
        QTest::newRow("sex mark") << "Check6(1)"
                                  << "男女識別符号"
                                  << "";
        QTest::newRow("heading") << "Check6(3)"
                                 << "ステータスバー"
                                 << "";
        QTest::newRow("filled desks") << "Check6(5)"
                                      << "机の塗潰し"
                                      << "";
        QTest::newRow("serif") << "Check6(6)"
                               << "明朝体"
                               << "";
        QTest::newRow("top margin") << "Check6(7)"
                                    << "上余白"
                                    << "";
        QTest::newRow("left margin") << "Check6(8)"
                                     << "左余白"
                                     << "";
        // A margin is shown with its sign, so the seeded "10" appears as "+10".
        QTest::newRow("top value") << "Label5(0)"
                                   << "+10"
                                   << " 上余白 ";
        QTest::newRow("left value") << "Label5(1)"
                                    << "+10"
                                    << " 左余白 ";
        // Row tick r covers the seats 8r + 1 to 8r + 8. Index 0 gives 1 to 8 and index 6 gives 49
        // to 56, the last row.
        QTest::newRow("row 1") << "Check7(0)"
                               << "No. 1～ 8"
                               << "";
        QTest::newRow("row 2") << "Check7(1)"
                               << "No. 9～16"
                               << "";
        QTest::newRow("row 7") << "Check7(6)"
                               << "No.49～56"
                               << "";
        // Column tick c covers every eighth seat from c + 1 to c + 49. Index 0 runs from 1 to 49
        // and index 7 from 8 to 56.
        QTest::newRow("column 1") << "Check8(0)"
                                  << "No. 1～49"
                                  << "";
        QTest::newRow("column 8") << "Check8(7)"
                                  << "No. 8～56"
                                  << "";
        QTest::newRow("seat off") << "Label6(11)"
                                  << "0"
                                  << " 座席 ";
        QTest::newRow("frame background") << "Frame1(0)"
                                          << " 背景 "
                                          << "";
        QTest::newRow("frame countdown") << "Frame1(2)"
                                         << " カウントダウン画面 "
                                         << "";
        QTest::newRow("frame editor") << "Frame1(3)"
                                      << " 編集ソフト "
                                      << "";
        QTest::newRow("frame male") << "Frame1(5)"
                                    << " 男 "
                                    << "";
        QTest::newRow("frame order") << "Frame1(7)"
                                     << " せき順 "
                                     << "";
        QTest::newRow("frame double-click") << "Frame1(12)"
                                            << " ダブルクリックで終了 "
                                            << "";
        QTest::newRow("frame centring") << "Frame1(13)"
                                        << " 画面のセンタリング "
                                        << "";
        QTest::newRow("frame seats") << "Frame1(9)"
                                     << " 非印刷 （座席 ） "
                                     << "";
        QTest::newRow("frame columns") << "Frame1(10)"
                                       << " 非印刷 （列 ） "
                                       << "";
        QTest::newRow("frame rows") << "Frame1(11)"
                                    << " 非印刷 （行 ） "
                                    << "";
        QTest::newRow("frame printing") << "Frame1(14)"
                                        << " 印刷関連 "
                                        << "";
    }
    void captionsAndTips()
    {
        QFETCH(QString, name);
        TestContext t;
        SeedDefaults(t.state);
        // The dialog is built but not shown, since captions and tips are complete once the
        // constructor has run. Each row gets a new dialog, so no row depends on another.
        SettingsDialog d(t.ctx);
        // The rows mix several kinds of control, so the search asks for a plain QWidget and the
        // casts below find out where the caption is kept. QAbstractButton covers push buttons,
        // ticks and radio buttons alike. A control of none of these kinds leaves the caption
        // empty.
        QWidget *w = Find<QWidget>(d, name);
        QString caption;
        if (auto *b = qobject_cast<QAbstractButton *>(w))
            caption = b->text();
        else if (auto *l = qobject_cast<QLabel *>(w))
            caption = l->text();
        else if (auto *g = qobject_cast<QGroupBox *>(w))
            caption = g->title();
        QTEST(caption, "caption");
        QTEST(w->toolTip(), "tip");
    }

    // The first tab is the stored number limited to 0..3: "7" opens tab 3 and "-1" opens tab 0.
    // Text that isn't a number counts as 0.
    void opensOnStoredTab_data()
    {
        QTest::addColumn<QString>("lastTab");
        QTest::addColumn<QString>("lact");
        QTest::addColumn<int>("shown");
        QTest::newRow("0") << "0"
                           << "1" << 0;
        QTest::newRow("2") << "2"
                           << "1" << 2;
        // OptLAct rules which tab is remembered on saving, not which one is opened. With it off,
        // the stored tab is still used, as this row and the next show.
        QTest::newRow("3 with OptLAct 0") << "3"
                                          << "0" << 3;
        QTest::newRow("1 with OptLAct 0") << "1"
                                          << "0" << 1;
        QTest::newRow("7 out of range") << "7"
                                        << "1" << 3;
        QTest::newRow("-1 out of range") << "-1"
                                         << "1" << 0;
        QTest::newRow("not a number") << "x"
                                      << "1" << 0;
    }
    void opensOnStoredTab()
    {
        QFETCH(QString, lastTab);
        QFETCH(QString, lact);
        TestContext t;
        SeedDefaults(t.state);
        t.state.options.setText(Key::OptLATab, lastTab);
        t.state.options.setText(Key::OptLAct, lact);
        // No Open here: currentTab() is asked before the dialog is shown, so the choice must be
        // made in the constructor.
        SettingsDialog d(t.ctx);
        QTEST(d.currentTab(), "shown");
    }

    // The result window and the preview open the dialog on its printing tab by
    // putting OptLATab to "3" in memory for the call; the dialog goes by that copy.
    void showCommandOpensOnTheInMemoryTab()
    {
        TestContext t;
        SeedDefaults(t.state);
        // Store and memory are given different tabs on purpose. Opening on tab 3 then proves that
        // the memory was read, as the store would have given tab 0.
        t.settings.WriteSetting(QStringLiteral("Config"), QStringLiteral("OptLATab"), QStringLiteral("0"));
        t.state.options.setText(Key::OptLATab, QStringLiteral("3"));
        int shownTab = -1;
        QString name;
        // The hook plays the user while the command is showing its window. It has to close the
        // window itself, here with Cancel, and the check after the click makes sure that it did.
        t.ctx.modalHook = [&](QWidget &w) {
            name = w.objectName();
            // In a lambda a failed QVERIFY leaves only the lambda. The name and the tab are
            // therefore handed out and compared after the call; shownTab would still be -1 if this
            // check had failed.
            QVERIFY(w.isVisible());
            shownTab = Find<QTabWidget>(w, QStringLiteral("SSTab1"))->currentIndex();
            Find<QPushButton>(w, QStringLiteral("Command1(1)"))->click();
            QVERIFY(!w.isVisible());
        };
        ShowSettingsDialog(t.ctx, nullptr);
        QCOMPARE(name, QStringLiteral("SETTEI"));
        QCOMPARE(shownTab, 3);
        // Cancel must not carry the tab set for this one call into the store, so the "0" from
        // above is still there.
        QCOMPARE(Stored(t, "Config", "OptLATab"), QStringLiteral("0"));
    }

    // With the option on, saving stores the tab being shown. With it off, "3" is expected
    // whichever tab was left. The tick itself belongs to tab 0, so whether a new tick counts
    // depends on whether that tab is saved too.
    void rememberedTab_data()
    {
        QTest::addColumn<QString>("lact");
        QTest::addColumn<bool>("ticked");
        QTest::addColumn<QString>("button");
        QTest::addColumn<int>("tab");
        QTest::addColumn<QString>("stored");
        QTest::addColumn<bool>("open");
        QTest::newRow("off, OK") << "0" << false << "Command1(0)" << 2 << "3" << false;
        QTest::newRow("off, Apply") << "0" << false << "Command1(2)" << 2 << "3" << true;
        QTest::newRow("on, OK") << "1" << true << "Command1(0)" << 1 << "1" << false;
        QTest::newRow("on, Apply") << "1" << true << "Command1(2)" << 2 << "2" << true;
        // Apply on tab 0 saves the tick together with that tab, so the option is already on when
        // the tab number is stored, and tab 0 is remembered.
        QTest::newRow("ticked now, Apply on tab 0") << "0" << true << "Command1(2)" << 0 << "0" << true;
        // OK saves all the tabs, tab 0 among them, so the removed tick is in force although the
        // dialog was left on tab 2.
        QTest::newRow("unticked now, OK") << "1" << false << "Command1(0)" << 2 << "3" << false;
        // Apply goes by the option in force, not by the tick not yet saved.
        QTest::newRow("unticked now, Apply on tab 2") << "1" << false << "Command1(2)" << 2 << "2" << true;
        QTest::newRow("cancel") << "1" << true << "Command1(1)" << 1 << "3" << false;
    }
    void rememberedTab()
    {
        QFETCH(QString, lact);
        QFETCH(bool, ticked);
        QFETCH(QString, button);
        QFETCH(int, tab);
        QFETCH(QString, stored);
        QFETCH(bool, open);
        TestContext t;
        SeedDefaults(t.state);
        t.state.options.setText(Key::OptLAct, lact);
        // The store starts with "3", the same as the seeded memory. A row that expects "1", "2" or
        // "0" thus proves a write, and the cancel row proves that there was none.
        t.settings.WriteSetting(QStringLiteral("Config"), QStringLiteral("OptLATab"), QStringLiteral("3"));
        Open o(t, tab);
        // Check1(1) stands on tab 0 and is set while the tab of the row is showing. Changing a
        // control in this way does not change the current tab, which is the one that counts for
        // Apply.
        o.get<QCheckBox>(QStringLiteral("Check1(1)"))->setChecked(ticked);
        o.press(button);
        QCOMPARE(Stored(t, "Config", "OptLATab"), stored);
        // The stored tab and the one in memory must agree after every button, or the next opening
        // of the dialog would use a different tab than the next start of the program.
        QCOMPARE(t.state.options.text(Key::OptLATab), stored);
        QCOMPARE(o.dialog.isVisible(), open);
    }

    void applySchemeChangesMainWindowAndSurvivesCancel()
    {
        TestContext t;
        SeedDefaults(t.state);
        Open o(t, 1);
        // The picture is a label without a checked state of its own. A click on it selects the
        // radio button of the same index, and that in turn sets the scheme the dialog is working
        // with.
        QTest::mouseClick(o.get<QLabel>(QStringLiteral("Image1(1)")), Qt::LeftButton);
        QVERIFY(o.get<QRadioButton>(QStringLiteral("Option1(1)"))->isChecked());
        QCOMPARE(o.dialog.workScheme(), QStringLiteral("1"));
        // Choosing a scheme changes only the dialog's own copy. The main window is left alone
        // until Apply, which then asks for exactly one refresh.
        QCOMPARE(t.main.appearanceApplied, 0);
        o.press(QStringLiteral("Command1(2)"));
        QCOMPARE(t.state.TitleForeColor, 0x000080FFu);
        QCOMPARE(t.state.TitleShadeColor, 0x00000080u);
        QCOMPARE(int(t.state.GradRed), 200);
        QCOMPARE(int(t.state.GradGreen), 100);
        QCOMPARE(int(t.state.GradBlue), 150);
        QCOMPARE(t.main.appearanceApplied, 1);
        QVERIFY(!t.main.pictureShown);
        QCOMPARE(Stored(t, "Config", "OptMColor"), QStringLiteral("1"));
        QVERIFY(o.dialog.isVisible());
        // Cancel after Apply drops only what came later. The colours, the option in memory and the
        // stored scheme all stay as Apply left them, although the dialog ends as rejected.
        o.press(QStringLiteral("Command1(1)"));
        QVERIFY(!o.dialog.isVisible());
        QCOMPARE(o.dialog.result(), int(QDialog::Rejected));
        QCOMPARE(t.state.TitleForeColor, 0x000080FFu);
        QCOMPARE(t.state.options.text(Key::OptMColor), QStringLiteral("1"));
        QCOMPARE(Stored(t, "Config", "OptMColor"), QStringLiteral("1"));
    }

    // OptRsize is a choice of 1 or 2 behind a single tick, not a "0"/"1" switch: unticked is "1"
    // and ticked is "2". Saving the tick like an ordinary switch would store a "0" that lies
    // outside the range of the key.
    void resultSizeFromTick_data()
    {
        QTest::addColumn<QString>("stored");
        QTest::addColumn<bool>("shownTicked");
        QTest::addColumn<bool>("tick");
        QTest::addColumn<QString>("saved");
        QTest::newRow("standard stays") << "1" << false << false << "1";
        QTest::newRow("ticked for XGA") << "1" << false << true << "2";
        QTest::newRow("XGA unticked") << "2" << true << false << "1";
        QTest::newRow("XGA stays") << "2" << true << true << "2";
    }
    void resultSizeFromTick()
    {
        QFETCH(QString, stored);
        QFETCH(bool, tick);
        TestContext t;
        SeedDefaults(t.state);
        t.state.options.setText(Key::OptRsize, stored);
        Open o(t, 0);
        auto *box = o.get<QCheckBox>(QStringLiteral("Check1(3)"));
        QTEST(box->isChecked(), "shownTicked");
        box->setChecked(tick);
        o.press(QStringLiteral("Command1(0)"));
        QTEST(Stored(t, "Config", "OptRsize"), "saved");
    }

    void generalTicksSaved()
    {
        TestContext t;
        SeedDefaults(t.state);
        // Memory alone is changed, and the ticks below must show it: OptDEnd(3) appears in
        // Check1(8) and OptCenter(2) in Check1(12). The store is still empty at this point.
        t.state.options.setText(Key::OptDEnd(3), QStringLiteral("1"));
        t.state.options.setText(Key::OptCenter(2), QStringLiteral("1"));
        Open o(t, 0);
        QVERIFY(o.get<QCheckBox>(QStringLiteral("Check1(8)"))->isChecked());
        QVERIFY(o.get<QCheckBox>(QStringLiteral("Check1(12)"))->isChecked());
        // The changes cover both directions and both groups. Check1(5) turns OptDEnd(0) on,
        // Check1(14) turns OptCenter(4) on, Check1(12) turns OptCenter(2) off, and Check1(8) is
        // left alone to show that an untouched tick is saved as well.
        o.get<QCheckBox>(QStringLiteral("Check1(0)"))->setChecked(false);
        o.get<QCheckBox>(QStringLiteral("Check1(5)"))->setChecked(true);
        o.get<QCheckBox>(QStringLiteral("Check1(14)"))->setChecked(true);
        o.get<QCheckBox>(QStringLiteral("Check1(12)"))->setChecked(false);
        o.press(QStringLiteral("Command1(2)"));
        QCOMPARE(Stored(t, "Config", "OptLogo"), QStringLiteral("0"));
        QCOMPARE(Stored(t, "Config", "OptDEnd(0)"), QStringLiteral("1"));
        QCOMPARE(Stored(t, "Config", "OptDEnd(3)"), QStringLiteral("1"));
        QCOMPARE(Stored(t, "Config", "OptCenter(2)"), QStringLiteral("0"));
        QCOMPARE(Stored(t, "Config", "OptCenter(4)"), QStringLiteral("1"));
        QCOMPARE(t.state.options.text(Key::OptCenter(4)), QStringLiteral("1"));
        // Apply on tab 0 saves that tab only.
        QVERIFY(!StoreHas(t, QStringLiteral("Config/OptMColor")));
        QVERIFY(!StoreHas(t, QStringLiteral("RltVal/OptNewPrn(0)")));
    }

    void otherBackgroundWithoutPicture()
    {
        TestContext t;
        SeedDefaults(t.state);
        Open o(t, 1);
        auto *browse = o.get<QPushButton>(QStringLiteral("Command2"));
        // The browse button follows the radio buttons: it is enabled only with Option1(4), the
        // user's own picture. SeedDefaults selects scheme 0, so it starts disabled.
        QVERIFY(!browse->isEnabled());
        o.get<QRadioButton>(QStringLiteral("Option1(4)"))->click();
        QVERIFY(browse->isEnabled());
        o.press(QStringLiteral("Command1(2)"));
        // An empty picture name is still written as a key, so its presence is checked apart from
        // its text.
        QVERIFY(StoreHas(t, QStringLiteral("Config/Maing")));
        QCOMPARE(Stored(t, "Config", "Maing"), QString());
        QCOMPARE(Stored(t, "Config", "OptMColor"), QStringLiteral("4"));
        // Choice 4 without a picture is a valid state: it is saved, no message stops it, and the
        // main window is not asked to show anything.
        QVERIFY(!t.main.pictureShown);
        o.get<QRadioButton>(QStringLiteral("Option1(2)"))->click();
        QVERIFY(!browse->isEnabled());
    }

    void backgroundPictureChooser()
    {
        TestContext t;
        SeedDefaults(t.state);
        t.state.options.setText(Key::OptMColor, QStringLiteral("4"));
        t.state.options.setText(Key::Maing, QStringLiteral("OLD.BMP"));
        const QString picture = t.path(QStringLiteral("SCHOOL.JPG"));
        // Two bytes are enough, as the test compares the path of the picture and not what it looks
        // like.
        QVERIFY(WriteBytes(picture, "\xFF\xD8"));
        Open o(t, 1);
        QVERIFY(o.get<QPushButton>(QStringLiteral("Command2"))->isEnabled());
        // The answer is queued before the press, because the press runs the chooser to its end. An
        // empty name, used further down, stands for a chooser that was cancelled.
        t.dialogs.chooseFile(picture);
        o.press(QStringLiteral("Command2"));
        QCOMPARE(t.dialogs.choosers.size(), 1);
        // A copy of the first chooser is kept, since the list grows again with the second press
        // below.
        const ShownChooser c = t.dialogs.choosers[0];
        QCOMPARE(c.kind, QStringLiteral("open"));
        QCOMPARE(c.title, QStringLiteral("背景画像の選択"));
        QCOMPARE(c.filter,
                 QStringLiteral(
                     "ﾋﾞｯﾄﾏｯﾌﾟ形式(*.BMP)|*.BMP|JPG形式(*.JPG)|*.JPG|GIF形式(*.GIF)|*.GIF|すべてのﾌｧｲﾙ(*.*)|*.*"));
        QCOMPARE(c.initialDir, t.dataPath());
        // The chooser starts with the picture in force, while its folder is the data folder.
        QCOMPARE(c.fileName, QStringLiteral("OLD.BMP"));
        // The chosen picture is in memory at once; the store waits for the save.
        QCOMPARE(t.state.options.text(Key::Maing), picture);
        QVERIFY(!StoreHas(t, QStringLiteral("Config/Maing")));
        // A cancelled chooser keeps the picture.
        t.dialogs.chooseFile(QString());
        o.press(QStringLiteral("Command2"));
        QCOMPARE(t.state.options.text(Key::Maing), picture);
        o.press(QStringLiteral("Command1(2)"));
        // Only now does the main window hear of the picture. Apply stores the path and hands the
        // same path on.
        QVERIFY(t.main.pictureShown);
        QCOMPARE(t.main.picture, picture);
        QCOMPARE(Stored(t, "Config", "Maing"), picture);
    }

    // The background picture goes into the options as soon as it is chosen, so Cancel does not
    // take it back. What Cancel does prevent is the write to the store and the change of the main
    // window. The countdown pictures below behave differently: they wait in the dialog until the
    // save.
    void pictureChosenThenCancelStaysInMemory()
    {
        TestContext t;
        SeedDefaults(t.state);
        t.state.options.setText(Key::OptMColor, QStringLiteral("4"));
        Open o(t, 1);
        t.dialogs.chooseFile(QStringLiteral("/tmp/picture.gif"));
        o.press(QStringLiteral("Command2"));
        o.press(QStringLiteral("Command1(1)"));
        QCOMPARE(t.state.options.text(Key::Maing), QStringLiteral("/tmp/picture.gif"));
        QVERIFY(!StoreHas(t, QStringLiteral("Config/Maing")));
        QVERIFY(!t.main.pictureShown);
    }

    // Button Command3(n) belongs to Koma(n), the picture for n + 1 seconds. The rows take the
    // first, a middle and the last button, so an index off by one would show.
    void countdownPictureChoosers_data()
    {
        QTest::addColumn<int>("n");
        QTest::addColumn<QString>("preset");
        QTest::addColumn<QString>("key");
        QTest::newRow("1 second") << 0 << "ONE.BMP"
                                  << "Koma(0)";
        QTest::newRow("6 seconds") << 5 << "SIX.BMP"
                                   << "Koma(5)";
        QTest::newRow("10 seconds") << 9 << "TEN.BMP"
                                    << "Koma(9)";
    }
    void countdownPictureChoosers()
    {
        QFETCH(int, n);
        QFETCH(QString, preset);
        QFETCH(QString, key);
        TestContext t;
        SeedDefaults(t.state);
        Open o(t, 1);
        const QString button = QStringLiteral("Command3(%1)").arg(n);
        // The same button is pressed twice, first with a cancelled chooser and then with an
        // answer. After the cancel the working copy must still hold the preset, so the second
        // chooser opens with the same name as the first. The loop below checks both.
        t.dialogs.chooseFile(QString());
        o.press(button);
        QCOMPARE(o.dialog.workKoma(n), preset);
        t.dialogs.chooseFile(QStringLiteral("/home/teacher/count.bmp"));
        o.press(button);
        QCOMPARE(t.dialogs.choosers.size(), 2);
        for (const ShownChooser &c : t.dialogs.choosers) {
            QCOMPARE(c.kind, QStringLiteral("open"));
            QCOMPARE(c.title, QStringLiteral("ｶｳﾝﾄﾀﾞｳﾝ画面の選択"));
            QCOMPARE(c.filter,
                     QStringLiteral(
                         "ﾋﾞｯﾄﾏｯﾌﾟ形式(*.BMP)|*.BMP|JPG形式(*.JPG)|*.JPG|GIF形式(*.GIF)|*.GIF|すべてのﾌｧｲﾙ(*.*)|*.*"));
            QCOMPARE(c.initialDir, t.dataPath());
            QCOMPARE(c.fileName, preset);
        }
        QCOMPARE(t.state.options.text(Key::Koma(n)), preset); // not before the save
        o.press(QStringLiteral("Command1(0)"));
        // The ten pictures are stored under "CountDown" and not under "Config", where the
        // background picture goes. OK was pressed, so store and memory now agree.
        QCOMPARE(t.settings.ReadSetting(QStringLiteral("CountDown"), key), QStringLiteral("/home/teacher/count.bmp"));
        QCOMPARE(t.state.options.text(Key::Koma(n)), QStringLiteral("/home/teacher/count.bmp"));
    }

    void editorChooserAndChoices()
    {
        TestContext t;
        SeedDefaults(t.state);
        Open o(t, 1);
        auto *browse = o.get<QPushButton>(QStringLiteral("Command4"));
        QVERIFY(o.get<QRadioButton>(QStringLiteral("Option4(0)"))->isChecked());
        QVERIFY(!browse->isEnabled());
        o.get<QRadioButton>(QStringLiteral("Option4(1)"))->click();
        QVERIFY(browse->isEnabled());
        // Switching to another editor empties the path: "MSPAINT.EXE" belongs to the standard
        // choice and must not pass for the user's own program.
        QCOMPARE(o.dialog.workEditPath(), QString());
        t.dialogs.chooseFile(QStringLiteral("/usr/bin/pinta"));
        o.press(QStringLiteral("Command4"));
        // value(0) gives an empty record if no chooser was shown, so the title comparison fails
        // cleanly where [0] would stop the run.
        const ShownChooser c = t.dialogs.choosers.value(0);
        QCOMPARE(c.title, QStringLiteral("編集ｿﾌﾄの選択"));
        QCOMPARE(c.filter, QStringLiteral("実行形式(*.EXE)|*.EXE|全てのﾌｧｲﾙ(*.*)|*.*"));
        QCOMPARE(c.initialDir, t.dataPath());
        QCOMPARE(c.fileName, QString());
        o.press(QStringLiteral("Command1(2)"));
        QCOMPARE(Stored(t, "CountDown", "OptEdit"), QStringLiteral("1"));
        QCOMPARE(Stored(t, "CountDown", "OptEdit2"), QStringLiteral("/usr/bin/pinta"));
        // Back to the standard editor: its name comes back.
        o.get<QRadioButton>(QStringLiteral("Option4(0)"))->click();
        QVERIFY(!browse->isEnabled());
        o.press(QStringLiteral("Command1(2)"));
        QCOMPARE(Stored(t, "CountDown", "OptEdit"), QStringLiteral("0"));
        // The path is stored with either choice. Going back to the standard editor replaces
        // "/usr/bin/pinta" by the standard name, so the user's path is not kept for later.
        QCOMPARE(Stored(t, "CountDown", "OptEdit2"), QStringLiteral("MSPAINT.EXE"));
    }

    // Saving the display tab runs in a fixed order, and a chosen editor without a path ends it
    // midway. What comes before that point is saved and what comes after is not. The checks at the
    // end mark where the border lies, so reordering the save changes what they find.
    void editorMissingOnApplyKeepsDialogOpen()
    {
        TestContext t;
        SeedDefaults(t.state);
        Open o(t, 1);
        o.get<QRadioButton>(QStringLiteral("Option4(1)"))->click();
        // Unticked only to see whether the save gets this far. It must not: OptWait is missing
        // from the store and keeps its "1" in memory.
        o.get<QCheckBox>(QStringLiteral("Check2"))->setChecked(false);
        t.dialogs.answerOk();
        o.press(QStringLiteral("Command1(2)"));
        QCOMPARE(t.dialogs.messages.size(), 1);
        QCOMPARE(t.dialogs.messages[0].text, QStringLiteral("起動する編集ソフトは設定されていません。"));
        QCOMPARE(t.dialogs.messages[0].title, QStringLiteral("終了確認"));
        QCOMPARE(t.dialogs.messages[0].icon, MsgIcon::Error);
        QVERIFY(o.dialog.isVisible());
        // The focus is put on the browse button, the control that can supply the missing path.
        // With Apply the dialog stays open for that.
        QCOMPARE(o.dialog.focusWidget(), o.get<QWidget>(QStringLiteral("Command4")));
        // The scheme is saved before the editor is checked, so it is in the store even though the
        // save broke off.
        QCOMPARE(Stored(t, "Config", "OptMColor"), QStringLiteral("0"));
        QVERIFY(!StoreHas(t, QStringLiteral("CountDown/OptEdit")));
        QVERIFY(!StoreHas(t, QStringLiteral("CountDown/OptWait")));
        // In memory the choice of another editor is already set, while the store has no such key.
        // After this message the two copies differ until a later save succeeds.
        QCOMPARE(t.state.options.text(Key::OptEdit), QStringLiteral("1"));
        QCOMPARE(t.state.options.text(Key::OptWait), QStringLiteral("1"));
    }

    // OK meets the same message but goes on. The rest of the display tab is skipped, the other
    // tabs are saved and the dialog closes as accepted, so the user is not asked again for the
    // path.
    void editorMissingOnOkStillClosesAndSavesOtherTabs()
    {
        TestContext t;
        SeedDefaults(t.state);
        Open o(t, 1);
        o.get<QRadioButton>(QStringLiteral("Option4(1)"))->click();
        // One change on each of the seating and printing tabs and one on the display tab behind
        // the editor check. The first two must reach the store and the last, Check9, must not.
        o.get<QCheckBox>(QStringLiteral("Check5"))->setChecked(false);
        o.get<QCheckBox>(QStringLiteral("Check7(2)"))->setChecked(true);
        o.get<QCheckBox>(QStringLiteral("Check9"))->setChecked(true);
        t.dialogs.answerOk();
        o.press(QStringLiteral("Command1(0)"));
        QCOMPARE(t.dialogs.messages.size(), 1);
        QCOMPARE(t.dialogs.messages[0].text, QStringLiteral("起動する編集ソフトは設定されていません。"));
        QVERIFY(!o.dialog.isVisible());
        QCOMPARE(o.dialog.result(), int(QDialog::Accepted));
        QCOMPARE(Stored(t, "Config", "OptLogo"), QStringLiteral("1"));
        // OptKeta lies before the editor check and is stored. The three keys under "CountDown"
        // that are looked for next lie behind it and are missing.
        QCOMPARE(Stored(t, "Config", "OptKeta"), QStringLiteral("0"));
        QVERIFY(!StoreHas(t, QStringLiteral("CountDown/OptEdit")));
        QVERIFY(!StoreHas(t, QStringLiteral("CountDown/Koma(0)")));
        QVERIFY(!StoreHas(t, QStringLiteral("CountDown/OptHappyo")));
        QCOMPARE(Stored(t, "Config", "OptKyo"), QStringLiteral("0"));
        QCOMPARE(Stored(t, "RltVal", "NoLine(2)"), QStringLiteral("1"));
    }

    void countdownSwitch_data()
    {
        QTest::addColumn<QString>("wait");
        QTest::addColumn<bool>("enabled");
        QTest::newRow("off") << "0" << false;
        QTest::newRow("on") << "1" << true;
    }
    void countdownSwitch()
    {
        QFETCH(QString, wait);
        QFETCH(bool, enabled);
        TestContext t;
        SeedDefaults(t.state);
        t.state.options.setText(Key::OptWait, wait);
        t.state.options.setText(Key::WaitTime, QStringLiteral("4"));
        Open o(t, 1);
        // The switch governs the count control and all ten picture buttons together, so one helper
        // checks the whole set. It is used for the state on opening and again after the tick is
        // turned over.
        auto check = [&](bool on) {
            QCOMPARE(o.get<QScrollBar>(QStringLiteral("UpDown1"))->isEnabled(), on);
            for (int n = 0; n < 10; ++n)
                QCOMPARE(o.get<QPushButton>(QStringLiteral("Command3(%1)").arg(n))->isEnabled(), on);
        };
        check(enabled);
        QCOMPARE(o.get<QLabel>(QStringLiteral("Label2(0)"))->text(), QStringLiteral("4"));
        o.get<QCheckBox>(QStringLiteral("Check2"))->setChecked(!enabled);
        check(!enabled);
        o.press(QStringLiteral("Command1(0)"));
        // The tick was turned over, so the opposite of the stored value is saved: a row that
        // starts with "1" ends with "0".
        QCOMPARE(Stored(t, "CountDown", "OptWait"), enabled ? QStringLiteral("0") : QStringLiteral("1"));
        // Disabling the count does not lose it. The 4 is saved whether the countdown is on or off.
        QCOMPARE(Stored(t, "CountDown", "WaitTime"), QStringLiteral("4"));
    }

    // " 発表画面 ": off by default, its reveal controls only with the view
    // after the countdown; OK on the defaults writes none of its keys.
    void presentFrameDefaults()
    {
        TestContext t;
        SeedDefaults(t.state);
        // The file begins with a [CountDown] section that holds one other key, as an existing
        // settings file might. OK then writes more keys there, and the search for "Happyo" shows
        // that none of this frame's keys is among them.
        QVERIFY(WriteBytes(t.settings.fileName(), "[CountDown]\nOptWait=1\n"));
        Open o(t, 1);
        QCOMPARE(o.get<QGroupBox>(QStringLiteral("Frame1(15)"))->title(), QStringLiteral(" 発表画面 "));
        auto *after = o.get<QCheckBox>(QStringLiteral("Check9"));
        auto *reveal = o.get<QCheckBox>(QStringLiteral("Check10"));
        auto *order = o.get<QComboBox>(QStringLiteral("Combo1"));
        auto *screen = o.get<QComboBox>(QStringLiteral("Combo2"));
        QCOMPARE(after->text(), QStringLiteral("ｶｳﾝﾄﾀﾞｳﾝ後に表示"));
        QCOMPARE(reveal->text(), QStringLiteral("1席ずつ"));
        QVERIFY(!after->isChecked());
        QVERIFY(!reveal->isChecked());
        // The controls depend on each other in two steps: Check9 enables Check10, and only Check10
        // enables the order. With both unticked, everything behind them is disabled.
        QVERIFY(!reveal->isEnabled());
        QVERIFY(!order->isEnabled());
        QVERIFY(!o.get<QScrollBar>(QStringLiteral("UpDown2"))->isEnabled());
        // The pace is counted in tenths of a second, so the default is shown as 0.5.
        QCOMPARE(o.get<QLabel>(QStringLiteral("Label8(0)"))->text(), QStringLiteral("0.5"));
        QCOMPARE(order->itemText(0), QStringLiteral("前から"));
        QCOMPARE(order->itemText(1), QStringLiteral("ﾗﾝﾀﾞﾑ"));
        QCOMPARE(screen->currentText(), QStringLiteral("自動"));
        QCOMPARE(screen->itemText(1), QStringLiteral("画面1"));
        after->setChecked(true);
        QVERIFY(reveal->isEnabled());
        QVERIFY(!order->isEnabled());
        reveal->setChecked(true);
        QVERIFY(order->isEnabled());
        // Both ticks are taken back so that the frame holds its defaults again. The test is about
        // saving defaults, and a tick left on would count as a change and be written.
        after->setChecked(false);
        reveal->setChecked(false);
        o.press(QStringLiteral("Command1(0)"));
        QByteArray bytes;
        QVERIFY(ReadBytes(t.settings.fileName(), bytes));
        QVERIFY(!bytes.contains("Happyo"));
    }

    // Apply on the countdown tab stores what was changed, in "CountDown";
    // the dialog shows it again when it opens next; Cancel stores nothing.
    void presentFrameSaved()
    {
        TestContext t;
        SeedDefaults(t.state);
        {
            // The inner block destroys the first dialog before the second is opened. What the
            // second one shows must come from the saved options and not from anything the first
            // still held.
            Open o(t, 1);
            o.get<QCheckBox>(QStringLiteral("Check9"))->setChecked(true);
            o.get<QCheckBox>(QStringLiteral("Check10"))->setChecked(true);
            o.get<QComboBox>(QStringLiteral("Combo1"))->setCurrentIndex(1);
            auto *pace = o.get<QScrollBar>(QStringLiteral("UpDown2"));
            // The scroll bar works in tenths of a second from 2 to 20. 12 is shown as 1.2, while
            // 30 is held at 2.0 and 1 is raised to 0.2.
            pace->setValue(12);
            QCOMPARE(o.get<QLabel>(QStringLiteral("Label8(0)"))->text(), QStringLiteral("1.2"));
            pace->setValue(30);
            QCOMPARE(o.get<QLabel>(QStringLiteral("Label8(0)"))->text(), QStringLiteral("2.0"));
            pace->setValue(1);
            QCOMPARE(o.get<QLabel>(QStringLiteral("Label8(0)"))->text(), QStringLiteral("0.2"));
            o.get<QComboBox>(QStringLiteral("Combo2"))->setCurrentIndex(1);
            o.press(QStringLiteral("Command1(2)"));
        }
        QCOMPARE(Stored(t, "CountDown", "OptHappyo"), QStringLiteral("1"));
        QCOMPARE(Stored(t, "CountDown", "OptHappyoJun"), QStringLiteral("1"));
        QCOMPARE(Stored(t, "CountDown", "OptHappyoRnd"), QStringLiteral("1"));
        // The store holds the tenths and not the text of the label: "2" stands for the 0.2 shown
        // above. It also proves that the limited value was saved and not the 1 that was set.
        QCOMPARE(Stored(t, "CountDown", "HappyoTime"), QStringLiteral("2"));
        QCOMPARE(Stored(t, "CountDown", "HappyoScreen"), QStringLiteral("1"));
        QCOMPARE(t.state.options.text(Key::HappyoTime), QStringLiteral("2"));

        Open again(t, 1);
        QVERIFY(again.get<QCheckBox>(QStringLiteral("Check10"))->isChecked());
        QCOMPARE(again.get<QComboBox>(QStringLiteral("Combo1"))->currentIndex(), 1);
        QCOMPARE(again.get<QComboBox>(QStringLiteral("Combo2"))->currentText(), QStringLiteral("画面1"));
        // One change followed by Cancel: the stored "1" must survive although the tick was off
        // when the dialog closed.
        again.get<QCheckBox>(QStringLiteral("Check9"))->setChecked(false);
        again.press(QStringLiteral("Command1(1)"));
        QCOMPARE(Stored(t, "CountDown", "OptHappyo"), QStringLiteral("1"));
    }

    void countdownPictureCount()
    {
        TestContext t;
        SeedDefaults(t.state);
        t.state.options.setText(Key::WaitTime, QStringLiteral("9"));
        Open o(t, 1);
        auto *updown = o.get<QScrollBar>(QStringLiteral("UpDown1"));
        auto *label = o.get<QLabel>(QStringLiteral("Label2(0)"));
        QCOMPARE(updown->value(), 9);
        // The upper arrow counts up, to ten at most.
        QTest::mouseClick(updown, Qt::LeftButton, {}, QPoint(updown->width() / 2, 2));
        QCOMPARE(label->text(), QStringLiteral("10"));
        // Already at ten, so a further click changes nothing. The counter neither passes its end
        // nor starts again from the lowest value.
        QTest::mouseClick(updown, Qt::LeftButton, {}, QPoint(updown->width() / 2, 2));
        QCOMPARE(label->text(), QStringLiteral("10"));
        // A click three pixels above the lower edge hits the lower arrow. A plain vertical scroll
        // bar would raise its value there; this one is turned round and counts down from 10 to 9.
        QTest::mouseClick(updown, Qt::LeftButton, {}, QPoint(updown->width() / 2, updown->height() - 3));
        QCOMPARE(label->text(), QStringLiteral("9"));
        // Zero is allowed and means no picture is shown. It is saved as "0" and must not be taken
        // for a missing value and replaced by the default.
        updown->setValue(0);
        QCOMPARE(label->text(), QStringLiteral("0"));
        o.get<QRadioButton>(QStringLiteral("Option3(2)"))->click();
        o.get<QRadioButton>(QStringLiteral("Option2(1)"))->click();
        o.press(QStringLiteral("Command1(2)"));
        QCOMPARE(Stored(t, "CountDown", "WaitTime"), QStringLiteral("0"));
        QCOMPARE(Stored(t, "CountDown", "OptWsize"), QStringLiteral("2"));
        QCOMPARE(Stored(t, "Config", "OptKeta"), QStringLiteral("1"));
    }

    // The buttons come in pairs: 0 and 1 are text and background for male, 2 and 3 the same for
    // female. A colour is refused only if it equals the other one of its own pair. The rows for
    // buttons 2 and 3 pick a colour that male uses, and they are accepted.
    void colourButtons_data()
    {
        QTest::addColumn<QString>("maleText");
        QTest::addColumn<QString>("maleBack");
        QTest::addColumn<int>("button");
        QTest::addColumn<quint32>("chosen");
        QTest::addColumn<bool>("refused");
        // The comparison goes by the colour and not by its text. The chosen value matches
        // "&H00FFFFC0&" in this row and "16777152" in the next, and both are refused.
        QTest::newRow("male back = male text, hex form") << "&H00FFFFC0&"
                                                         << "&H000000FF&" << 1 << 0x00FFFFC0u << true;
        QTest::newRow("male back = male text, decimal form") << "16777152"
                                                             << "&H000000FF&" << 1 << 0x00FFFFC0u << true;
        QTest::newRow("male text = male back") << "&H80000012&"
                                               << "&H00FFFFC0&" << 0 << 0x00FFFFC0u << true;
        QTest::newRow("female text = male back") << "&H80000012&"
                                                 << "&H00FFFFC0&" << 2 << 0x00FFFFC0u << false;
        QTest::newRow("female back = male text") << "16777152"
                                                 << "&H000000FF&" << 3 << 0x00FFFFC0u << false;
        QTest::newRow("male back, another colour") << "&H80000012&"
                                                   << "&H00FFFFC0&" << 1 << 0x00C0FFFFu << false;
    }
    void colourButtons()
    {
        QFETCH(QString, maleText);
        QFETCH(QString, maleBack);
        QFETCH(int, button);
        QFETCH(quint32, chosen);
        QFETCH(bool, refused);
        TestContext t;
        SeedDefaults(t.state);
        t.state.options.setText(Key::OptHCol(0), maleText);
        t.state.options.setText(Key::OptHCol(1), maleBack);
        Open o(t, 2);
        QLabel *label = o.get<QLabel>(button < 2 ? QStringLiteral("Label3(0)") : QStringLiteral("Label3(1)"));
        // Text and background are both noted before the press. A refused colour must leave the
        // sample exactly as it was, including the half that the button does not touch.
        const QColor textBefore = Text(label), backBefore = Back(label);
        const QString before = o.dialog.workHCol(button);
        t.dialogs.chooseColourAnswer(chosen);
        // An answer to the message is queued only for the rows that expect one. The other rows
        // check that no message came up at all.
        if (refused)
            t.dialogs.answerOk();
        o.press(QStringLiteral("Command5(%1)").arg(button));
        if (refused) {
            QCOMPARE(t.dialogs.messages.size(), 1);
            QCOMPARE(t.dialogs.messages[0].text, QStringLiteral("文字と背景に同じ色を設定しようとしました。"));
            QCOMPARE(t.dialogs.messages[0].title, QStringLiteral("設定色確認"));
            QCOMPARE(t.dialogs.messages[0].icon, MsgIcon::Error);
            QCOMPARE(t.dialogs.messages[0].buttons, MsgButtons::Ok);
            QCOMPARE(o.dialog.workHCol(button), before);
            QCOMPARE(Text(label), textBefore);
            QCOMPARE(Back(label), backBefore);
        } else {
            QVERIFY(t.dialogs.messages.isEmpty());
            // A newly chosen colour is kept as a decimal text: 0x00C0FFFF becomes "12648447". The
            // store therefore mixes decimal and "&H...&" forms, and readers have to accept both.
            QCOMPARE(o.dialog.workHCol(button), QString::number(chosen));
            // Even buttons set the text colour and odd ones the background, so the button number
            // decides which half of the sample is compared.
            const QColor shown = button % 2 == 0 ? Text(label) : Back(label);
            // The stored value has red in its lowest byte, then green, then blue. 0x00C0FFFF is
            // therefore QColor(255, 255, 192), and handing the number to QColor as it stands would
            // swap red and blue.
            QCOMPARE(shown, QColor(int(chosen & 0xFF), int((chosen >> 8) & 0xFF), int(chosen >> 16)));
        }
        o.press(QStringLiteral("Command1(0)"));
        const QString key = Key::OptHCol(button);
        QCOMPARE(t.settings.ReadSetting(QStringLiteral("Config"), key), refused ? before : QString::number(chosen));
        // The colours left alone are saved as they were stored.
        QCOMPARE(Stored(t, "Config", "OptHCol(3)"),
                 button == 3 && !refused ? QString::number(chosen) : QStringLiteral("&H0080C0FF&"));
    }

    void colourChooserCancelled()
    {
        TestContext t;
        SeedDefaults(t.state);
        Open o(t, 2);
        // An empty optional stands for a cancelled chooser. It has to be told apart from the value
        // 0, which is black and a valid choice.
        t.dialogs.chooseColourAnswer(std::nullopt);
        o.press(QStringLiteral("Command5(3)"));
        // The text is still in its hexadecimal form, so a cancelled chooser doesn't even rewrite
        // the colour as a decimal.
        QCOMPARE(o.dialog.workHCol(3), QStringLiteral("&H0080C0FF&"));
        QVERIFY(t.dialogs.messages.isEmpty());
    }

    // A new colour is shown at once on the sample Label3, but the seats of the preview go on using
    // the colours they had when the dialog opened.
    void previewRowsKeepTheirColours()
    {
        TestContext t;
        SeedDefaults(t.state);
        Open o(t, 2);
        const QColor female(0xFF, 0xC0, 0x80); // &H0080C0FF&
        const QColor male(0xC0, 0xFF, 0xFF);   // &H00FFFFC0&
        // Along a row the seats alternate between male and female. OptClm2 "0" starts the first
        // row with male, so index 0 is male and index 1 female.
        QCOMPARE(Back(o.get<QLabel>(QStringLiteral("Label4(1)"))), female);
        t.dialogs.chooseColourAnswer(0x000000FFu);
        o.press(QStringLiteral("Command5(3)"));
        QCOMPARE(Back(o.get<QLabel>(QStringLiteral("Label3(1)"))), QColor(255, 0, 0));
        QCOMPARE(Back(o.get<QLabel>(QStringLiteral("Label4(1)"))), female);
        QCOMPARE(Back(o.get<QLabel>(QStringLiteral("Label4(0)"))), male);
        QCOMPARE(Back(o.get<QLabel>(QStringLiteral("Label7(0)"))), female); // OptClm22 "1": female first
    }

    // A click makes the clicked seat female, and the rest of the row alternates from there. An
    // even index thus means that the row begins with female and saves "1", an odd index saves "0".
    // Clicking index 6 gives "1", clicking index 7 gives "0". A click on a seat that is female
    // already changes nothing.
    void previewRowClicks_data()
    {
        QTest::addColumn<QString>("row");
        QTest::addColumn<QString>("stored");
        QTest::addColumn<int>("seat");
        QTest::addColumn<QString>("saved");
        QTest::addColumn<bool>("firstFemale");
        QTest::newRow("２ leaves the first row male first") << "Label4"
                                                            << "0" << 1 << "0" << false;
        QTest::newRow("１ turns the first row female first") << "Label4"
                                                             << "0" << 0 << "1" << true;
        QTest::newRow("８ turns it back") << "Label4"
                                          << "1" << 7 << "0" << false;
        QTest::newRow("second row, seat 4") << "Label7"
                                            << "1" << 3 << "0" << false;
        QTest::newRow("second row, seat 7") << "Label7"
                                            << "0" << 6 << "1" << true;
    }
    void previewRowClicks()
    {
        QFETCH(QString, row);
        QFETCH(QString, stored);
        QFETCH(int, seat);
        QFETCH(QString, saved);
        QFETCH(bool, firstFemale);
        const bool first = row == QLatin1String("Label4");
        // Both rows work by the same rule but have a switch each: Label4 is the front row with
        // OptClm2, Label7 the row behind it with OptClm22.
        const SwitchKey key = first ? Key::OptClm2 : Key::OptClm22;
        TestContext t;
        SeedDefaults(t.state);
        t.state.options.setText(key, stored);
        Open o(t, 2);
        QTest::mouseClick(o.get<QLabel>(QStringLiteral("%1(%2)").arg(row).arg(seat)), Qt::LeftButton);
        // The click changes the dialog's working copy. The store is compared only after OK, at the
        // end.
        QCOMPARE(first ? o.dialog.workClm2() : o.dialog.workClm22(), saved);
        const QColor female(0xFF, 0xC0, 0x80), male(0xC0, 0xFF, 0xFF);
        QCOMPARE(Back(o.get<QLabel>(QStringLiteral("%1(%2)").arg(row).arg(seat))), female);
        QCOMPARE(Back(o.get<QLabel>(QStringLiteral("%1(0)").arg(row))), firstFemale ? female : male);
        QCOMPARE(Back(o.get<QLabel>(QStringLiteral("%1(1)").arg(row))), firstFemale ? male : female);
        // Index 2 has the same sex as index 0, so its text must have the colour of the matching
        // sample: Label3(1) for female, Label3(0) for male. This checks the text colour, where the
        // lines above check backgrounds.
        QCOMPARE(o.get<QLabel>(QStringLiteral("%1(2)").arg(row))->palette().color(QPalette::WindowText),
                 Text(o.get<QLabel>(QStringLiteral("Label3(%1)").arg(firstFemale ? 1 : 0))));
        o.press(QStringLiteral("Command1(0)"));
        QCOMPARE(t.settings.ReadSetting(QStringLiteral("Config"), key), saved);
    }

    // The two views are turned against each other. From the desk, seat 1 lies at x = 202 and seat
    // 2 to its left at 178; from the seats, seat 1 lies at 16 and seat 2 to its right at 40. The
    // eighth seat of the row behind stands at the opposite end, at 16 or at 202. The desk and the
    // dots change between top and bottom as well.
    void previewGeometryFollowsStoredView_data()
    {
        QTest::addColumn<QString>("view");
        QTest::addColumn<QRect>("seat1");
        QTest::addColumn<QRect>("seat2");
        QTest::addColumn<QRect>("behind8");
        QTest::addColumn<int>("deskTop");
        QTest::addColumn<int>("dotsTop");
        // Seat 1 at the right with the desk below, or at the left with the desk above.
        QTest::newRow("from the desk") << "0" << QRect(202, 54, 21, 21) << QRect(178, 54, 21, 21)
                                       << QRect(16, 28, 21, 21) << 82 << 12;
        QTest::newRow("from the seats") << "1" << QRect(16, 43, 21, 21) << QRect(40, 43, 21, 21)
                                        << QRect(202, 69, 21, 21) << 19 << 93;
    }
    void previewGeometryFollowsStoredView()
    {
        QFETCH(QString, view);
        TestContext t;
        SeedDefaults(t.state);
        t.state.options.setText(Key::OptView, view);
        Open o(t, 0);
        // The tick of tab 0 does not turn the preview round.
        o.get<QCheckBox>(QStringLiteral("Check1(2)"))->toggle();
        o.tabs()->setCurrentIndex(2);
        QTEST(o.get<QLabel>(QStringLiteral("Label4(0)"))->geometry(), "seat1");
        QTEST(o.get<QLabel>(QStringLiteral("Label4(1)"))->geometry(), "seat2");
        QTEST(o.get<QLabel>(QStringLiteral("Label7(7)"))->geometry(), "behind8");
        QTEST(o.get<QLabel>(QStringLiteral("Label1(10)"))->geometry().top(), "deskTop");
        QCOMPARE(o.get<QLabel>(QStringLiteral("Label1(10)"))->size(), QSize(47, 17));
        QTEST(o.get<QLabel>(QStringLiteral("Label7(8)"))->geometry().top(), "dotsTop");
    }

    void seatOrderAndDesk()
    {
        TestContext t;
        SeedDefaults(t.state);
        // Number order and desk each have a switch and a choice. OptArr and OptKyo are the
        // switches behind Check4 and Check5, and OptArr2 and OptKyo2 hold the index of the radio
        // button.
        t.state.options.setText(Key::OptArr, QStringLiteral("1"));
        t.state.options.setText(Key::OptArr2, QStringLiteral("1"));
        Open o(t, 2);
        QVERIFY(o.get<QRadioButton>(QStringLiteral("Option5(1)"))->isChecked());
        QVERIFY(o.get<QRadioButton>(QStringLiteral("Option6(1)"))->isChecked());
        // The choice is made first and the switch turned off after it, since click() has no effect
        // on a disabled radio button.
        o.get<QRadioButton>(QStringLiteral("Option5(2)"))->click();
        o.get<QCheckBox>(QStringLiteral("Check4"))->setChecked(false);
        for (int n = 0; n < 4; ++n)
            QVERIFY(!o.get<QRadioButton>(QStringLiteral("Option5(%1)").arg(n))->isEnabled());
        o.get<QRadioButton>(QStringLiteral("Option6(3)"))->click();
        o.get<QCheckBox>(QStringLiteral("Check5"))->setChecked(false);
        for (int n = 0; n < 4; ++n)
            QVERIFY(!o.get<QRadioButton>(QStringLiteral("Option6(%1)").arg(n))->isEnabled());
        o.get<QCheckBox>(QStringLiteral("Check3"))->setChecked(true);
        o.press(QStringLiteral("Command1(2)"));
        QCOMPARE(Stored(t, "Config", "OptArr"), QStringLiteral("0"));
        // A choice is saved even when its switch is off: OptArr is "0", yet OptArr2 keeps the new
        // "2". It is there again when the user turns the switch back on. OptKyo and OptKyo2 behave
        // in the same way.
        QCOMPARE(Stored(t, "Config", "OptArr2"), QStringLiteral("2"));
        QCOMPARE(Stored(t, "Config", "OptKyo"), QStringLiteral("0"));
        QCOMPARE(Stored(t, "Config", "OptKyo2"), QStringLiteral("3"));
        QCOMPARE(Stored(t, "Config", "OptClm1"), QStringLiteral("1"));
        QCOMPARE(Stored(t, "Config", "OptClm2"), QStringLiteral("0"));
        QCOMPARE(Stored(t, "Config", "OptClm22"), QStringLiteral("1"));
        QCOMPARE(t.state.options.text(Key::OptKyo2), QStringLiteral("3"));
    }

    // The disabling must already be right on opening, from the stored switches alone, and not just
    // after a tick has been clicked. Turning Check4 on then frees its choices again.
    void choicesDisabledByStoredSwitch()
    {
        TestContext t;
        SeedDefaults(t.state);
        t.state.options.setText(Key::OptArr, QStringLiteral("0"));
        t.state.options.setText(Key::OptKyo, QStringLiteral("0"));
        Open o(t, 2);
        QVERIFY(!o.get<QRadioButton>(QStringLiteral("Option5(0)"))->isEnabled());
        QVERIFY(!o.get<QRadioButton>(QStringLiteral("Option6(0)"))->isEnabled());
        o.get<QCheckBox>(QStringLiteral("Check4"))->setChecked(true);
        QVERIFY(o.get<QRadioButton>(QStringLiteral("Option5(3)"))->isEnabled());
    }

    // Three controls belong to one margin. For the top margin they are the tick Check6(7), the bar
    // VScroll1(0) and the label Label5(0), with the value kept in OptNewPrn(9). For the left
    // margin they are Check6(8), VScroll1(1), Label5(1) and OptNewPrn(10).
    void marginScrollBars()
    {
        TestContext t;
        SeedDefaults(t.state);
        Open o(t, 3);
        auto *bar = o.get<QScrollBar>(QStringLiteral("VScroll1(0)"));
        auto *label = o.get<QLabel>(QStringLiteral("Label5(0)"));
        QCOMPARE(bar->value(), 10);
        QCOMPARE(bar->minimum(), -250);
        QCOMPARE(bar->maximum(), 250);
        // The upper arrow raises the margin, the lower one lowers it.
        QTest::mouseClick(bar, Qt::LeftButton, {}, QPoint(bar->width() / 2, 2));
        QCOMPARE(label->text(), QStringLiteral("+11"));
        // Two clicks on the lower arrow take the value from 11 to 9. Both directions are checked
        // because a plain vertical scroll bar would count the other way.
        QTest::mouseClick(bar, Qt::LeftButton, {}, QPoint(bar->width() / 2, bar->height() - 3));
        QTest::mouseClick(bar, Qt::LeftButton, {}, QPoint(bar->width() / 2, bar->height() - 3));
        QCOMPARE(label->text(), QStringLiteral("+9"));
        // The keys reach the bar only through the focus. They follow the same turned direction: Up
        // raises by 1, from 9 to 10, and Page Down lowers by 10, from 10 to 0.
        bar->setFocus();
        QTest::keyClick(bar, Qt::Key_Up);
        QCOMPARE(bar->value(), 10);
        QTest::keyClick(bar, Qt::Key_PageDown);
        QCOMPARE(bar->value(), 0);
        // Zero counts as not negative: it gets the plus sign and the light blue colour. From -1
        // down the label turns to the other colour.
        QCOMPARE(label->text(), QStringLiteral("+0"));
        QCOMPARE(Text(label), QColor(0x80, 0xFF, 0xFF));
        bar->setValue(-3);
        QCOMPARE(label->text(), QStringLiteral("-3"));
        QCOMPARE(Text(label), QColor(0xFF, 0xC0, 0x80));
        // Unticking the margin disables its bar but keeps its value for the save.
        o.get<QCheckBox>(QStringLiteral("Check6(7)"))->setChecked(false);
        QVERIFY(!bar->isEnabled());
        QVERIFY(o.get<QScrollBar>(QStringLiteral("VScroll1(1)"))->isEnabled());
        // The lower limit itself is a valid value and is saved as "-250". It also shows that the
        // left bar still works while the top one is disabled.
        o.get<QScrollBar>(QStringLiteral("VScroll1(1)"))->setValue(-250);
        QCOMPARE(o.get<QLabel>(QStringLiteral("Label5(1)"))->text(), QStringLiteral("-250"));
        o.press(QStringLiteral("Command1(2)"));
        // The switch is saved as off while the value -3 beside it is kept, so ticking the margin
        // again later brings the old distance back.
        QCOMPARE(Stored(t, "RltVal", "OptNewPrn(7)"), QStringLiteral("0"));
        QCOMPARE(Stored(t, "RltVal", "OptNewPrn(9)"), QStringLiteral("-3"));
        QCOMPARE(Stored(t, "RltVal", "OptNewPrn(10)"), QStringLiteral("-250"));
        o.get<QCheckBox>(QStringLiteral("Check6(7)"))->setChecked(true);
        QVERIFY(bar->isEnabled());
    }

    // Sign, colour and limits must be right as soon as the dialog opens, before any bar has moved.
    // "400" opens as +250 and "-999" as -250. A label that was filled only by a change of the bar
    // could miss a stored 0, for which the bar need not move.
    void marginLabelsOnOpening_data()
    {
        QTest::addColumn<QString>("stored");
        QTest::addColumn<int>("value");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QColor>("colour");
        QTest::newRow("-3") << "-3" << -3 << "-3" << QColor(0xFF, 0xC0, 0x80);
        QTest::newRow("0") << "0" << 0 << "+0" << QColor(0x80, 0xFF, 0xFF);
        QTest::newRow("25") << "25" << 25 << "+25" << QColor(0x80, 0xFF, 0xFF);
        QTest::newRow("400 out of range") << "400" << 250 << "+250" << QColor(0x80, 0xFF, 0xFF);
        QTest::newRow("-999 out of range") << "-999" << -250 << "-250" << QColor(0xFF, 0xC0, 0x80);
    }
    void marginLabelsOnOpening()
    {
        QFETCH(QString, stored);
        TestContext t;
        SeedDefaults(t.state);
        t.state.options.setText(Key::OptNewPrnMargin(10), stored);
        Open o(t, 3);
        QTEST(o.get<QScrollBar>(QStringLiteral("VScroll1(1)"))->value(), "value");
        QTEST(o.get<QLabel>(QStringLiteral("Label5(1)"))->text(), "text");
        QTEST(Text(o.get<QLabel>(QStringLiteral("Label5(1)"))), "colour");
    }

    // A margin bar needs two ticks: the new printing as a whole and the tick of that margin. The
    // last row has both margin ticks on, yet both bars are disabled because the new printing is
    // off.
    void printSwitches_data()
    {
        QTest::addColumn<QString>("newPrn0");
        QTest::addColumn<QString>("top");
        QTest::addColumn<QString>("left");
        QTest::addColumn<bool>("ticksEnabled");
        QTest::addColumn<bool>("topBar");
        QTest::addColumn<bool>("leftBar");
        QTest::newRow("all on") << "1"
                                << "1"
                                << "1" << true << true << true;
        QTest::newRow("top margin off") << "1"
                                        << "0"
                                        << "1" << true << false << true;
        QTest::newRow("left margin off") << "1"
                                         << "1"
                                         << "0" << true << true << false;
        QTest::newRow("new printing off") << "0"
                                          << "1"
                                          << "1" << false << false << false;
    }
    void printSwitches()
    {
        QFETCH(QString, newPrn0);
        QFETCH(QString, top);
        QFETCH(QString, left);
        QFETCH(bool, ticksEnabled);
        TestContext t;
        SeedDefaults(t.state);
        t.state.options.setText(Key::OptNewPrn(0), newPrn0);
        t.state.options.setText(Key::OptNewPrn(7), top);
        t.state.options.setText(Key::OptNewPrn(8), left);
        Open o(t, 3);
        // The main switch for the new printing has no visible tick, so its effect can only be set
        // up through the option, as is done above.
        QVERIFY(!o.get<QCheckBox>(QStringLiteral("Check6(0)"))->isVisible());
        for (int n : {5, 7, 8})
            QCOMPARE(o.get<QCheckBox>(QStringLiteral("Check6(%1)").arg(n))->isEnabled(), ticksEnabled);
        // The serif tick does not hang on the new printing and stays usable in every row, unlike
        // 5, 7 and 8.
        QVERIFY(o.get<QCheckBox>(QStringLiteral("Check6(6)"))->isEnabled());
        QTEST(o.get<QScrollBar>(QStringLiteral("VScroll1(0)"))->isEnabled(), "topBar");
        QTEST(o.get<QScrollBar>(QStringLiteral("VScroll1(1)"))->isEnabled(), "leftBar");
        o.press(QStringLiteral("Command1(2)"));
        // Disabled or invisible ticks are still saved with the state they hold. Otherwise, turning
        // the new printing off would change the margin switches as well.
        QCOMPARE(Stored(t, "RltVal", "OptNewPrn(0)"), newPrn0);
        QCOMPARE(Stored(t, "RltVal", "OptNewPrn(7)"), top);
    }

    void rowsColumnsAndSeatsLeftOff()
    {
        TestContext t;
        SeedDefaults(t.state);
        t.state.options.setText(Key::NoLine(6), QStringLiteral("1"));
        t.state.options.setText(Key::NoZaseki(3), QStringLiteral("12"));
        Open o(t, 3);
        QVERIFY(o.get<QCheckBox>(QStringLiteral("Check7(6)"))->isChecked());
        QCOMPARE(o.get<QLabel>(QStringLiteral("Label6(3)"))->text(), QStringLiteral("12"));
        // Each of these bars holds one seat number from 0 to 56. Bar k belongs to Label6(k) and
        // NoZaseki(k), and upwards means a higher number here too.
        auto *seat = o.get<QScrollBar>(QStringLiteral("VScroll2(7)"));
        QCOMPARE(seat->maximum(), 56);
        QCOMPARE(seat->minimum(), 0);
        QTest::mouseClick(seat, Qt::LeftButton, {}, QPoint(seat->width() / 2, 2));
        QCOMPARE(o.get<QLabel>(QStringLiteral("Label6(7)"))->text(), QStringLiteral("1"));
        seat->setFocus();
        // Page Up adds 48, which takes 1 to 49. A second one would give 97 and is held at 56, the
        // last seat.
        QTest::keyClick(seat, Qt::Key_PageUp);
        QCOMPARE(o.get<QLabel>(QStringLiteral("Label6(7)"))->text(), QStringLiteral("49"));
        QTest::keyClick(seat, Qt::Key_PageUp);
        QCOMPARE(seat->value(), 56);
        o.get<QCheckBox>(QStringLiteral("Check7(6)"))->setChecked(false);
        o.get<QCheckBox>(QStringLiteral("Check8(0)"))->setChecked(true);
        o.press(QStringLiteral("Command1(0)"));
        QCOMPARE(Stored(t, "RltVal", "NoLine(6)"), QStringLiteral("0"));
        QCOMPARE(Stored(t, "RltVal", "NoRow(0)"), QStringLiteral("1"));
        // The bar for index 3 was not touched, and its stored 12 is written back unchanged. Saving
        // this tab writes the untouched values too.
        QCOMPARE(Stored(t, "RltVal", "NoZaseki(3)"), QStringLiteral("12"));
        QCOMPARE(Stored(t, "RltVal", "NoZaseki(7)"), QStringLiteral("56"));
        QCOMPARE(t.state.options.text(Key::NoZaseki(7)), QStringLiteral("56"));
    }

    // Stored numbers outside their range must not keep the dialog from opening. Each one is shown
    // as the nearest control that exists, and a save then replaces the stored number by what is
    // shown. A 9 for the scheme selects Option1(4), a -2 for the desk selects Option6(0), and a 15
    // for the count shows 10.
    void valuesOutOfRangeStillOpen()
    {
        TestContext t;
        SeedDefaults(t.state);
        t.state.options.setText(Key::OptLATab, QStringLiteral("7"));
        t.state.options.setText(Key::OptMColor, QStringLiteral("9"));
        t.state.options.setText(Key::OptKeta, QStringLiteral("5"));
        t.state.options.setText(Key::OptWsize, QStringLiteral("9"));
        t.state.options.setText(Key::OptEdit, QStringLiteral("3"));
        // Choice 3 for the editor is taken as the other editor, which needs a path. Without this
        // line, OK would stop at the message about the missing editor and the keys of the
        // countdown section would not be saved.
        t.state.options.setText(Key::OptEdit2, QStringLiteral("/usr/bin/gimp"));
        t.state.options.setText(Key::WaitTime, QStringLiteral("15"));
        t.state.options.setText(Key::OptArr2, QStringLiteral("7"));
        t.state.options.setText(Key::OptKyo2, QStringLiteral("-2"));
        // A switch that is neither "0" nor "1". The preview treats it as not set, so the row
        // begins with male, and "0" is what gets saved.
        t.state.options.setText(Key::OptClm2, QStringLiteral("5"));
        t.state.options.setText(Key::OptNewPrnMargin(9), QStringLiteral("400"));
        t.state.options.setText(Key::NoZaseki(0), QStringLiteral("80"));
        // No tab is given, so the dialog has to cope with the stored 7 itself. It opens on tab 3,
        // and because OptLAct is on, OK stores that "3".
        Open o(t);
        QCOMPARE(o.dialog.currentTab(), 3);
        QVERIFY(o.get<QRadioButton>(QStringLiteral("Option1(4)"))->isChecked());
        QVERIFY(o.get<QPushButton>(QStringLiteral("Command2"))->isEnabled());
        QVERIFY(o.get<QRadioButton>(QStringLiteral("Option2(2)"))->isChecked());
        QVERIFY(o.get<QRadioButton>(QStringLiteral("Option3(3)"))->isChecked());
        QVERIFY(o.get<QRadioButton>(QStringLiteral("Option4(1)"))->isChecked());
        QCOMPARE(o.get<QLabel>(QStringLiteral("Label2(0)"))->text(), QStringLiteral("10"));
        QVERIFY(o.get<QRadioButton>(QStringLiteral("Option5(3)"))->isChecked());
        QVERIFY(o.get<QRadioButton>(QStringLiteral("Option6(0)"))->isChecked());
        QCOMPARE(o.get<QScrollBar>(QStringLiteral("VScroll1(0)"))->value(), 250);
        QCOMPARE(o.get<QLabel>(QStringLiteral("Label5(0)"))->text(), QStringLiteral("+250"));
        QCOMPARE(o.get<QScrollBar>(QStringLiteral("VScroll2(0)"))->value(), 56);
        QCOMPARE(o.get<QLabel>(QStringLiteral("Label6(0)"))->text(), QStringLiteral("56"));
        QCOMPARE(Back(o.get<QLabel>(QStringLiteral("Label4(0)"))), QColor(0xC0, 0xFF, 0xFF)); // male first
        // Saving writes what the controls hold.
        o.press(QStringLiteral("Command1(0)"));
        QCOMPARE(Stored(t, "Config", "OptLATab"), QStringLiteral("3"));
        QCOMPARE(Stored(t, "Config", "OptMColor"), QStringLiteral("4"));
        QCOMPARE(Stored(t, "Config", "OptKeta"), QStringLiteral("2"));
        QCOMPARE(Stored(t, "CountDown", "OptWsize"), QStringLiteral("3"));
        QCOMPARE(Stored(t, "CountDown", "OptEdit"), QStringLiteral("1"));
        QCOMPARE(Stored(t, "CountDown", "OptEdit2"), QStringLiteral("/usr/bin/gimp"));
        QCOMPARE(Stored(t, "CountDown", "WaitTime"), QStringLiteral("10"));
        QCOMPARE(Stored(t, "Config", "OptArr2"), QStringLiteral("3"));
        QCOMPARE(Stored(t, "Config", "OptKyo2"), QStringLiteral("0"));
        QCOMPARE(Stored(t, "Config", "OptClm2"), QStringLiteral("0"));
        QCOMPARE(Stored(t, "RltVal", "OptNewPrn(9)"), QStringLiteral("250"));
        QCOMPARE(Stored(t, "RltVal", "NoZaseki(0)"), QStringLiteral("56"));
    }

    // Help depends on the tab being shown: the topics run from 10035 for tab 0 to 10038 for tab 3.
    // A new tab between them would shift this pairing.
    void help_data()
    {
        QTest::addColumn<int>("tab");
        QTest::addColumn<QString>("call");
        QTest::newRow("general") << 0 << "topic 10035";
        QTest::newRow("display") << 1 << "topic 10036";
        QTest::newRow("seating") << 2 << "topic 10037";
        QTest::newRow("printing") << 3 << "topic 10038";
    }
    void help()
    {
        QFETCH(int, tab);
        TestContext t;
        SeedDefaults(t.state);
        Open o(t, tab);
        o.press(QStringLiteral("Command1(3)"));
        // value(0) gives an empty text if help was not called, which then fails the comparison.
        // Asking for help must not close the dialog or save anything.
        QTEST(t.help.calls.value(0), "call");
        QVERIFY(o.dialog.isVisible());
    }

    // The window frame, Escape and Cancel are three ways out that must all leave without saving.
    // They reach the dialog by different paths, so each has a row of its own.
    void closingSavesNothing_data()
    {
        QTest::addColumn<QString>("how");
        QTest::newRow("frame") << "frame";
        QTest::newRow("Escape") << "escape";
        QTest::newRow("Cancel") << "cancel";
    }
    void closingSavesNothing()
    {
        QFETCH(QString, how);
        TestContext t;
        SeedDefaults(t.state);
        // Puts something in the file before the copy is taken, so the comparison at the end is
        // between real contents and not between two empty files.
        t.settings.WriteSetting(QStringLiteral("Config"), QStringLiteral("OptLATab"), QStringLiteral("3"));
        const QByteArray before = FileBytes(t.settings.fileName());
        // The whole set of options is copied, not just the keys touched below, so a stray write to
        // any other key is found as well.
        const QHash<QString, QString> options = t.state.options.values();
        Open o(t, 2);
        // Three edits of different kinds: a tick, a scheme on a tab that isn't showing, and a
        // click in the preview. All of them live in the dialog's own copy and must vanish with it.
        o.get<QCheckBox>(QStringLiteral("Check3"))->setChecked(true);
        o.get<QRadioButton>(QStringLiteral("Option1(3)"))->setChecked(true);
        QTest::mouseClick(o.get<QLabel>(QStringLiteral("Label4(0)")), Qt::LeftButton);
        if (how == QLatin1String("frame"))
            o.dialog.close();
        else if (how == QLatin1String("escape"))
            QTest::keyClick(&o.dialog, Qt::Key_Escape);
        else
            o.press(QStringLiteral("Command1(1)"));
        QVERIFY(!o.dialog.isVisible());
        QCOMPARE(FileBytes(t.settings.fileName()), before);
        QVERIFY(t.state.options.values() == options);
        // The scheme was changed above, so a main window refreshed on closing would show up here
        // as a count of 1.
        QCOMPARE(t.main.appearanceApplied, 0);
    }
};

// The tests open real widgets, so main() needs a full QApplication, which this macro creates when
// the widgets module is in use.
QTEST_MAIN(TestSettingsDialog)
#include "test_settingsdialog.moc"
