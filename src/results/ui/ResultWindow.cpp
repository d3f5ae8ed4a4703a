/*
 * Shows a seating as editable seats and lets the user move, swap, save, print or present it. The
 * widgets themselves hold the working copy: workingCopy reads it from the boxes and flags, an
 * editing function changes that value, and setWorkingCopy puts it back and refreshes colours, tool
 * tips and panels. Positions are computed in twips by ResultLayout and put on the widgets by
 * applyLayout, which runs on activation and after dialogs. Mouse and key events of the child
 * widgets pass through eventFilter, which handles dragging, closing by double-click and the
 * window's shortcuts.
 */
#include "results/ui/ResultWindow.h"

#include "about/ui/AboutCommands.h"
#include "plan/SeatPlan.h"
#include "platform/Cp932.h"
#include "platform/Fonts.h"
#include "platform/OsVersion.h"
#include "platform/Twips.h"
#include "platform/ui/DragCursor.h"
#include "platform/ui/SpokenText.h"
#include "printing/ui/PrintCommands.h"
#include "results/ResultEditing.h"
#include "results/ResultHeading.h"
#include "results/ui/PresentCommands.h"
#include "results/ui/SwapSeatDialog.h"
#include "settings/ColourSetting.h"
#include "settings/KeyTable.h"
#include "settings/NumberReading.h"
#include "settings/SettingsStore.h"
#include "settingsdialog/ui/SettingsCommands.h"
#include "state/AppContext.h"
#include "state/MainOps.h"
#include "state/ui/Modal.h"
#include "state/ui/WindowFrame.h"

#include <QAction>
#include <QActionGroup>
#include <QApplication>
#include <QCheckBox>
#include <QCloseEvent>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QLayout>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QMouseEvent>
#include <QPlainTextEdit>
#include <QStatusBar>
#include <QToolBar>

namespace {

constexpr quint32 EmptySeatBack = 0x00C0C0C0;
// The rules panel takes the room panel 1 leaves right of the last heading box
// (which ends at 7365 twips), in the interface's proportional font.
constexpr double RulesPanelTwips = 2300;

QString MainHint()
{
    return QStringLiteral("ﾌｧｲﾙ(F) から「名簿の新規作成(N)」又は「名簿を開く(O)...」を選択して下さい");
}

// A flag is a small dark square round its tick; a seat number is black on
// whatever lies below it. Palettes rather than style sheets: a style sheet
// has Qt restyle each of the 112 controls when the window opens.
void ShowAsFlag(QCheckBox *check)
{
    QPalette pal = check->palette();
    const QColor dark = Colours::ToQColor(0x00404040);
    // Several roles get the colour because styles differ in which of them they paint a check box
    // with.
    for (const QPalette::ColorRole role : {QPalette::Base, QPalette::Button, QPalette::Window})
        pal.setColor(role, dark);
    check->setPalette(pal);
    check->setAutoFillBackground(true);
}

void ShowAsSeatNumber(QLabel *number)
{
    QPalette pal = number->palette();
    for (const QPalette::ColorRole role : {QPalette::WindowText, QPalette::ButtonText, QPalette::Text})
        pal.setColor(role, Qt::black);
    number->setPalette(pal);
}

} // namespace

ResultWindow::ResultWindow(AppContext &ctx, QWidget *parent) : QMainWindow(parent), ctx_(ctx)
{
    setObjectName(QStringLiteral("RESULT"));
    setWindowTitle(QStringLiteral("ぽとらん結果"));
    // CustomizeWindowHint turns the default title bar buttons off, so just those named here
    // appear: there is a close button but no minimise or maximise.
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint
                   | Qt::WindowCloseButtonHint | Qt::MSWindowsFixedSizeDialogHint);
    chooser_ = FileChooser{QStringLiteral("ぽとらん結果の保存"),
                           QStringLiteral("結果ﾌｧｲﾙ(*.RLT)|*.RLT|旧結果ﾌｧｲﾙ(*.DAT)|*.DAT|すべてのﾌｧｲﾙ(*.*)|*.*"),
                           ctx.chooserFolder(), QString()};
    connect(&ctx_.state.options, &Settings::changed, this, &ResultWindow::settingChanged);

    area_ = new QWidget(this);
    area_->setObjectName(QStringLiteral("RESULT.area"));
    area_->setAutoFillBackground(true);
    QPalette pal = area_->palette();
    pal.setColor(QPalette::Window, Colours::ToQColor(0x00808080));
    area_->setPalette(pal);
    setCentralWidget(area_);

    // The menus are built first because they return the list of buttons the toolbar is made from.
    buildToolbar(buildMenus());
    buildControls();
    // The controls install this window as their event filter while they are being created. Until
    // built_ is set the filter passes everything on, since its loops would meet seats that do not
    // exist yet.
    built_ = true;
    area_->installEventFilter(this);
    load();
}

ResultWindow::~ResultWindow()
{
    // An override cursor belongs to the whole application. Without this a window destroyed in the
    // middle of a drag would leave the drag cursor behind.
    if (seatDragCursor_)
        QApplication::restoreOverrideCursor();
}

