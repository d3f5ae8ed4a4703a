/*
 * Builds and runs the window where a user fixes members on seats, sets their M/F ticks and marks
 * seats empty. The constructor makes the menus, toolbar, status bar, seat plan and registrant
 * list; open() must follow it, since that loads CondName and CondSex into the boxes and shows both
 * windows. Typing, ticking and dropping change just the controls until commit() passes them
 * through CommitConditions and stores the result, while delete, clear and cancel write to the
 * state themselves. Controls are indexed by k from 0 to 55, the state arrays by seat number k + 1.
 * Colour follows the name text and the M/F tick through signals, so the order in which code sets
 * those two matters.
 */
#include "seating/ui/ConditionsEditor.h"

#include "about/ui/AboutCommands.h"
#include "plan/Conditions.h"
#include "plan/SeatPlan.h"
#include "plan/Sex.h"
#include "platform/Colours.h"
#include "platform/Fonts.h"
#include "platform/OsVersion.h"
#include "platform/Services.h"
#include "platform/Twips.h"
#include "platform/ui/SpokenText.h"
#include "rules/ui/RulesCommands.h"
#include "seating/ConditionCommit.h"
#include "seating/ui/RegistrantList.h"
#include "settings/KeyTable.h"
#include "settings/NumberReading.h"
#include "state/AppContext.h"
#include "state/MainOps.h"
#include "state/ui/WindowFrame.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QCloseEvent>
#include <QFile>
#include <QKeyEvent>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QToolBar>

namespace {

// Both values are in 0x00BBGGRR order, so 00FFFFC0 is blue FF, green FF, red C0: a light cyan, not
// a light yellow.
constexpr quint32 PlanBackground = 0x00808080;
constexpr quint32 NamedMaleBack = 0x00FFFFC0;

QString Hint() { return QStringLiteral("座席指定は登録者一覧から該当者を座席へ ドラッグ＆ドロップ して下さい"); }

// The palette goes along because a value of the form 0x800000nn names a system colour and holds no
// RGB of its own.
QColor Colour(quint32 value) { return Colours::ToQColor(value, QApplication::palette()); }

} // namespace

ConditionsEditor::ConditionsEditor(AppContext &ctx, QWidget *parent)
    : QMainWindow(parent, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint
                              | Qt::WindowCloseButtonHint),
      ctx_(ctx)
{
    setObjectName(QStringLiteral("COND"));
    setWindowTitle(QStringLiteral("ぽとらん条件"));
    // Qt deletes the window through the event loop after an accepted close, not inside close().
    // That is why commit() and cancel() can still call showMainWindow() after close(). A pointer
    // to the editor must not be kept beyond that.
    setAttribute(Qt::WA_DeleteOnClose);

    // Sizes are in twips, 1/1440 inch: 12000 by 9000 is 800 by 600 pixels at 96 dpi.
    double heightTwips = 9000;
    if (SystemVersionName() == QLatin1String("Windows XP"))
        heightTwips += ctx_.state.XpExtraHeight;
    SetOuterSize(*this, Twips::Size(12000, heightTwips));

    plan_ = new QWidget(this);
    plan_->setObjectName(QStringLiteral("COND.Plan"));
    plan_->setAutoFillBackground(true);
    QPalette pal = plan_->palette();
    pal.setColor(QPalette::Window, Colour(PlanBackground));
    plan_->setPalette(pal);
    // Without tracking, mouse moves arrive just while a button is held, and the hint in
    // eventFilter would not appear on a plain hover.
    plan_->setMouseTracking(true);
    plan_->installEventFilter(this);
    setCentralWidget(plan_);

    // The plan comes last: buildPlan ends by raising the toolbar above the seats, so toolbar_ must
    // exist by then.
    buildMenus();
    buildToolbar();
    buildStatusBar();
    buildPlan();

    list_ = new RegistrantList(ctx_, this, this);
}