QList<ToolButton> ResultWindow::buildMenus()
{
    QMenuBar *bar = menuBar();
    bar->setObjectName(QStringLiteral("RESULT.menu"));

    // Every command of the window, each the menu item and the toolbar button
    // it has.
    QList<MenuRow> rows{
        {0, "mnuFile", "ﾌｧｲﾙ(&F)"},
        {1, "mnuFileOverWrite", "結果の上書き保存(&S)", QKeySequence(Qt::CTRL | Qt::Key_S),
         [this] { mnuFileNewSave_Click(1); }, ButtonLook(2, "result/save", " 結果の上書き保存 ", "結果の上書き保存"),
         false, &overwrite_},
        {1, "mnuResultSave", "名前を付けて結果の保存(&N)...", QKeySequence(Qt::CTRL | Qt::Key_N),
         [this] { mnuFileNewSave_Click(0); }},
        {1, "", "-"},
        {1, "mnuFilePrnSet", "印刷詳細設定(&C)...", QKeySequence(Qt::CTRL | Qt::Key_C),
         [this] { openPrintSettings(); }, ButtonLook(5, "result/print-settings", " 印刷詳細設定 ", "印刷詳細設定")},
        {1, "mnuFilePreview", "印刷ﾌﾟﾚﾋﾞｭｰ(&V)...", QKeySequence(Qt::CTRL | Qt::Key_V), [this] { openPreview(); },
         ButtonLook(6, "result/preview", " 印刷ﾌﾟﾚﾋﾞｭｰ ", "印刷ﾌﾟﾚﾋﾞｭｰ")},
        {1, "mnuFilePrint", "印刷(&P)...", QKeySequence(Qt::CTRL | Qt::Key_P), [this] { printResult(); },
         ButtonLook(7, "result/print", " 印刷 ", "印刷")},
        // The record of seatings stands above this window: the shell hands its command over.
        {1, "mnuFileRecord", "席替えの記録(&Y)...", QKeySequence(),
         [this] {
             if (ctx_.showRecord)
                 ctx_.showRecord(this);
         }},
        {1, "", "-"},
        {1, "mnuOK", "了解(&X)", QKeySequence(), [this] { closeWithCheck(); },
         ButtonLook(3, "result/done", " 了解 ", "了解")},

        {0, "mnuEdit", "編集(&E)"},
        {1, "mnuEditSwap", "入替え座席の設定(&Z)...", QKeySequence(Qt::CTRL | Qt::Key_Z), [this] { openSwapDialog(); },
         ButtonLook(9, "result/swap", " 入替え座席の設定 ", "入替え座席の設定")},
        {1, "", "-"},
    };
    // The index in this array is the number mnuEditMove casts to ResultEditing::Shift, so the
    // order left, right, up, down has to agree with that enum.
    const struct {
        const char *caption;
        Qt::Key key;
        ButtonLook button;
    } moves[4] = {
        {"左へ移動(&L)", Qt::Key_L, ButtonLook(11, "result/left", " 左へ移動 ", "左へ移動")},
        {"右へ移動(&R)", Qt::Key_R, ButtonLook(12, "result/right", " 右へ移動 ", "右へ移動")},
        {"上へ移動(&U)", Qt::Key_U, ButtonLook(13, "result/up", " 上へ移動 ", "上へ移動")},
        {"下へ移動(&D)", Qt::Key_D, ButtonLook(14, "result/down", " 下へ移動 ", "下へ移動")},
    };
    for (int i = 0; i < 4; ++i)
        rows.append({1, QStringLiteral("mnuEditMove(%1)").arg(i), QString::fromUtf8(moves[i].caption),
                     QKeySequence(Qt::CTRL | moves[i].key), [this, i] { mnuEditMove(i); }, moves[i].button});
    rows += QList<MenuRow>{
        {1, "", "-"},
        {1, "mnuEditBack", "元へ戻す(&I)...", QKeySequence(Qt::CTRL | Qt::Key_I), [this] { restoreInitial(); }},

        {0, "mnuOpt", "ｵﾌﾟｼｮﾝ(&O)"},
        {1, "mnuOptSet", "各種設定(&K)", QKeySequence(Qt::CTRL | Qt::Key_K), [this] { openSettings(); },
         ButtonLook(16, "result/settings", " 各種設定 ", "各種設定")},
        {1, "mnuOptPresent", "発表画面(&W)", QKeySequence(Qt::Key_F5),
         [this] { ShowPresentation(ctx_, this, workingCopy(), rulesPanel_->text(), numberPanel_->text()); },
         ButtonLook(21, "result/present", " 発表画面 ", "発表画面")},
        {1, "", "-"},
        {1, "mnuOptState", "ｽﾃｰﾀｽﾊﾞｰの表示(S)"},
    };
    // Row i hands its action to variants_[i], which load and chooseHeadingVariant later use to
    // move the tick.
    for (int i = 0; i < ResultHeading::VariantCount; ++i)
        rows.append({2, QStringLiteral("mnuOptStateSchool(%1)").arg(i), ResultHeading::MenuCaption(i), QKeySequence(),
                     [this, i] { chooseHeadingVariant(i); }, ButtonLook(), true, &variants_[size_t(i)]});
    rows += QList<MenuRow>{
        {0, "mnuHelp", "ﾍﾙﾌﾟ(&H)"},
        {1, "mnuHelpSearch", "ﾄﾋﾟｯｸの検索(&H)", QKeySequence(Qt::Key_F1), HelpCommand(ctx_, this, Help::OldSearch)},
        {1, "mnuHelpCurrent", "当該ﾍﾙﾌﾟ(&C)", QKeySequence(), HelpCommand(ctx_, this, Help::OldTopic, 34),
         ButtonLook(19, "result/help", " 当該ﾍﾙﾌﾟ ", "当該ﾍﾙﾌﾟ")},
        {1, "", "-"},
        {1, "mnuHelpVer", "ﾊﾞｰｼﾞｮﾝ情報(&A)...", QKeySequence(),
         [this] {
             ShowAboutBox(ctx_, this);
             applyLayout();
         },
         ButtonLook(18, "result/about", " ﾊﾞｰｼﾞｮﾝ情報 ", "ﾊﾞｰｼﾞｮﾝ情報")},
    };
    // The pictures show in the menus too, as they always have here.
    const MenuCommands commands = BuildMenuBar(bar, rows, true);
    // The seat boxes leave these keys to the window's commands.
    for (const QAction *a : commands.actions)
        if (!a->shortcut().isEmpty())
            menuKeys_.insert(a->shortcut());
    return commands.buttons;
}

void ResultWindow::buildToolbar(const QList<ToolButton> &buttons)
{
    // The toolbar lies over the top of the seat area; the layout places it.
    toolbar_ = BuildToolbar(area_, {.first = 2, .last = 21, .buttons = buttons}, this);
}

void ResultWindow::buildControls()
{
    for (int i = 0; i < SeatPlan::SeatCount; ++i) {
        // Arrays and object names count from 0, while the number the user sees and hears counts
        // from 1: Text1(0) is seat 1.
        const int seat = i + 1;
        auto *box = new QPlainTextEdit(area_);
        box->setObjectName(QStringLiteral("Text1(%1)").arg(i));
        box->setAccessibleName(QStringLiteral("座席 %1").arg(seat));
        box->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        box->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        box->setWordWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
        // Tab leaves the box instead of typing a tab. The event filter relies on this when it
        // turns Enter into Tab.
        box->setTabChangesFocus(true);
        box->setFrameShape(QFrame::Box);
        box->setLineWidth(1);
        box->document()->setDocumentMargin(2);
        box->setAutoFillBackground(true);
        box->installEventFilter(this);
        // Both need the filter: mouse events of a text box arrive at its viewport, keys and focus
        // changes at the box itself.
        box->viewport()->installEventFilter(this);
        seats_[i] = box;

        auto *check = new QCheckBox(area_);
        check->setObjectName(QStringLiteral("Check1(%1)").arg(i));
        check->setToolTip(QStringLiteral(" M/F "));
        check->setAccessibleName(QStringLiteral("座席 %1 女").arg(seat));
        ShowAsFlag(check);
        // Focus by click only keeps the flags out of the tab order, so Tab does not stop at a flag
        // between two names.
        check->setFocusPolicy(Qt::ClickFocus);
        checks_[i] = check;

        auto *number = new QLabel(QString::number(seat), area_);
        number->setObjectName(QStringLiteral("Label1(%1)").arg(i));
        number->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
        ShowAsSeatNumber(number);
        number->installEventFilter(this);
        numbers_[i] = number;

        connect(box, &QPlainTextEdit::textChanged, this, [this, i] {
            // setWorkingCopy does these steps itself for each seat, so the changes it makes are
            // ignored here.
            if (settingSeats_)
                return;
            recolour(i);
            updateSeatToolTip(i);
            showRulesStatus();
        });
        connect(check, &QCheckBox::toggled, this, [this, i] {
            if (settingSeats_)
                return;
            recolour(i);
            showRulesStatus();
        });
    }

    desk_ = new QLabel(QStringLiteral("教   卓"), area_);
    desk_->setObjectName(QStringLiteral("Label4"));
    desk_->setToolTip(QStringLiteral(" 教　卓 "));
    desk_->setAccessibleName(QStringLiteral("教卓"));
    desk_->setAlignment(Qt::AlignCenter);
    desk_->setFrameShape(QFrame::Box);
    desk_->setAutoFillBackground(true);
    QPalette dp = desk_->palette();
    dp.setColor(QPalette::Window, Colours::ToQColor(0x00E0E0E0));
    dp.setColor(QPalette::WindowText, Qt::black);
    desk_->setPalette(dp);
    desk_->setCursor(Qt::SizeHorCursor);
    desk_->installEventFilter(this);

    // The status bar carries the heading line: panel 1 holds the labels the
    // heading boxes stand between, and its text starts right at its frame.
    status_ = BuildStatusBar(area_, {.panels = {{}, DatePanel(0, 1), TimePanel(0, 1)}, .textMargin = 0});
    const QFont panelFont = WindowsFont(QStringLiteral("ＭＳ ゴシック"), 9);
    for (QLabel *panel : status_.panels)
        panel->setFont(panelFont);
    // The clock fills the date and time panels; load starts it and closeEvent stops it.
    clock_ = new StatusClock(ctx_, status_.panel(2), status_.panel(3), this);
    // What the seat rules came to in the run, beside the heading; shown only
    // while the window holds the run's own seating.
    rulesPanel_ = new QLabel(status_.bar);
    rulesPanel_->setObjectName(QStringLiteral("StatusBar1.Panels(4)"));
    rulesPanel_->setFrameShape(QFrame::Panel);
    rulesPanel_->setFrameShadow(QFrame::Sunken);
    rulesPanel_->setAccessibleName(QStringLiteral("席替えルール"));
    // sizePanel1 takes the same constant off panel 1 when this panel shows, so the two widths have
    // to stay in step.
    rulesPanel_->setFixedWidth(Twips::ToPx(RulesPanelTwips));
    rulesPanel_->setFont(WindowsFont(QStringLiteral("MS UI Gothic"), 9));
    rulesPanel_->setVisible(false);
    status_.bar->insertPermanentWidget(1, rulesPanel_);
    // The run's draw number beside it, on the same terms: the six digits,
    // so that it leaves the date and time their room.
    numberPanel_ = new QLabel(status_.bar);
    numberPanel_->setObjectName(QStringLiteral("StatusBar1.Panels(5)"));
    numberPanel_->setFrameShape(QFrame::Panel);
    numberPanel_->setFrameShadow(QFrame::Sunken);
    numberPanel_->setAccessibleName(QStringLiteral("番号"));
    numberPanel_->setToolTip(QStringLiteral(" 番号 "));
    numberPanel_->setAlignment(Qt::AlignCenter);
    numberPanel_->setFont(rulesPanel_->font());
    // Room for six digits, the frame on both sides and 4 pixels more. The width is fixed, so it
    // does not vary with the digits shown.
    numberPanel_->setFixedWidth(numberPanel_->fontMetrics().horizontalAdvance(QStringLiteral("000000"))
                                + 2 * numberPanel_->frameWidth() + 4);
    numberPanel_->setVisible(false);
    status_.bar->insertPermanentWidget(2, numberPanel_);

    const QFont headingFont = WindowsFont(QStringLiteral("ＭＳ ゴシック"), 11.25);
    const QString headingNames[4] = {QStringLiteral("学校"), QStringLiteral("年"), QStringLiteral("組"),
                                     QStringLiteral("担任")};
    for (int b = 0; b < 4; ++b) {
        const ResultLayout::HeadingBox &place = ResultLayout::HeadingBoxes()[b];
        auto *box = new QLineEdit(area_);
        box->setObjectName(QStringLiteral("Text2(%1)").arg(b));
        box->setFont(headingFont);
        box->setMaxLength(place.maxLength);
        box->setAlignment(place.align);
        box->setAccessibleName(QStringLiteral("見出し %1").arg(headingNames[b]));
        box->installEventFilter(this);
        connect(box, &QLineEdit::textChanged, this, [this] { updateHeadingToolTips(); });
        heading_[b] = box;
    }
}