ConditionsEditor::~ConditionsEditor()
{
    // The list calls back into the editor; it goes first.
    delete list_.data();
}

RegistrantList *ConditionsEditor::registrantList() const { return list_.data(); }

void ConditionsEditor::buildMenus()
{
    QMenuBar *bar = menuBar();
    bar->setObjectName(QStringLiteral("COND.MenuBar"));

    // Adds one menu entry. The object name is the entry's fixed handle, separate from its caption,
    // and an empty key sequence leaves the entry without a shortcut. With the editor as context
    // object, the connection ends when the editor is destroyed.
    auto add = [this](QMenu *menu, const QString &name, const QString &text, const QKeySequence &key, auto slot) {
        QAction *a = menu->addAction(text);
        a->setObjectName(name);
        if (!key.isEmpty())
            a->setShortcut(key);
        connect(a, &QAction::triggered, this, slot);
        return a;
    };

    QMenu *file = bar->addMenu(QStringLiteral("ﾌｧｲﾙ(&F)"));
    file->setObjectName(QStringLiteral("mnuFile"));
    add(file, QStringLiteral("mnuSet"), QStringLiteral("条件設定(&S)"), QKeySequence(Qt::CTRL | Qt::Key_S),
        [this] { commit(); });
    add(file, QStringLiteral("mnuCancel"), QStringLiteral("取消(&X)"), QKeySequence(), [this] { cancel(); });

    QMenu *edit = bar->addMenu(QStringLiteral("編集(&E)"));
    edit->setObjectName(QStringLiteral("mnuEdit"));
    QMenu *rows = edit->addMenu(QStringLiteral("空行の設定(&G)"));
    rows->setObjectName(QStringLiteral("mnuEmptyRow"));
    const char *const rowCaptions[] = {"No. １～ ８ (&1)", "No. ９～16 (&2)", "No.17～24 (&3)", "No.25～32 (&4)",
                                       "No.33～40 (&5)",   "No.41～48 (&6)",  "No.49～56 (&7)"};
    // n is captured by value, so each entry keeps its own row. It counts from 0 while the captions
    // count from 1; emptyRow adds the 1.
    for (int n = 0; n < 7; ++n)
        add(rows, QStringLiteral("mnuEmptyRow(%1)").arg(n), QString::fromUtf8(rowCaptions[n]), QKeySequence(),
            [this, n] { emptyRow(n); });
    QMenu *columns = edit->addMenu(QStringLiteral("空列の設定(&R)"));
    columns->setObjectName(QStringLiteral("mnuEmptyColumn"));
    // A column is named by its first and last seat: n = 0 gives "No. 1～49 (&1)", n = 7 gives "No.
    // 8～56 (&8)". The marker %1 stands twice in the text and the first arg fills both places.
    for (int n = 0; n < 8; ++n)
        add(columns, QStringLiteral("mnuEmptyColumn(%1)").arg(n),
            QStringLiteral("No. %1～%2 (&%1)").arg(n + 1).arg(n + 49), QKeySequence(), [this, n] { emptyColumn(n); });
    edit->addSeparator();
    add(edit, QStringLiteral("mnuDelete"), QStringLiteral("当該設定条件の削除(&D)..."),
        QKeySequence(Qt::CTRL | Qt::Key_D), [this] { deleteSeat(); });
    add(edit, QStringLiteral("mnuInit"), QStringLiteral("設定条件の初期化(&I)..."), QKeySequence(Qt::CTRL | Qt::Key_I),
        [this] { clearAll(); });
    edit->addSeparator();
    add(edit, QStringLiteral("mnuRules"), QStringLiteral("席替えルール(&U)..."), QKeySequence(Qt::CTRL | Qt::Key_U),
        [this] { ShowRulesWindow(ctx_, this); });

    QMenu *help = bar->addMenu(QStringLiteral("ﾍﾙﾌﾟ(&H)"));
    help->setObjectName(QStringLiteral("mnuHelp"));
    add(help, QStringLiteral("mnuHelpSearch"), QStringLiteral("ﾄﾋﾟｯｸの検索(&H)"), QKeySequence(Qt::Key_F1), [this] {
        if (ctx_.help)
            ctx_.help->ShowHelpIndex(this);
    });
    add(help, QStringLiteral("mnuHelpContext"), QStringLiteral("当該ﾍﾙﾌﾟ(&C)"), QKeySequence(), [this] {
        if (ctx_.help)
            ctx_.help->ShowHelpTopic(this, 10040);
    });
    help->addSeparator();
    add(help, QStringLiteral("mnuAbout"), QStringLiteral("ﾊﾞｰｼﾞｮﾝ情報(&A)..."), QKeySequence(),
        [this] { ShowAboutBox(ctx_, this); });
}

void ConditionsEditor::buildToolbar()
{
    // The buttons run the same methods as the menu entries, so both ways ask the same questions
    // and make the same checks. Numbers 1, 4, 7 and 10 have no button in this table.
    const ToolbarTable table{.first = 1,
                             .last = 11,
                             .buttons = {
                                 {2, "conditions", " 条件設定 ", "条件設定", [this] { commit(); }},
                                 {3, "quit", " 取消 ", "取消", [this] { cancel(); }},
                                 {5, "delete", " 当該設定条件の削除 ", "当該設定条件の削除", [this] { deleteSeat(); }},
                                 {6, "new", " 設定条件の初期化 ", "設定条件の初期化", [this] { clearAll(); }},
                                 {8, "about", " ﾊﾞｰｼﾞｮﾝ情報 ", "バージョン情報", [this] { ShowAboutBox(ctx_, this); }},
                                 {9, "help", " 当該ﾍﾙﾌﾟ ", "当該ヘルプ",
                                  [this] {
                                      if (ctx_.help)
                                          ctx_.help->ShowHelpTopic(this, 10040);
                                  }},
                                 {11, "rules/rules", " 席替えルール ", "席替えルール",
                                  [this] { ShowRulesWindow(ctx_, this); }},
                             }};
    // The toolbar lies over the top of the plan, so the seat coordinates keep
    // counting from the top of the client area.
    toolbar_ = BuildToolbar(plan_, table, this);
    toolbar_.bar->setGeometry(0, 0, width(), Twips::ToPx(Frame::ToolbarTwips));
    // As a child of plan_ the bar would otherwise take over the plan's dark grey, so it gets the
    // application palette and fills its own background.
    toolbar_.bar->setAutoFillBackground(true);
    toolbar_.bar->setPalette(QApplication::palette());
}

void ConditionsEditor::buildStatusBar()
{
    // Panels are counted from 1: showHint writes to panel 1, and the clock gets 4 and 5 for the
    // date and the time.
    status_ = BuildStatusBar(this, {.panels = {{.accessibleName = "ヒント", .stretch = 1},
                                               {.minimumWidth = 20},
                                               {.minimumWidth = 20},
                                               DatePanel(),
                                               TimePanel()}});
    clock_ = new StatusClock(ctx_, status_.panel(4), status_.panel(5), this);
}