void ResultWindow::load()
{
    AppState &st = ctx_.state;
    // The main window is optional: without one only its commands and its hint are skipped.
    if (ctx_.main) {
        ctx_.main->setCommandEnabled(MainCommand::NewRoster, true);
        ctx_.main->setCommandEnabled(MainCommand::OpenRoster, true);
        ctx_.main->setStatusText(MainHint());
        if (!st.RosterPath.isEmpty())
            ctx_.main->setCommandEnabled(MainCommand::LastResult, true);
    }

    // Has to run before the seats arrive, because setWorkingCopy can end in sizePanel1, which
    // reads panel1Width from the computed layout.
    applyLayout();

    for (int b = 0; b < 4; ++b)
        heading_[b]->setText(st.options.text(Key::StInfo(b)));
    // The variant is read afresh from the settings store and copied into the options, because
    // storeHeading later writes back what the options hold.
    const QString stored = ctx_.settings.ReadSetting(Key::StInfoVariant());
    st.options.setText(Key::StInfoVariant(), stored);
    variant_ = ResultHeading::VariantOf(stored);
    for (int i = 0; i < ResultHeading::VariantCount; ++i)
        variants_[i]->setChecked(i == variant_);
    status_.panel(1)->setText(ResultHeading::PanelText(variant_));
    const std::array<bool, 4> shown = ResultHeading::BoxesShown(variant_);
    for (int b = 0; b < 4; ++b)
        heading_[b]->setVisible(shown[b]);
    // Filling the boxes may already have made tool tips with the earlier variant_, so they are
    // made again now that the variant is known.
    updateHeadingToolTips();

    // Both flags have to be set before setWorkingCopy, which ends in showRulesStatus and decides
    // there what the panels show.
    runRules_ = !st.RulesStatus.isEmpty();
    runNumber_ = !st.DrawNumber.isEmpty();
    setWorkingCopy(ResultFile::FromRun(st));

    // Decided once, here, so CurrentResultName has to be right before the window is constructed.
    // ShowLastResult clears it first, which leaves the overwrite command disabled.
    overwrite_->setEnabled(!st.CurrentResultName.isEmpty());

    clock_->start();
    tIndex_ = 0;
}

void ResultWindow::loadResult(const ResultSeats &seats)
{
    // A result from a file is not the run the rules were drawn for, nor the
    // one the number drew.
    runRules_ = false;
    runNumber_ = false;
    // Called after the flags are cleared, so the panel update at its end already hides the rules
    // and the number.
    setWorkingCopy(seats);
}

void ResultWindow::showRulesStatus()
{
    if (!rulesPanel_)
        return;
    // isChanged compares the seats instead of keeping a note that something was edited. Changing a
    // name hides both panels, and typing the old name back brings them up again.
    const bool asDrawn = (runRules_ || runNumber_) && !isChanged();
    const QString text = runRules_ && asDrawn ? ctx_.state.RulesStatus : QString();
    // Its spoken name only says what the panel is; the reader gets the text too.
    SetShownText(rulesPanel_, text);
    // The draw number, while the seating is the run's own as it was drawn.
    SetShownText(numberPanel_, runNumber_ && asDrawn ? ctx_.state.DrawNumber : QString());
    const bool rulesShown = !text.isEmpty();
    const bool numberShown = !numberPanel_->text().isEmpty();
    // isVisibleTo tells whether a panel would show along with its bar, so the comparison also
    // works before the window is on screen, when isVisible would be false for both.
    if (rulesPanel_->isVisibleTo(status_.bar) != rulesShown || numberPanel_->isVisibleTo(status_.bar) != numberShown) {
        rulesPanel_->setVisible(rulesShown);
        numberPanel_->setVisible(numberShown);
        sizePanel1();
    }
}

void ResultWindow::sizePanel1()
{
    const bool rules = rulesPanel_ && rulesPanel_->isVisibleTo(status_.bar);
    // Panel 1 gives up the width of each extra panel that is showing, so the bar as a whole does
    // not have to grow.
    int px = Twips::ToPx(layout_.panel1Width - (rules ? RulesPanelTwips : 0));
    if (numberPanel_ && numberPanel_->isVisibleTo(status_.bar))
        px -= numberPanel_->width();
    const ResultLayout::HeadingBox &last = ResultLayout::HeadingBoxes()[3];
    const int headingEnd = Twips::ToPx(last.left + last.width);
    // The heading boxes lie over panel 1, so it may not end before the last of them. At 15 twips
    // to the pixel that end, 7365 twips, is 491 pixels: a remaining width of 480 is raised to 491
    // and hides the date, while 500 is kept and the date shows.
    status_.panel(1)->setFixedWidth(std::max(px, headingEnd));
    // At the standard size the heading leaves room for the rules or the
    // number, not both: with both, the date gives way (the time stays).
    status_.panel(2)->setVisible(px >= headingEnd);
}