void ConditionsEditor::buildPlan()
{
    desk_ = new QLabel(QStringLiteral("教   卓"), plan_);
    desk_->setObjectName(QStringLiteral("Label4"));
    QFont deskFont = desk_->font();
    deskFont.setPointSize(14);
    desk_->setFont(deskFont);
    desk_->setFrameShape(QFrame::Box);
    desk_->setAlignment(Qt::AlignCenter);

    // OptKeta picks one of three font sizes. A number outside 0..2 falls back to entry 0, which
    // keeps the array index in range: 3 or -1 both give NameFontSize[0].
    const int keta = ReadInt(ctx_.state.opt(Key::OptKeta));
    const int size = ctx_.state.NameFontSize[(keta >= 0 && keta <= 2) ? keta : 0];
    QFont nameFont = WindowsFont(QStringLiteral("ＭＳ ゴシック"));
    nameFont.setPointSize(size);
    QFont numberFont = font();
    numberFont.setPointSize(11);

    QWidget *previous = nullptr;
    // k indexes names_, sexes_, empties_, numbers_ and colours_, while seat indexes the state
    // arrays. Control 9, for example, belongs to seat 10 and to CondName[10].
    for (int k = 0; k < SeatPlan::SeatCount; ++k) {
        const int seat = SeatPlan::SeatOfIndex(k);

        auto *box = new QPlainTextEdit(plan_);
        box->setObjectName(QStringLiteral("Text1(%1)").arg(k));
        box->setToolTip(QStringLiteral("座席指定"));
        box->setAccessibleName(QStringLiteral("座席 %1").arg(seat));
        box->setFont(nameFont);
        // Tab leaves the box instead of typing a tab character. The Enter handling in eventFilter
        // relies on this, since it turns Enter into Tab.
        box->setTabChangesFocus(true);
        box->setLineWrapMode(QPlainTextEdit::WidgetWidth);
        box->setWordWrapMode(QTextOption::WrapAnywhere);
        box->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        box->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        box->document()->setDocumentMargin(1);
        // Both filters are needed: focus and key events reach the box itself, while mouse events
        // such as the double click go to its viewport.
        box->installEventFilter(this);
        box->viewport()->installEventFilter(this);
        connect(box, &QPlainTextEdit::textChanged, this, [this, k] { nameTextChanged(k); });
        names_[k] = box;

        auto *mf = new QCheckBox(plan_);
        mf->setObjectName(QStringLiteral("Check3(%1)").arg(k));
        mf->setToolTip(QStringLiteral(" M/F "));
        mf->setAccessibleName(QStringLiteral("座席 %1 女").arg(seat));
        // A tick on a box without a name leaves the colour alone, so the pattern colour or the
        // grey stays until a name is there.
        connect(mf, &QCheckBox::stateChanged, this, [this, k] {
            if (!names_[k]->toPlainText().isEmpty())
                colourByTick(k);
        });
        sexes_[k] = mf;

        auto *empty = new QCheckBox(plan_);
        empty->setObjectName(QStringLiteral("Check2(%1)").arg(k));
        empty->setToolTip(QStringLiteral(" 空き座席の指定 ON/OFF "));
        empty->setAccessibleName(QStringLiteral("座席 %1 空き").arg(seat));
        empties_[k] = empty;

        auto *number = new QLabel(QString::number(seat), plan_);
        number->setObjectName(QStringLiteral("Label1(%1)").arg(k));
        number->setAlignment(Qt::AlignCenter);
        number->setFont(numberFont);
        number->setAttribute(Qt::WA_TranslucentBackground);
        number->setAutoFillBackground(false);
        number->setAccessibleName(QString()); // the seat box already says the number
        // The label covers a piece of the plan, so it needs the filter for a double click on the
        // number to count as one on the plan.
        number->installEventFilter(this);
        numbers_[k] = number;

        setBoxColours(k, {SeatPlan::NoSexText, SeatPlan::NoSexBack});

        // Tab and Enter go seat by seat: the name, its M/F tick, its empty tick.
        if (previous)
            setTabOrder(previous, box);
        setTabOrder(box, mf);
        setTabOrder(mf, empty);
        previous = empty;
    }
    LayoutSeatGrid();
    // Widgets created later lie above their older siblings, so the seats would cover the bar
    // without this.
    toolbar_.bar->raise();
}

// Places the desk and the four controls of each seat for the orientation in OptView. It moves
// existing widgets and creates none, so it can run again after the option changes.
void ConditionsEditor::LayoutSeatGrid()
{
    const bool deskAtBottom = SeatPlan::DeskAtBottom(ctx_.state.opt(Key::OptView));
    const QRect desk = SeatPlan::DeskLabelRect(deskAtBottom);
    desk_->setGeometry(Twips::Rect(desk.x(), desk.y(), desk.width(), desk.height()));
    for (int k = 0; k < SeatPlan::SeatCount; ++k) {
        const QRect r = SeatPlan::SeatBoxRect(SeatPlan::SeatOfIndex(k), deskAtBottom);
        const int x = r.x();
        const int t = r.y();
        names_[k]->setGeometry(Twips::Rect(x, t, r.width(), r.height()));
        // The empty tick sits inside the box: 1050 + 190 = 1240 of 1285 twips across and 450 + 190
        // = 640 of 675 down, the bottom right corner. The M/F tick and the number lie above the
        // box, at negative offsets from its top.
        empties_[k]->setGeometry(Twips::Rect(x + 1050, t + 450, 190, 190));
        sexes_[k]->setGeometry(Twips::Rect(x, t - 210, 190, 190));
        numbers_[k]->setGeometry(Twips::Rect(x + 395, t - 240, 615, 195));
        // The tick in the box's corner stays clickable above the box.
        empties_[k]->raise();
    }
}

bool ConditionsEditor::patternOn() const { return SeatPlan::PatternOn(ctx_.state.opt(Key::OptClm1)); }

// Gives the colours of the sex the pattern assigns to the seat, whatever its tick says. It does
// not ask whether the pattern is on; callers check patternOn() first.
SeatPlan::SexColours ConditionsEditor::patternColours(int k) const
{
    const qint16 sex = SeatPlan::PatternSex(SeatPlan::SeatOfIndex(k), ctx_.state.opt(Key::OptClm2),
                                            ctx_.state.opt(Key::OptClm22));
    return SeatPlan::ColoursOfSex(sex, ctx_.state.options);
}

// colours_ remembers the unconverted values, so that later code can change the background and keep
// the text colour. Setting the palette directly would leave that record behind what the box shows.
void ConditionsEditor::setBoxColours(int k, SeatPlan::SexColours c)
{
    colours_[k] = c;
    QPalette pal = names_[k]->palette();
    pal.setColor(QPalette::Text, Colour(c.text));
    pal.setColor(QPalette::Base, Colour(c.back));
    names_[k]->setPalette(pal);
}

// Shows the ticked sex in place of the pattern's colour. Unticked counts as male, so callers first
// make sure that the box holds a name.
void ConditionsEditor::colourByTick(int k)
{
    const qint16 sex = sexes_[k]->isChecked() ? Sex::Female : Sex::Male;
    setBoxColours(k, SeatPlan::ColoursOfSex(sex, ctx_.state.options));
}

// Reacts just when the box has become empty; while a name is being typed the colour stays. With
// the pattern on, the seat goes back to its pattern colour and keeps its tick. With it off, the
// background turns grey and the tick is removed.
void ConditionsEditor::nameTextChanged(int k)
{
    if (!names_[k]->toPlainText().isEmpty())
        return;
    if (patternOn()) {
        setBoxColours(k, patternColours(k));
    } else {
        setBoxColours(k, {colours_[k].text, SeatPlan::NoSexBack});
        // The text is already empty here, so the stateChanged handler does not colour the box as
        // male and undo the grey just set.
        sexes_[k]->setChecked(false);
    }
}