ResultSeats ResultWindow::workingCopy() const
{
    // Built anew from the widgets at each call, so changing the returned value has no effect on
    // the window until it is given to setWorkingCopy.
    ResultSeats seats;
    for (int i = 0; i < SeatPlan::SeatCount; ++i) {
        seats[i].name = seats_[i]->toPlainText();
        seats[i].flag = checks_[i]->isChecked() ? 1 : 0;
    }
    return seats;
}

void ResultWindow::setWorkingCopy(const ResultSeats &seats)
{
    // Each seat is coloured and the rules panel brought up to date once,
    // when the whole seating has arrived, rather than at every box's change
    // (the panel compares every seat with the run's).
    settingSeats_ = true;
    for (int i = 0; i < SeatPlan::SeatCount; ++i) {
        checks_[i]->setChecked(seats[i].flag != 0);
        // setPlainText resets the text cursor and the undo history, so a box that already holds
        // the right name is left alone.
        if (seats_[i]->toPlainText() != seats[i].name)
            seats_[i]->setPlainText(seats[i].name);
        // Comes after both the flag and the name are in place, since the colours depend on the two
        // together.
        recolour(i);
        updateSeatToolTip(i);
    }
    settingSeats_ = false;
    showRulesStatus();
}

// The comparison is with the run held in the application state, and it reads every seat, so it is
// worth avoiding inside loops.
bool ResultWindow::isChanged() const { return ResultFile::Changed(workingCopy(), ctx_.state); }

void ResultWindow::recolour(int i)
{
    QPlainTextEdit *box = seats_[i];
    QPalette pal = box->palette();
    const QString name = box->toPlainText();
    // An empty seat is grey whatever its flag says. Its text colour is left as it was, and typing
    // a name brings this function back to choose the pair.
    if (name.isEmpty()) {
        pal.setColor(QPalette::Base, Colours::ToQColor(EmptySeatBack));
    } else {
        // Colours come in pairs of text and background: a ticked flag takes OptHCol(2) and
        // OptHCol(3), an unticked one OptHCol(0) and OptHCol(1).
        const int first = checks_[i]->isChecked() ? 2 : 0;
        auto colour = [this](int n) {
            return Colours::ToQColor(ctx_.state.options.colour(Key::OptHCol(n)), Colours::ClassicPalette());
        };
        pal.setColor(QPalette::Text, colour(first));
        pal.setColor(QPalette::Base, colour(first + 1));
    }
    // The box fills its own background, so Window has to match Base or a rim of another colour
    // could show. The viewport gets the palette too, because the text is painted there. pageData
    // later reads Base as the background to print.
    pal.setColor(QPalette::Window, pal.color(QPalette::Base));
    box->setPalette(pal);
    box->viewport()->setPalette(pal);
}

void ResultWindow::updateSeatToolTip(int i)
{
    const QString tip = ResultHeading::SeatToolTip(seats_[i]->toPlainText());
    seats_[i]->setToolTip(tip);
    seats_[i]->viewport()->setToolTip(tip);
}

void ResultWindow::updateHeadingToolTips()
{
    for (int b = 0; b < 4; ++b)
        heading_[b]->setToolTip(ResultHeading::BoxToolTip(variant_, b, heading_[b]->text()));
}

void ResultWindow::settingChanged(const QString &key)
{
    // Only marks the layout as stale. The work waits for the next applyLayout, so a dialog that
    // changes ten settings causes one new layout and not ten. Name colours count as well, because
    // applyLayout is what recolours the seats.
    bool nameColour = false;
    for (int n = 0; n < 4; ++n)
        nameColour = nameColour || key == Key::OptHCol(n);
    if (nameColour || ResultLayout::Follows(key))
        layoutStale_ = true;
}

void ResultWindow::applyLayout()
{
    // The cache key changes when the palette does, which makes it a cheap way to notice a new
    // desktop theme.
    const qint64 palette = QApplication::palette().cacheKey();
    // Every activation applies the layout; when nothing it follows has changed
    // since (no setting it reads, the desk where the layout put it, the
    // desktop palette the name colours may name), the window already stands
    // as it would be laid out.
    if (laidOut_ && !layoutStale_ && deskLeft_ == layout_.desk.left() && palette == layoutPalette_)
        return;
    const ResultLayout::Layout computed = ResultLayout::Compute(ctx_.state.options,
                                                                SystemVersionName() == QLatin1String("Windows XP"));
    laidOut_ = true;
    layoutStale_ = false;
    layoutPalette_ = palette;

    // Has to be read before layout_ is replaced; the placing at the end compares the old size with
    // the new one.
    const bool wasLarge = layout_.large;
    layout_ = computed;
    const ResultLayout::Layout &l = layout_;

    SetOuterSize(*this, Twips::Size(l.windowWidth, l.windowHeight));
    // Applies the new size to the central widget at once, so that layBars below reads its final
    // width.
    layout()->activate();

    // The seats, their numbers and the desk are written in Mincho.
    const QFont mincho = WindowsFont(QStringLiteral("ＭＳ 明朝"));
    QFont seatFont = mincho;
    seatFont.setPointSizeF(l.seatFontPt);
    QFont numberFont = mincho;
    numberFont.setPointSizeF(l.numberFontPt);
    for (int i = 0; i < SeatPlan::SeatCount; ++i) {
        seats_[i]->setGeometry(
            Twips::Rect(l.seatBox[i].x(), l.seatBox[i].y(), l.seatBox[i].width(), l.seatBox[i].height()));
        seats_[i]->setFont(seatFont);
        checks_[i]->setGeometry(Twips::Rect(l.check[i].x(), l.check[i].y(), l.check[i].width(), l.check[i].height()));
        numbers_[i]->setGeometry(
            Twips::Rect(l.number[i].x(), l.number[i].y(), l.number[i].width(), l.number[i].height()));
        numbers_[i]->setFont(numberFont);
        // The seats are recoloured even if their names are unchanged, since a colour setting or
        // the desktop palette may be what made this layout necessary.
        recolour(i);
    }

    QFont deskFont = mincho;
    deskFont.setPointSizeF(l.deskFontPt);
    desk_->setFont(deskFont);
    // A drag changes deskLeft_ alone. Making the two equal again lets the next activation return
    // early.
    deskLeft_ = l.desk.left();
    desk_->setGeometry(Twips::Rect(l.desk.x(), l.desk.y(), l.desk.width(), l.desk.height()));
    desk_->setVisible(l.deskVisible);

    layBars();
    sizePanel1();
    for (int b = 0; b < 4; ++b) {
        const ResultLayout::HeadingBox &place = ResultLayout::HeadingBoxes()[b];
        heading_[b]->setGeometry(Twips::Rect(place.left, l.headingTop, place.width, ResultLayout::HeadingHeight));
        // The boxes are siblings of the status bar and stand over its first panel, so they have to
        // be above it in the stacking order.
        heading_[b]->raise();
    }

    // The window is placed when it opens and when its size changes; the user
    // may move it freely in between.
    if (!placed_ || wasLarge != l.large || placedLarge_ != l.large) {
        PlaceWindow(ctx_, *this, 'R');
        placed_ = true;
        placedLarge_ = l.large;
    }
}