void ConditionsEditor::open()
{
    // Conditions may be set now, and the run works with or without a commit.
    if (ctx_.main) {
        ctx_.main->setCommandEnabled(MainCommand::Conditions, true);
        ctx_.main->setCommandEnabled(MainCommand::Run, true);
        ctx_.main->setStatusText(QStringLiteral("ﾌｧｲﾙ(F) から「ぽとらん 実行(G)」を選択して下さい"));
    }

    // The letter 'C' is also the one under which commit(), cancel() and closeEvent() store the
    // place; the two sides must agree or the window no longer opens where it was left.
    PlaceWindow(ctx_, *this, 'C');

    const bool pattern = patternOn();
    // The pattern colours go in before the conditions, so that the colour of a named seat replaces
    // them and not the other way round.
    for (int k = 0; k < SeatPlan::SeatCount; ++k) {
        if (pattern)
            setBoxColours(k, patternColours(k));
    }

    for (int k = 0; k < SeatPlan::SeatCount; ++k) {
        const int s = SeatPlan::SeatOfIndex(k);
        const QString &cond = ctx_.state.CondName[s];
        if (KindOfCondition(cond) == CondKind::Empty) {
            // The marker stays in CondName while the box shows it, so that a
            // run or a close without a commit still keeps the seat empty.
            empties_[k]->setChecked(true);
            continue;
        }
        // The name must be in before the tick is set: the stateChanged handler colours just boxes
        // that hold text.
        names_[k]->setPlainText(cond);
        if (ctx_.state.CondSex[s] == Sex::Female) {
            sexes_[k]->setChecked(true);
        } else if (ctx_.state.CondSex[s] == Sex::Male && !cond.isEmpty()) {
            // The box is new and unticked, so this changes nothing and sends no signal. The
            // background is therefore set by hand on the next line, and stays until colourByTick
            // next runs, for example when the focus leaves the box.
            sexes_[k]->setChecked(false);
            setBoxColours(k, {colours_[k].text, NamedMaleBack});
        }
    }
    // Until a name box takes the focus, the delete command acts on control 0, which is seat 1.
    T_Index = 0;

    clock_->start();

    show();
    list_->open();
    list_->show();
}

void ConditionsEditor::refreshClock() { clock_->refresh(); }

void ConditionsEditor::showHint(const QString &text) { SetShownText(status_.panel(1), text); }

// Finds the name box under a screen position and returns its control index, or -1 when there is
// none or the editor is hidden. The position is worked out at each call, so a moved window needs
// no extra care. The empty tick lies within the box's rectangle and counts as part of it; the
// number and the M/F tick lie above and do not.
int ConditionsEditor::nameBoxAt(const QPoint &global) const
{
    if (!isVisible())
        return -1;
    for (int k = 0; k < SeatPlan::SeatCount; ++k) {
        const QRect r(names_[k]->mapToGlobal(QPoint(0, 0)), names_[k]->size());
        if (r.contains(global))
            return k;
    }
    return -1;
}

// Puts a member on seat k, replacing the name there. CondName stays unchanged until the commit.
// The empty tick is not touched, and CommitConditions refuses a seat that has both a name and that
// tick.
void ConditionsEditor::dropMember(int k, const QString &name, qint16 sex)
{
    names_[k]->setPlainText(name);
    // A member without a sex code cannot be shown as a tick; the box stays unticked.
    sexes_[k]->setChecked(sex == Sex::Female);
    // Needed although the tick has its own handler: when the tick does not change, as for a male
    // dropped on an unticked seat, no signal comes and the old colour would stay.
    colourByTick(k);
}

void ConditionsEditor::showMainWindow()
{
    if (ctx_.main) {
        if (QWidget *w = ctx_.main->widget()) {
            w->show();
            w->raise();
            w->activateWindow();
        }
    }
}

// Reads the boxes, has CommitConditions judge them, stores the result and shows its messages. The
// editor closes on success and stays open otherwise, with the boxes as the user left them.
void ConditionsEditor::commit()
{
    // The positions are kept for the next start whether or not the commit succeeds.
    StoreWindowPlace(ctx_, *this, 'C', false);
    if (list_)
        list_->storePosition();

    CommitInput in;
    // Brings in the roster, the pattern options and the conditions so far. The last matter because
    // seats the checks do not reach keep their old values.
    FillCommitInput(in, ctx_.state);
    for (int k = 0; k < SeatPlan::SeatCount; ++k) {
        const int s = SeatPlan::SeatOfIndex(k);
        // The text is compared with the roster exactly, so a stray space is enough to make a name
        // unknown.
        in.boxName[s] = names_[k]->toPlainText();
        in.boxMF[s] = sexes_[k]->isChecked() ? 1 : 0;
        // Taking the tick off is how a marked seat becomes free: the commit first sets CondName of
        // a nameless seat to "" and then writes the marker again just where the tick is on.
        in.boxEmpty[s] = empties_[k]->isChecked() ? 1 : 0;
    }
    const CommitResult r = CommitConditions(in);
    // Stored before success is looked at, so a failed commit can change the state too. If the name
    // on seat 5 is unknown, seats 1 to 4 carry their new values and the later seats the old ones,
    // apart from empty markers written afterwards.
    ctx_.state.CondName = r.condName;
    ctx_.state.CondSex = r.condSex;
    for (const CommitMessage &m : r.messages)
        ctx_.dialogs.message(this, m.text, m.title, m.icon, MsgButtons::Ok);
    if (!r.success)
        return;
    close();
    showMainWindow();
}