void ResultWindow::layBars()
{
    // Both bars run the width of the client area, which the window's frame
    // may narrow once the window manager has framed it.
    const int width = area_->width();
    toolbar_.bar->setGeometry(0, 0, width, toolbar_.bar->sizeHint().height());
    status_.bar->setGeometry(0, Twips::ToPx(layout_.headingTop), width, Twips::ToPx(ResultLayout::HeadingHeight));
}

void ResultWindow::chooseHeadingVariant(int i)
{
    // All ticks are cleared before one is set, so exactly one variant is ticked afterwards, even
    // if the user chose the one already in use.
    for (QAction *a : variants_)
        a->setChecked(false);
    for (QLineEdit *b : heading_)
        b->setVisible(true);
    // Set before the tool tips are updated, since their text depends on the variant.
    variant_ = i;
    variants_[i]->setChecked(true);
    status_.panel(1)->setText(ResultHeading::PanelText(i));
    const std::array<bool, 4> shown = ResultHeading::BoxesShown(i);
    for (int b = 0; b < 4; ++b)
        heading_[b]->setVisible(shown[b]);
    updateHeadingToolTips();
    // Written at once and not only at closing, because load takes the variant from the settings
    // store.
    ctx_.writeOption(Key::StInfoVariant(), i);
}

void ResultWindow::mnuEditMove(int i)
{
    // The chosen direction goes through ShiftForView together with OptView, so the shift applied
    // to the stored seats can depend on the view in use.
    const auto shift = ResultEditing::ShiftForView(ResultEditing::Shift(i), ctx_.state.options.text(Key::OptView));
    setWorkingCopy(ResultEditing::Shifted(workingCopy(), shift));
}

void ResultWindow::restoreInitial()
{
    const MsgResult r = ctx_.dialogs.message(this, QStringLiteral("ぽとらん結果を元へ戻してよろしいですか？　"),
                                             QStringLiteral("復元確認"), MsgIcon::Question, MsgButtons::OkCancel);
    if (r != MsgResult::Ok)
        return;
    // The seats come from FromInitial here, whereas load uses FromRun. setWorkingCopy also settles
    // again whether the rules and number panels may show.
    setWorkingCopy(ResultFile::FromInitial(ctx_.state));
}

void ResultWindow::closeWithCheck()
{
    // The question is asked by this command alone; closeEvent accepts a close without one.
    if (isChanged()) {
        const MsgResult r =
            ctx_.dialogs.message(this, QStringLiteral("ぽとらん結果は変更されています。　それらを破棄しますか？　"),
                                 QStringLiteral("変更破棄確認"), MsgIcon::Question, MsgButtons::OkCancel);
        if (r != MsgResult::Ok)
            return;
    }
    close();
}

void ResultWindow::openSwapDialog()
{
    SwapSeatDialog dlg(
        ctx_,
        [this](int a, int b) {
            // Starts from the window's present seats, so several swaps made in one dialog build on
            // each other and each is visible as soon as it is made.
            ResultSeats seats = workingCopy();
            ResultEditing::SwapSeats(seats, a, b);
            setWorkingCopy(seats);
        },
        this);
    ShowModal(ctx_, dlg);
    applyLayout();
}

void ResultWindow::openPrintSettings()
{
    ShowSettingsOnPrintTab(ctx_, this);
    applyLayout();
}

void ResultWindow::openSettings()
{
    ShowSettingsDialog(ctx_, this);
    // A setting changed in the dialog has marked the layout as stale; this applies it without
    // waiting for the next activation. If nothing changed it returns at once.
    applyLayout();
}

void ResultWindow::openPreview()
{
    // The preview gets a function and not finished data, so a new preview collects the page again,
    // with the layout that applyLayout has brought up to date in between.
    const PageDataProvider provider = [this] { return pageData(); };
    // "最新表示に更新(&S)" closes the preview asking for a fresh one.
    while (ShowPreview(ctx_, this, provider))
        applyLayout();
    applyLayout();
}

void ResultWindow::printResult()
{
    PrintResultPage(ctx_, this, pageData());
    applyLayout();
}

PageData ResultWindow::pageData() const
{
    PageData page;
    for (int i = 0; i < SeatPlan::SeatCount; ++i) {
        PageSeat &s = page.seats[i];
        // Positions are taken from the layout in twips and not from the widgets, so the page does
        // not inherit their rounding to pixels.
        s.box = layout_.seatBox[i];
        s.name = seats_[i]->toPlainText();
        // Colours are read back from the widgets, so the page uses what recolour chose, including
        // the grey of an empty seat.
        s.back = seats_[i]->palette().color(QPalette::Base);
        s.female = checks_[i]->isChecked();
        s.fontPt = layout_.seatFontPt;
        s.numberLabel = layout_.number[i];
        s.number = numbers_[i]->text();
        s.numberFontPt = layout_.numberFontPt;
        s.flagSize = layout_.check[i].size();
    }
    // The left edge comes from deskLeft_, because dragging moves the desk without changing
    // layout_.
    page.desk = QRectF(deskLeft_, layout_.desk.top(), layout_.desk.width(), layout_.desk.height());
    page.deskBack = desk_->palette().color(QPalette::Window);
    page.deskFontPt = layout_.deskFontPt;
    page.deskCaption = desk_->text();
    const ResultLayout::HeadingBox &h0 = ResultLayout::HeadingBoxes()[0];
    page.headingBox0 = QRectF(h0.left, layout_.headingTop, h0.width, ResultLayout::HeadingHeight);
    // All four texts are handed over, including those of boxes the current variant hides.
    for (int b = 0; b < 4; ++b)
        page.heading[b] = heading_[b]->text();
    return page;
}

// Saving ------------------------------------------------------------------

void ResultWindow::storePosition() { StoreWindowPlace(ctx_, *this, 'R', true); }

void ResultWindow::storeHeading()
{
    for (int b = 0; b < 4; ++b)
        ctx_.writeOption(Key::StInfo(b), heading_[b]->text());
    ctx_.writeOption(Key::StInfoVariant(), ctx_.state.options.text(Key::StInfoVariant()));
}

void ResultWindow::storeWindow()
{
    storePosition();
    storeHeading();
}

// The window passes itself as the host, so SaveResult calls back for the seats, the chooser and
// the closing. Its outcome can be dropped because it reports errors and success to the user
// itself.
void ResultWindow::mnuFileNewSave_Click(int OverNew) { SaveResult(ctx_, *this, OverNew != 0); }

// Closing -----------------------------------------------------------------

void ResultWindow::storeOnClose()
{
    storePosition();
    storeHeading();
    if (ctx_.main && !ctx_.state.RosterPath.isEmpty())
        ctx_.main->setCommandEnabled(MainCommand::LastResult, true);
}

void ResultWindow::closeEvent(QCloseEvent *e)
{
    // A drag still under way is ended first, so that its override cursor does not outlive the
    // window.
    endSeatDrag();
    deskDragging_ = false;
    storeOnClose();
    clock_->stop();
    e->accept();
}

bool ResultWindow::event(QEvent *e)
{
    if (e->type() == QEvent::WindowActivate)
        applyLayout();
    return QMainWindow::event(e);
}

// Mouse and keyboard ------------------------------------------------------

int ResultWindow::seatAt(const QPointF &globalPos) const
{
    // The geometries of the boxes are relative to area_, so the point has to be in the same
    // coordinates. A point between the seats or outside the window gives -1.
    const QPoint p = area_->mapFromGlobal(globalPos.toPoint());
    for (int i = 0; i < SeatPlan::SeatCount; ++i)
        if (seats_[i]->geometry().contains(p))
            return i;
    return -1;
}

void ResultWindow::endSeatDrag()
{
    // Override cursors form a stack, so each one set needs exactly one restore. seatDragCursor_
    // records whether this drag has set one, which makes it harmless to call this without a drag.
    if (seatDragCursor_)
        QApplication::restoreOverrideCursor();
    seatDragCursor_ = false;
    seatDragging_ = false;
    dragSource_ = -1;
}

void ResultWindow::dropOn(int target)
{
    // Source and text are copied first because endSeatDrag resets the source. The drag is ended
    // before anything else, so the message below does not appear under a drag cursor.
    const int source = dragSource_;
    const QString text = dragText_;
    endSeatDrag();
    if (target < 0 || source < 0)
        return;
    ResultSeats seats = workingCopy();
    // A plain click ends here as well, with source and target the same seat. The window changes
    // only when the outcome is Moved; for Occupied the user is told and the seats stay as they
    // were.
    const ResultEditing::MoveOutcome outcome = ResultEditing::MoveMember(seats, source, target, text);
    if (outcome == ResultEditing::MoveOutcome::Occupied) {
        ctx_.dialogs.message(this, QStringLiteral("移動先には別のメンバーが決まっています。　"),
                             QStringLiteral("移動先確認"), MsgIcon::Error);
        return;
    }
    if (outcome == ResultEditing::MoveOutcome::Moved)
        setWorkingCopy(seats);
}

bool ResultWindow::seatEvent(int i, QEvent *event)
{
    switch (event->type()) {
    case QEvent::MouseButtonPress: {
        seats_[i]->setFocus(Qt::MouseFocusReason);
        tIndex_ = i;
        dragSource_ = i;
        // The name is taken at the press, and this text is what the drop hands to MoveMember.
        dragText_ = seats_[i]->toPlainText();
        seatDragging_ = true;
        return false; // the box still places its text cursor
    }
    case QEvent::MouseMove: {
        if (!seatDragging_)
            return false;
        auto *me = static_cast<QMouseEvent *>(event);
        if (me->buttons() == Qt::NoButton) {
            // The release went elsewhere (a context menu took it): no drag any more.
            endSeatDrag();
            return false;
        }
        // The cursor tells whether letting go at this point would land on a seat.
        const QCursor cursor = DragCursor(seatAt(me->globalPosition()) >= 0);
        if (!seatDragCursor_) {
            // Set once per drag and changed from then on. Setting it at every move would stack up
            // cursors that a single restore could not remove.
            QApplication::setOverrideCursor(cursor);
            seatDragCursor_ = true;
        } else {
            QApplication::changeOverrideCursor(cursor);
        }
        return true; // no text selection while a member is dragged
    }
    case QEvent::MouseButtonRelease: {
        if (!seatDragging_)
            return false;
        auto *me = static_cast<QMouseEvent *>(event);
        dropOn(seatAt(me->globalPosition()));
        // The release is passed on, so the box can finish the click whose press it received.
        return false;
    }
    case QEvent::Enter:
        updateSeatToolTip(i);
        // In variant 4 panel 1 shows the name of the seat the mouse enters; in the others it keeps
        // the variant's own text.
        if (variant_ == 4)
            status_.panel(1)->setText(seats_[i]->toPlainText());
        return false;
    default: return false;
    }
}