// Discards the conditions; it does not bring back those the editor opened with. Closing by the
// close box differs, as it leaves CondName and CondSex alone. Answering the question with anything
// but OK keeps the editor open with nothing discarded, though the positions are already stored.
void ConditionsEditor::cancel()
{
    StoreWindowPlace(ctx_, *this, 'C', false);
    if (list_)
        list_->storePosition();

    bool anything = false;
    // A name or an empty tick counts as something to lose; an M/F tick alone does not and brings
    // up no question.
    for (int k = 0; k < SeatPlan::SeatCount && !anything; ++k)
        anything = !names_[k]->toPlainText().isEmpty() || empties_[k]->isChecked();
    if (anything) {
        if (ctx_.dialogs.message(this, QStringLiteral("設定中の条件があります。　それらを破棄しますか？　"),
                                 QStringLiteral("条件破棄確認"), MsgIcon::Question, MsgButtons::OkCancel)
            != MsgResult::Ok)
            return;
        clearSeatBoxes();
        AppState::Clear(ctx_.state.CondName);
        AppState::Clear(ctx_.state.CondSex);
    } else {
        // The boxes may have been emptied by hand since the last commit, so CondName can still
        // hold entries although the plan shows none.
        AppState::Clear(ctx_.state.CondName);
    }
    close();
    showMainWindow();
}

void ConditionsEditor::clearSeatBox(int k)
{
    // The name goes first: the M/F handler then finds an empty box and leaves its colour alone.
    names_[k]->clear();
    sexes_[k]->setChecked(false);
    empties_[k]->setChecked(false);
}

void ConditionsEditor::clearSeatBoxes()
{
    for (int k = 0; k < SeatPlan::SeatCount; ++k)
        clearSeatBox(k);
}

// Frees the seat whose name box last had the focus. The menu, the toolbar and the tick boxes do
// not change T_Index, so using them keeps the target. The state is changed at once, without a
// commit.
void ConditionsEditor::deleteSeat()
{
    if (ctx_.dialogs.message(this, QStringLiteral("指定された座席の条件設定を削除しますか？　"),
                             QStringLiteral("削除確認"), MsgIcon::Question, MsgButtons::OkCancel)
        != MsgResult::Ok)
        return;
    // The bounds keep the index within 0..55. With T_Index 9 this clears the controls of seat 10
    // and then CondName[10] and CondSex[10].
    const int k = qBound(0, T_Index, SeatPlan::SeatCount - 1);
    clearSeatBox(k);
    ctx_.state.CondName[k + 1] = QString();
    ctx_.state.CondSex[k + 1] = Sex::None;
}

// Empties both the plan and the stored conditions after one question. The editor stays open, and
// no commit is needed for the clearing to take effect.
void ConditionsEditor::clearAll()
{
    if (ctx_.dialogs.message(this, QStringLiteral("条件設定を初期化しますか？　"), QStringLiteral("初期化確認"),
                             MsgIcon::Question, MsgButtons::OkCancel)
        != MsgResult::Ok)
        return;
    clearSeatBoxes();
    AppState::Clear(ctx_.state.CondName);
    AppState::Clear(ctx_.state.CondSex);
}

// Takes the row counted from 0: n = 2 is row 3, seats 17 to 24, controls 16 to 23. It sets ticks
// and never removes them, and names in the row stay, so a named seat there makes the next commit
// fail.
void ConditionsEditor::emptyRow(int n)
{
    for (int position = 1; position <= SeatPlan::SeatsPerRow; ++position)
        empties_[SeatPlan::ControlIndex(SeatPlan::SeatAt(n + 1, position))]->setChecked(true);
}

// Takes the position counted from 0: n = 0 ticks seats 1, 9, 17, 25, 33, 41 and 49, one in each
// row. Names are left in place as in emptyRow.
void ConditionsEditor::emptyColumn(int n)
{
    for (int row = 1; row <= SeatPlan::RowCount; ++row)
        empties_[SeatPlan::ControlIndex(SeatPlan::SeatAt(row, n + 1))]->setChecked(true);
}

// Closes without a commit: the stored conditions stay as they are and edits made just in the boxes
// are lost.
void ConditionsEditor::doubleClickClose()
{
    if (ctx_.state.opt(Key::OptDEnd(2)) != QLatin1String("1"))
        return;
    close();
}

// Common end of all ways to close. It stops the clock and stores both window places before the
// list goes.
void ConditionsEditor::closeEvent(QCloseEvent *event)
{
    if (!closing_) {
        // Set before the list is closed, so that a further close event arriving meanwhile does not
        // run these steps a second time.
        closing_ = true;
        clock_->stop();
        StoreWindowPlace(ctx_, *this, 'C', true);
        if (list_) {
            list_->storePosition();
            list_->closeWithEditor();
        }
    }
    event->accept();
}

// Handles double clicks anywhere on the plan, the hint on hover, and focus and keys of the name
// boxes. Returning true swallows an event; false lets the widget handle it as usual.
bool ConditionsEditor::eventFilter(QObject *watched, QEvent *event)
{
    const QEvent::Type type = event->type();
    if (type == QEvent::MouseButtonDblClick) {
        bool closes = watched == plan_ || watched == toolbar_.bar;
        for (int k = 0; k < SeatPlan::SeatCount && !closes; ++k)
            closes = watched == names_[k]->viewport() || watched == numbers_[k];
        if (!closes && toolbar_.bar->isAncestorOf(qobject_cast<QWidget *>(watched)))
            closes = true;
        if (closes && ctx_.state.opt(Key::OptDEnd(2)) == QLatin1String("1")) {
            doubleClickClose();
            return true;
        }
        return false; // a double click in a name box still selects as usual
    }
    if (watched == plan_ && type == QEvent::MouseMove) {
        showHint(Hint());
        return false;
    }
    for (int k = 0; k < SeatPlan::SeatCount; ++k) {
        if (watched != names_[k])
            continue;
        if (type == QEvent::FocusIn) {
            // Remembers the target for deleteSeat, which runs when the focus may already be
            // elsewhere.
            T_Index = k;
        } else if (type == QEvent::FocusOut) {
            // A typed name sends no tick signal, so its box takes the colour of the ticked sex
            // when the user leaves it.
            if (!names_[k]->toPlainText().isEmpty())
                colourByTick(k);
        } else if (type == QEvent::KeyPress) {
            auto *key = static_cast<QKeyEvent *>(event);
            if (key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter) {
                // Enter moves on as Tab does; names never hold a line break.
                QKeyEvent tab(QEvent::KeyPress, Qt::Key_Tab, Qt::NoModifier);
                // sendEvent delivers before it returns, so an event on the stack is enough. It
                // passes through this filter again, is not Enter and so reaches the box, which
                // moves the focus. Returning true then keeps the original Enter from adding a line
                // break.
                QApplication::sendEvent(names_[k], &tab);
                return true;
            }
        }
        return false;
    }
    return QMainWindow::eventFilter(watched, event);
}