bool ResultWindow::deskEvent(QEvent *event)
{
    const QEvent::Type type = event->type();
    // Other events leave here, because the cast below is valid only for mouse events.
    if (type != QEvent::MouseButtonPress && type != QEvent::MouseMove && type != QEvent::MouseButtonRelease)
        return false;
    auto *me = static_cast<QMouseEvent *>(event);
    switch (type) {
    case QEvent::MouseButtonPress:
        if (me->button() == Qt::LeftButton) {
            deskDragging_ = true;
            deskGrabX_ = me->position().x();
        }
        return true;
    case QEvent::MouseMove: {
        if (!deskDragging_ || !(me->buttons() & Qt::LeftButton))
            return true;
        // The position is relative to the desk, which moves along, so dx is the step still missing
        // and not the whole way since the press. Grabbed at 30 pixels with the mouse now at 40,
        // the desk moves by 10, and the same mouse position then reads 30 again.
        const double dx = Twips::FromPx(me->position().x() - deskGrabX_);
        // An empty result leaves the desk where it is, and the option below is then written with
        // the unchanged place.
        if (const auto left = ResultLayout::DeskDragged(deskLeft_, dx, layout_.large)) {
            deskLeft_ = *left;
            desk_->move(Twips::ToPx(deskLeft_), desk_->y());
        }
        // Stored at each move while the button is down, so the release has nothing left to save.
        ctx_.writeOption(Key::KyoPosX, TwipsText(deskLeft_));
        return true;
    }
    case QEvent::MouseButtonRelease:
        if (me->button() == Qt::LeftButton)
            deskDragging_ = false;
        return true;
    default: return false;
    }
}

bool ResultWindow::eventFilter(QObject *watched, QEvent *event)
{
    if (!built_)
        return QMainWindow::eventFilter(watched, event);
    const QEvent::Type type = event->type();
    // Only the bars follow the width of the area; the other controls keep the places applyLayout
    // gave them.
    if (watched == area_ && type == QEvent::Resize)
        layBars();

    if (type == QEvent::MouseButtonDblClick) {
        // A seat counts by its box or by its viewport, since a double-click on the text arrives at
        // the viewport. OptDEnd(3) has to be on for any of these to close the window.
        const bool closes = watched == area_ || watched == toolbar_.bar || watched == desk_
                            || std::find(numbers_.begin(), numbers_.end(), watched) != numbers_.end()
                            || std::find(heading_.begin(), heading_.end(), watched) != heading_.end()
                            || std::any_of(seats_.begin(), seats_.end(), [watched](QPlainTextEdit *b) {
                                   return b == watched || b->viewport() == watched;
                               });
        if (closes && ctx_.state.options.on(Key::OptDEnd(3))) {
            // Queued, so the window closes after this event has been dealt with and not while the
            // clicked widget is still handling it.
            QMetaObject::invokeMethod(this, &QWidget::close, Qt::QueuedConnection);
            return true;
        }
    }

    if (watched == desk_)
        return deskEvent(event);

    for (int i = 0; i < SeatPlan::SeatCount; ++i) {
        QPlainTextEdit *box = seats_[i];
        if (watched == box->viewport())
            return seatEvent(i, event);
        if (watched != box)
            continue;
        if (type == QEvent::Enter)
            return seatEvent(i, event);
        if (type == QEvent::FocusIn)
            tIndex_ = i;
        if (type == QEvent::FocusOut)
            recolour(i);
        // Leaves the loop but not the function, because the key handling below applies to the seat
        // boxes as well.
        break;
    }

    const bool textBox = qobject_cast<QPlainTextEdit *>(watched) || qobject_cast<QLineEdit *>(watched);
    if (textBox && type == QEvent::ShortcutOverride) {
        // The window's commands win over the text boxes' own keys (Ctrl+C, Ctrl+V, Ctrl+Z, ...).
        auto *ke = static_cast<QKeyEvent *>(event);
        // A text box would accept this event to claim the key for itself. Stopping it here leaves
        // the key to the menu shortcut, so Ctrl+C opens the print settings instead of copying.
        if (menuKeys_.contains(QKeySequence(ke->keyCombination())))
            return true;
    }
    if (textBox && type == QEvent::KeyPress) {
        auto *ke = static_cast<QKeyEvent *>(event);
        // Enter moves on to the next control instead of adding a line to the name; with Ctrl held
        // the key reaches the box unchanged. The Tab sent in its place passes through this filter
        // too, but it is not Enter and so is not replaced again.
        if ((ke->key() == Qt::Key_Return || ke->key() == Qt::Key_Enter) && !(ke->modifiers() & Qt::ControlModifier)) {
            QKeyEvent tab(QEvent::KeyPress, Qt::Key_Tab, Qt::NoModifier);
            QApplication::sendEvent(watched, &tab);
            return true;
        }
    }
    if (type == QEvent::Enter) {
        for (int b = 0; b < 4; ++b)
            if (watched == heading_[b])
                heading_[b]->setToolTip(ResultHeading::BoxToolTip(variant_, b, heading_[b]->text()));
    }
    return QMainWindow::eventFilter(watched, event);
}
