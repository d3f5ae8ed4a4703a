/*
 * Builds and runs the window in which a roster's names and M/F ticks are typed, pasted, dragged
 * and deleted. The constructor creates the menus, toolbar, status bar and entry widgets before it
 * loads the roster from the application state. From then on the text boxes and ticks hold the
 * working copy, which entries() hands out for saving and for pasting class lists. One event filter
 * watches the widgets and turns raw mouse, key and focus events into drags, pastes, hints and
 * recolouring. The last name box to take the focus is remembered as the current entry, and the
 * edit commands act on it. Closing stores the window's place and clears the roster path.
 */
#include "roster/ui/RosterEditor.h"

#include "about/ui/AboutCommands.h"
#include "plan/Sex.h"
#include "platform/Fonts.h"
#include "platform/OsVersion.h"
#include "platform/Services.h"
#include "platform/Twips.h"
#include "platform/ui/DragCursor.h"
#include "platform/ui/FrameBars.h"
#include "platform/ui/SpokenText.h"
#include "roster/RosterPaste.h"
#include "seating/ui/ConditionsCommands.h"
#include "settings/ColourSetting.h"
#include "settings/KeyTable.h"
#include "settings/NumberReading.h"
#include "state/AppContext.h"
#include "state/MainOps.h"
#include "state/ui/WindowFrame.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QCloseEvent>
#include <QContextMenuEvent>
#include <QFile>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QMouseEvent>
#include <QSignalBlocker>
#include <QToolBar>
#include <algorithm>
#include <memory>

namespace {

// Lengths here are in twips. They turn into pixels through Twips::Size for the window and FormRect
// for the widgets.
constexpr double WidthTwips = 12000;
constexpr double HeightTwips = 9000;
constexpr double RowTwips = 360;
constexpr double FirstRowTop = 1005;
constexpr double HeaderTop = 540;
constexpr double HeaderHeight = 345;

// The three columns: entries 0-18, 19-37, 38-55.
constexpr int ColumnStart[3] = {0, 19, 38};
// The cells of a column join without a gap: in the first, the label ends at 390 + 435 = 825, where
// the name box starts. Changing one width means moving the left edges to its right.
constexpr double LabelLeft[3] = {390, 4245, 8100};
constexpr double TextLeft[3] = {825, 4680, 8535};
constexpr double CheckLeft[3] = {3420, 7275, 11130};
constexpr double LabelWidth = 435;
constexpr double TextWidth = 2385;
constexpr double CheckWidth = 200;
constexpr double CheckHeight = 255;

const QColor FormGrey(0x80, 0x80, 0x80);
const QColor HeaderGrey(0xE0, 0xE0, 0xE0);
const QColor EmptyGrey(0xC0, 0xC0, 0xC0);
const QColor FocusText(0xFF, 0xFF, 0x00); // &H0000FFFF&
const QColor FocusBack(0x40, 0x40, 0x40); // &H00404040&

// Must agree with ColumnStart: entry 18 is the last of column 0, 19 the first of column 1, 38 the
// first of column 2.
int ColumnOf(int e) { return e < 19 ? 0 : (e < 38 ? 1 : 2); }

// Controls are placed by their position in the window's client area, which
// in this window starts below the toolbar.
QRect FormRect(double left, double top, double width, double height)
{
    // Moves the rectangle up by the toolbar's height, because the positions count from above the
    // toolbar while the form's own origin lies below it.
    return Twips::Rect(left, top, width, height).translated(0, -Twips::ToPx(Frame::ToolbarTwips));
}

// Setting n is 0 for the text and 1 for the background of an unticked entry, 2 and 3 for the same
// pair of a ticked one.
QColor OptionColour(const AppState &s, int n, const QPalette &pal)
{
    return Colours::FromSetting(NameColourSetting(s.options, n), pal);
}

} // namespace

// The row restarts at 0 in each column. Entry 37 is row 37 - 19 = 18 of the middle column, so its
// top is 1005 + 360 * 18 = 7485; entry 38 is back at 1005.
double RosterEditor::EntryTop(int e) { return FirstRowTop + RowTwips * (e - ColumnStart[ColumnOf(e)]); }
double RosterEditor::ColumnLeft(int column) { return LabelLeft[column]; }

RosterEditor::RosterEditor(AppContext &ctx, QWidget *parent)
    : QMainWindow(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint
                              | Qt::MSWindowsFixedSizeDialogHint),
      ctx_(ctx)
{
    setObjectName(QStringLiteral("TOUROKU"));
    setWindowTitle(QStringLiteral("新規作成・修正"));
    // Closing hides the window without deleting the object, so code that still runs after
    // closeEditor(), such as handOver(), works on a live editor.
    setAttribute(Qt::WA_DeleteOnClose, false);
    saveChooser_.title = QStringLiteral("名前を付けて名簿の保存");

    // The additional height from the state applies when the system name is exactly "Windows XP";
    // elsewhere it is 0.
    const double extra = SystemVersionName() == QLatin1String("Windows XP") ? ctx.state.XpExtraHeight : 0;
    SetOuterSize(*this, Twips::Size(WidthTwips, HeightTwips + extra));

    QPalette pal = palette();
    pal.setColor(QPalette::Window, FormGrey);
    setPalette(pal);

    form_ = new QWidget(this);
    form_->setObjectName(QStringLiteral("TOUROKU.Form"));
    form_->setAutoFillBackground(true);
    form_->setPalette(pal);
    // Without tracking, moves with no button down would not arrive, and the hint of the last name
    // would stay while the pointer is over the bare form.
    form_->setMouseTracking(true);
    form_->installEventFilter(this);
    setCentralWidget(form_);

    // The order matters: loadRoster() disables saveAction_ and saveButton_ and fills the entry
    // widgets, so the menus, toolbar and entries must exist by then, and clock_ is created with
    // the status bar.
    buildMenus();
    buildToolbar();
    buildStatusBar();
    buildEntries();
    loadRoster();
    PlaceWindow(ctx_, *this, 'T');
    clock_->start();
}

// The override cursor belongs to the whole application, so an editor destroyed in the middle of a
// drag has to take its own off again.
RosterEditor::~RosterEditor()
{
    if (cursorOverridden_)
        QApplication::restoreOverrideCursor();
}

void RosterEditor::buildMenus()
{
    // Adds one menu item and connects it to the given slot. An empty key sequence leaves the item
    // without a shortcut.
    auto add = [this](QMenu *menu, const char *name, const QString &caption, const QKeySequence &keys, auto slot) {
        QAction *a = menu->addAction(caption);
        a->setObjectName(QString::fromLatin1(name));
        if (!keys.isEmpty())
            a->setShortcut(keys);
        connect(a, &QAction::triggered, this, slot);
        return a;
    };
    QMenu *file = menuBar()->addMenu(QStringLiteral("ﾌｧｲﾙ(&F)"));
    file->setObjectName(QStringLiteral("mnuFile"));
    saveAction_ = add(file, "mnuFileSave", QStringLiteral("名簿の上書き保存(&S)"), QKeySequence(Qt::CTRL | Qt::Key_S),
                      [this] { saveOverwrite(); });
    add(file, "mnuFileSaveAs", QStringLiteral("名前を付けて名簿の保存(&N)..."), QKeySequence(Qt::CTRL | Qt::Key_N),
        [this] { saveAs(); });
    file->addSeparator()->setObjectName(QStringLiteral("mnuFileBar"));
    add(file, "mnuFileEnd", QStringLiteral("取消・了解(&X)"), QKeySequence(), [this] { closeCommand(); });

    QMenu *edit = menuBar()->addMenu(QStringLiteral("編集(&E)"));
    edit->setObjectName(QStringLiteral("mnuEdit"));
    add(edit, "mnuEditCut", QStringLiteral("切り取り(&T)"), QKeySequence(Qt::CTRL | Qt::Key_X),
        [this] { cutEntry(); });
    add(edit, "mnuEditCopy", QStringLiteral("ｺﾋﾟｰ(&C)"), QKeySequence(Qt::CTRL | Qt::Key_C), [this] { copyEntry(); });
    add(edit, "mnuEditPaste", QStringLiteral("貼り付け(&P)"), QKeySequence(Qt::CTRL | Qt::Key_V),
        [this] { pasteEntry(); });
    edit->addSeparator()->setObjectName(QStringLiteral("mnuEditBar"));
    add(edit, "mnuEditDelete", QStringLiteral("削除(&D)..."), QKeySequence(Qt::CTRL | Qt::Key_D),
        [this] { deleteEntry(); });

    QMenu *help = menuBar()->addMenu(QStringLiteral("ﾍﾙﾌﾟ(&H)"));
    help->setObjectName(QStringLiteral("mnuHelp"));
    add(help, "mnuHelpSearch", QStringLiteral("ﾄﾋﾟｯｸの検索(&H)"), QKeySequence(Qt::Key_F1), [this] {
        // The help service may be absent; the command then does nothing.
        if (ctx_.help)
            ctx_.help->ShowHelpIndex(this);
    });
    add(help, "mnuHelpContext", QStringLiteral("当該ﾍﾙﾌﾟ(&C)"), QKeySequence(), [this] {
        if (ctx_.help)
            ctx_.help->ShowHelpTopic(this, 10022);
    });
    help->addSeparator()->setObjectName(QStringLiteral("mnuHelpBar"));
    add(help, "mnuHelpVersion", QStringLiteral("ﾊﾞｰｼﾞｮﾝ情報(&A)..."), QKeySequence(),
        [this] { ShowAboutBox(ctx_, this); });
}

void RosterEditor::buildToolbar()
{
    // The same member functions serve the menu items and the buttons, so a command behaves alike
    // from both. The first number of a row is the one Toolbar::at() takes.
    const ToolbarTable table{
        .first = 1,
        .last = 12,
        .buttons = {
            {2, "roster/save", " 名簿の上書き保存 ", "名簿の上書き保存", [this] { saveOverwrite(); }},
            {3, "roster/close", " 取消・了解 ", "取消・了解", [this] { closeCommand(); }},
            {5, "roster/cut", " 切り取り ", "切り取り", [this] { cutEntry(); }},
            {6, "roster/copy", " ｺﾋﾟｰ ", "コピー", [this] { copyEntry(); }},
            {7, "roster/paste", " 貼り付け ", "貼り付け", [this] { pasteEntry(); }},
            {9, "roster/delete", " 削除 ", "削除", [this] { deleteEntry(); }},
            {11, "roster/about", " ﾊﾞｰｼﾞｮﾝ情報 ", "バージョン情報", [this] { ShowAboutBox(ctx_, this); }},
            {12, "roster/help", " 当該ﾍﾙﾌﾟ ", "当該ヘルプ",
             [this] {
                 if (ctx_.help)
                     ctx_.help->ShowHelpTopic(this, 10022);
             }},
        }};
    // A double-click on the toolbar counts as one on the window.
    toolbar_ = BuildToolbar(this, table, this);
    // Kept so that loadRoster() can disable the button together with the menu item of the same
    // command.
    saveButton_ = toolbar_.at(2);
}

void RosterEditor::buildStatusBar()
{
    status_ = BuildStatusBar(this, {.panels = {{.accessibleName = "ヒント", .stretch = 1},
                                               {"大文字／小文字", " 大文字／小文字 ", 50, true},
                                               {"上書／挿入", " 上書／挿入 ", 50, true},
                                               DatePanel(),
                                               TimePanel()}});
    // Panels count from 1, so 4 and 5 are the date and time panels listed above. Inserting a panel
    // before them means changing these numbers as well.
    clock_ = new StatusClock(ctx_, status_.panel(4), status_.panel(5), this);
    // Line edits always insert, and Qt has no portable way to read the Caps
    // Lock light: the two key panels show their names, Caps greyed.
    SetShownText(status_.panel(2), QStringLiteral("CAPS"));
    status_.panel(2)->setEnabled(false);
    SetShownText(status_.panel(3), QStringLiteral("INS"));
}

void RosterEditor::buildEntries()
{
    const char *headers[3] = {"No", "氏　名", "M/F"};
    for (int c = 0; c < 3; ++c) {
        // The tick's header is wider than the tick and starts 210 twips to its left, exactly where
        // the name box ends: 825 + 2385 = 3210 = 3420 - 210.
        const QRect rects[3] = {FormRect(LabelLeft[c], HeaderTop, LabelWidth, HeaderHeight),
                                FormRect(TextLeft[c], HeaderTop, TextWidth, HeaderHeight),
                                FormRect(CheckLeft[c] - 210, HeaderTop, 600, HeaderHeight)};
        for (int h = 0; h < 3; ++h) {
            auto *l = new QLabel(QString::fromUtf8(headers[h]), form_);
            l->setObjectName(QStringLiteral("Label2(%1)").arg(3 * c + h));
            l->setAlignment(Qt::AlignCenter);
            l->setFrameShape(QFrame::Box);
            l->setAutoFillBackground(true);
            QPalette p = l->palette();
            p.setColor(QPalette::Window, HeaderGrey);
            p.setColor(QPalette::WindowText, Qt::black);
            l->setPalette(p);
            l->setGeometry(rects[h]);
            l->installEventFilter(this);
            // Headers are stored column by column: the name header of the last column is 3 * 2 + 1
            // = 7.
            label2_[3 * c + h] = l;
        }
    }

    QFont nameFont = WindowsFont(QStringLiteral("ＭＳ ゴシック"));
    // The setting is an index into the font sizes. A value outside 0 to 2 falls back to 0, so it
    // never reads past those three.
    int keta = ReadInt(ctx_.state.opt(Key::OptKeta));
    if (keta < 0 || keta > 2)
        keta = 0;
    nameFont.setPointSize(ctx_.state.NameFontSize[keta]);

    for (int e = 0; e < MaxMembers; ++e) {
        const int c = ColumnOf(e);
        const double top = EntryTop(e);

        auto *label = new QLabel(QString::number(e + 1), form_);
        label->setObjectName(QStringLiteral("Label1(%1)").arg(e));
        label->setAlignment(Qt::AlignCenter);
        label->setFrameShape(QFrame::Box);
        label->setAutoFillBackground(true);
        label->setToolTip(QStringLiteral(" No "));
        label->setGeometry(FormRect(LabelLeft[c], top, LabelWidth, RowTwips));
        label->installEventFilter(this);
        label1_[e] = label;

        auto *box = new QLineEdit(form_);
        box->setObjectName(QStringLiteral("Text1(%1)").arg(e));
        box->setFont(nameFont);
        box->setToolTip(QStringLiteral(" 氏名 "));
        box->setAccessibleName(QStringLiteral("氏名 %1").arg(e + 1));
        box->setTextMargins(1, 0, 1, 0);
        box->setGeometry(FormRect(TextLeft[c], top, TextWidth, RowTwips));
        box->setMouseTracking(true);
        box->installEventFilter(this);
        text1_[e] = box;

        auto *tick = new QCheckBox(form_);
        tick->setObjectName(QStringLiteral("Check1(%1)").arg(e));
        tick->setToolTip(QStringLiteral(" M/F "));
        tick->setAccessibleName(QStringLiteral("氏名 %1 女").arg(e + 1));
        // Centres the tick in its row: (360 - 255) / 2 leaves 52.5 twips above it.
        tick->setGeometry(FormRect(CheckLeft[c], top + (RowTwips - CheckHeight) / 2, CheckWidth, CheckHeight));
        tick->installEventFilter(this);
        // The tick of an empty entry changes no colour, since an empty entry stays grey whatever
        // its tick says. Code that sets ticks itself blocks this signal and calls recolour() once
        // afterwards.
        connect(tick, &QCheckBox::toggled, this, [this, e] {
            if (!text1_[e]->text().isEmpty())
                recolour(e);
        });
        check1_[e] = tick;
    }
    // Enter and Tab go through the names in entry order, then the ticks.
    for (int e = 1; e < MaxMembers; ++e)
        setTabOrder(text1_[e - 1], text1_[e]);
    setTabOrder(text1_[MaxMembers - 1], check1_[0]);
    for (int e = 1; e < MaxMembers; ++e)
        setTabOrder(check1_[e - 1], check1_[e]);
}

void RosterEditor::loadRoster()
{
    const AppState &s = ctx_.state;
    // The count is clamped because it drives indexes into arrays of MaxMembers widgets. Members in
    // the state count from 1 and entries from 0, hence the i - 1 below.
    const int count = qBound(0, int(s.MemberCount), MaxMembers);
    for (int i = 1; i <= count; ++i) {
        QSignalBlocker block(check1_[i - 1]);
        text1_[i - 1]->setText(s.MemberName[i]);
        check1_[i - 1]->setChecked(s.MemberSex[i] == Sex::Female);
    }
    // Covers the entries past the member count too, which get the grey of an empty entry.
    for (int e = 0; e < MaxMembers; ++e)
        recolour(e);
    // A member read with a code that names no sex shows unticked in the
    // female colours until its entry is touched.
    for (int i = 1; i <= count; ++i) {
        if (!Sex::IsKnown(s.MemberSex[i]) && !s.MemberName[i].isEmpty()) {
            const QColor fg = OptionColour(s, 2, palette());
            const QColor bg = OptionColour(s, 3, palette());
            // The label paints with Window and WindowText, the box with Base and Text; setting all
            // four roles lets one loop serve both. The next recolour() of the entry replaces these
            // colours.
            for (QWidget *w : {static_cast<QWidget *>(label1_[i - 1]), static_cast<QWidget *>(text1_[i - 1])}) {
                QPalette p = w->palette();
                p.setColor(QPalette::Window, bg);
                p.setColor(QPalette::WindowText, fg);
                p.setColor(QPalette::Base, bg);
                p.setColor(QPalette::Text, fg);
                w->setPalette(p);
            }
        }
    }
    // A roster without a path has no file to overwrite, so that command is off both as menu item,
    // with its shortcut, and as button.
    if (s.RosterPath.isEmpty()) {
        saveAction_->setEnabled(false);
        saveButton_->setEnabled(false);
    }
}

// Colours the label and box of one entry from what the widgets hold now, so callers set the text
// and tick first. Focus comes before content, and a filled entry takes its colours from the tick.
void RosterEditor::recolour(int e)
{
    const AppState &s = ctx_.state;
    QColor fg, bg;
    if (text1_[e]->hasFocus()) {
        fg = FocusText;
        bg = FocusBack;
    } else if (!text1_[e]->text().isEmpty()) {
        const bool female = check1_[e]->isChecked();
        fg = OptionColour(s, female ? 2 : 0, palette());
        bg = OptionColour(s, female ? 3 : 1, palette());
    } else {
        fg = Qt::black;
        bg = EmptyGrey;
    }
    QPalette lp = label1_[e]->palette();
    lp.setColor(QPalette::Window, bg);
    lp.setColor(QPalette::WindowText, fg);
    label1_[e]->setPalette(lp);
    QPalette tp = text1_[e]->palette();
    tp.setColor(QPalette::Base, bg);
    tp.setColor(QPalette::Window, bg);
    tp.setColor(QPalette::Text, fg);
    text1_[e]->setPalette(tp);
}

// A snapshot in entry order, gaps included: an empty box yields an empty name at its own index.
RosterEntries RosterEditor::entries() const
{
    RosterEntries out;
    for (int e = 0; e < MaxMembers; ++e)
        out[e] = {text1_[e]->text(), check1_[e]->isChecked()};
    return out;
}

double RosterEditor::topTwips() const { return Twips::FromPx(y()); }
double RosterEditor::leftTwips() const { return Twips::FromPx(x()); }

// closeEvent() sets closing_ and nothing resets it, so a second request, for example one made
// while the window is closing, has no effect.
void RosterEditor::closeEditor()
{
    if (!closing_)
        close();
}

// Chooses the step after the roster: with the option at "0" the conditions editor opens, with
// another value the main window's run command is enabled, if there is a main window.
void RosterEditor::handOver()
{
    if (ctx_.state.opt(Key::OptArr) != QLatin1String("0")) {
        if (ctx_.main)
            ctx_.main->setCommandEnabled(MainCommand::Run, true);
    } else {
        ShowConditionsEditor(ctx_);
    }
}

// Both save commands pass this editor as the host from which the save reads its data; the flag is
// true for overwriting and false for saving under a new name.
RosterSaveOutcome RosterEditor::saveOverwrite() { return mnuNewFile(ctx_, *this, true); }
RosterSaveOutcome RosterEditor::saveAs() { return mnuNewFile(ctx_, *this, false); }

// Takes one of three ways. If one of the two state flags is 1, the names are compared with the
// state and a save is offered when they differ. Otherwise, a roster without a path asks whether to
// cancel it. In the remaining case the editor closes without a question.
void RosterEditor::closeCommand()
{
    AppState &s = ctx_.state;
    StoreWindowPlace(ctx_, *this, 'T', false);
    if (s.RosterEmpty == 1 || s.RosterFromFile == 1) {
        int filled = 0;
        bool changed = false;
        for (int e = 0; e < MaxMembers; ++e) {
            const QString name = text1_[e]->text();
            if (!name.isEmpty())
                ++filled;
            if (name != s.MemberName[e + 1])
                changed = true;
        }
        if (filled != s.MemberCount)
            changed = true;
        if (changed) {
            const MsgResult r = ctx_.dialogs.message(this,
                                                     QStringLiteral("名簿は変更されています。　保存しますか？　"),
                                                     QStringLiteral("変更確認"), MsgIcon::Question,
                                                     MsgButtons::OkCancel);
            // Cancel here means "do not save", not "stay": control falls through to closeEditor()
            // and handOver(), and the typed changes are dropped.
            if (r == MsgResult::Ok) {
                switch (mnuNewFile(ctx_, *this, false)) {
                case RosterSaveOutcome::Saved: return;
                // What the teacher typed must not be thrown away because it
                // could not be saved: the window stays open with it.
                case RosterSaveOutcome::Duplicate:
                case RosterSaveOutcome::NameRefused:
                case RosterSaveOutcome::WriteFailed: return;
                case RosterSaveOutcome::EmptyKeepEditing:
                case RosterSaveOutcome::EmptyDiscarded:
                case RosterSaveOutcome::NoPath: break;
                }
            }
        }
    } else if (s.RosterPath.isEmpty()) {
        const MsgResult r = ctx_.dialogs.message(this, QStringLiteral("新規名簿を取消してよろしいですか？　"),
                                                 QStringLiteral("新規作成"), MsgIcon::Question, MsgButtons::OkCancel);
        // A cancelled new roster closes without handOver(), as there is nothing to go on with.
        // Answering Cancel keeps the editor open.
        if (r == MsgResult::Ok)
            closeEditor();
        return;
    }
    // Closing comes first, so the window's place is stored and RosterPath is cleared before the
    // next step starts.
    closeEditor();
    handOver();
}

// currentEntry_ keeps its value when the focus moves to a tick, so these commands still act on the
// last name box used. It is 0 until a box has had the focus.
void RosterEditor::cutEntry() { text1_[currentEntry_]->cut(); }
void RosterEditor::copyEntry() { text1_[currentEntry_]->copy(); }
void RosterEditor::pasteEntry() { pasteInto(currentEntry_, QGuiApplication::clipboard()->text()); }

// The common way in for the paste command, the paste key, the box's context menu and the middle
// button, so a class list is recognised from each of them.
void RosterEditor::pasteInto(int e, const QString &text, QClipboard::Mode mode)
{
    if (!IsClassListPaste(text)) {
        // QLineEdit::paste() reads the clipboard itself, so text from the mouse selection has to
        // be inserted directly instead.
        if (mode == QClipboard::Clipboard)
            text1_[e]->paste();
        else
            text1_[e]->insert(text);
        return;
    }
    // A class list: one entry a line from this box on, or nothing at all.
    const ClassListPaste pasted = PasteClassList(entries(), e, text);
    // A refused list has not touched a widget yet: PasteClassList worked on a snapshot, and the
    // boxes are written further down.
    if (!pasted.pasted) {
        ctx_.dialogs.message(this, pasted.message, pasted.title, MsgIcon::Error, MsgButtons::Ok);
        return;
    }
    for (int i = pasted.first; i <= pasted.last; ++i) {
        text1_[i]->setText(pasted.entries[i].name);
        // Blocked so that the tick does not recolour the entry on its own; recolour() below does
        // it once, with text and tick both in place.
        QSignalBlocker block(check1_[i]);
        check1_[i]->setChecked(pasted.entries[i].ticked);
        recolour(i);
    }
    // Taking the focus makes the last filled entry the current one through the FocusIn case of
    // eventFilter().
    text1_[pasted.last]->setFocus(Qt::OtherFocusReason);
}

// Empties the current entry in place after a confirmation. Later entries keep their numbers, so a
// gap remains.
void RosterEditor::deleteEntry()
{
    const MsgResult r = ctx_.dialogs.message(this, QStringLiteral("指定されたメンバーを削除しますか？　"),
                                             QStringLiteral("削除確認"), MsgIcon::Question, MsgButtons::OkCancel);
    if (r != MsgResult::Ok)
        return;
    const int e = currentEntry_;
    text1_[e]->clear();
    {
        QSignalBlocker block(check1_[e]);
        check1_[e]->setChecked(false);
    }
    recolour(e);
}

void RosterEditor::refreshClock() { clock_->refresh(); }

void RosterEditor::setHint(const QString &text) { SetShownText(status_.panel(1), text); }

// The quick way out: unlike closeCommand() it neither offers to save nor hands over.
void RosterEditor::doubleClickClose()
{
    StoreWindowPlace(ctx_, *this, 'T', true);
    closeEditor();
}

// Recognises name boxes alone. Labels, ticks and other widgets give -1, which eventFilter() uses
// to tell them apart.
int RosterEditor::entryOf(QObject *o) const
{
    for (int e = 0; e < MaxMembers; ++e)
        if (text1_[e] == o)
            return e;
    return -1;
}

// Searches by screen position because, while a button is held, mouse events keep going to the box
// that was pressed, not to the one under the pointer.
int RosterEditor::entryAt(const QPoint &globalPos) const
{
    for (int e = 0; e < MaxMembers; ++e) {
        if (text1_[e]->rect().contains(text1_[e]->mapFromGlobal(globalPos)))
            return e;
    }
    return -1;
}

void RosterEditor::endDrag(const QPoint &globalPos)
{
    const int source = dragSource_;
    // The drag state and cursor are cleared before the target is looked at, so a drop that leads
    // nowhere still ends the drag.
    dragSource_ = -1;
    if (cursorOverridden_) {
        QApplication::restoreOverrideCursor();
        cursorOverridden_ = false;
    }
    const int t = entryAt(globalPos);
    // A release outside the boxes or on the source itself is an ordinary click and copies nothing.
    if (t < 0 || t == source)
        return;
    // A drop copies: the target takes the dragged name and the tick of the
    // entry it came from; the source keeps both.
    const bool ticked = check1_[currentEntry_]->isChecked();
    text1_[t]->setText(dragText_);
    {
        QSignalBlocker block(check1_[t]);
        check1_[t]->setChecked(ticked);
    }
    text1_[t]->setFocus(Qt::MouseFocusReason);
    recolour(t);
}

// Handles double-clicks that reach the window itself; those on watched widgets are handled in
// eventFilter() under the same option.
void RosterEditor::mouseDoubleClickEvent(QMouseEvent *event)
{
    if (ctx_.state.opt(Key::OptDEnd(1)) == QLatin1String("1")) {
        doubleClickClose();
        event->accept();
        return;
    }
    QMainWindow::mouseDoubleClickEvent(event);
}

// Returning true keeps an event from its widget; cases that merely observe break instead, and the
// widget still receives the event.
bool RosterEditor::eventFilter(QObject *watched, QEvent *event)
{
    const int e = entryOf(watched);
    switch (event->type()) {
    case QEvent::MouseButtonDblClick: {
        // Ticks are missing from this list, so two quick clicks on one are left to the check box
        // and do not close the window.
        const bool closable = watched == form_ || watched == toolbar_.bar || e >= 0
                              || std::find(label1_.begin(), label1_.end(), watched) != label1_.end()
                              || std::find(label2_.begin(), label2_.end(), watched) != label2_.end()
                              || (watched->isWidgetType()
                                  && static_cast<QWidget *>(watched)->parentWidget() == toolbar_.bar);
        if (closable && ctx_.state.opt(Key::OptDEnd(1)) == QLatin1String("1")) {
            doubleClickClose();
            return true;
        }
        break;
    }
    case QEvent::KeyPress:
        if (e >= 0) {
            const auto *k = static_cast<QKeyEvent *>(event);
            if (k->key() == Qt::Key_Return || k->key() == Qt::Key_Enter) {
                focusNextChild();
                return true;
            }
            // The line edit claims the paste key before the menu shortcut can act, and its own
            // paste would put a whole class list into one box.
            if (k->matches(QKeySequence::Paste)) {
                pasteInto(e, QGuiApplication::clipboard()->text());
                return true;
            }
        }
        break;
    case QEvent::ContextMenu:
        if (e >= 0) {
            // The box's own menu, with its paste going the editor's way.
            std::unique_ptr<QMenu> menu(text1_[e]->createStandardContextMenu());
            for (QAction *a : menu->actions()) {
                if (a->objectName() == QLatin1String("edit-paste")) {
                    // Drops the box's own paste handler first; otherwise one click would paste
                    // twice.
                    a->disconnect();
                    connect(a, &QAction::triggered, this,
                            [this, e] { pasteInto(e, QGuiApplication::clipboard()->text()); });
                }
            }
            menu->exec(static_cast<QContextMenuEvent *>(event)->globalPos());
            return true;
        }
        break;
    case QEvent::FocusIn:
        if (e >= 0) {
            // The one place that moves currentEntry_, whether the focus came by mouse, by key or
            // from code.
            currentEntry_ = e;
            recolour(e);
        }
        break;
    // By the time FocusOut arrives after the focus has moved on, hasFocus() is already false, so
    // the entry returns to its content colours.
    case QEvent::FocusOut:
        if (e >= 0)
            recolour(e);
        break;
    case QEvent::MouseButtonPress:
        if (e >= 0 && static_cast<QMouseEvent *>(event)->button() == Qt::LeftButton) {
            dragSource_ = e;
            dragText_ = text1_[e]->text();
            // Override cursors stack up. The flag pairs one push with one restore, so a press
            // during an unfinished drag adds no second cursor.
            if (!cursorOverridden_) {
                QApplication::setOverrideCursor(DragCursor(true));
                cursorOverridden_ = true;
            }
        }
        break;
    case QEvent::MouseMove: {
        const auto *m = static_cast<QMouseEvent *>(event);
        // The cursor shows whether a drop here would hit a name box; entryAt() is asked afresh at
        // each move.
        if (dragSource_ >= 0) {
            if (cursorOverridden_)
                QApplication::changeOverrideCursor(DragCursor(entryAt(m->globalPosition().toPoint()) >= 0));
            return true; // no text selection while dragging
        }
        if (e >= 0) {
            const QString name = text1_[e]->text();
            if (!name.isEmpty()) {
                // Shows the complete name as tooltip and hint, which helps when it is longer than
                // the box is wide.
                text1_[e]->setToolTip(QLatin1Char(' ') + name + QLatin1Char(' '));
                setHint(name);
            } else {
                setHint(QString());
            }
        } else if (watched == form_) {
            setHint(QString());
        }
        break;
    }
    case QEvent::MouseButtonRelease:
        // Where the platform has a mouse selection, the middle button pastes it. The event is
        // consumed so that the box does not insert the same text again.
        if (e >= 0 && static_cast<QMouseEvent *>(event)->button() == Qt::MiddleButton
            && QGuiApplication::clipboard()->supportsSelection()) {
            pasteInto(e, QGuiApplication::clipboard()->text(QClipboard::Selection), QClipboard::Selection);
            return true;
        }
        if (dragSource_ >= 0 && static_cast<QMouseEvent *>(event)->button() == Qt::LeftButton)
            endDrag(static_cast<QMouseEvent *>(event)->globalPosition().toPoint());
        break;
    default: break;
    }
    return QMainWindow::eventFilter(watched, event);
}

// Runs for each way of closing, the title bar's button included, which closes without the
// questions of closeCommand(). The clean-up happens once, guarded by closing_.
void RosterEditor::closeEvent(QCloseEvent *event)
{
    if (!closing_) {
        closing_ = true;
        // An unfinished drag is dropped without copying.
        if (dragSource_ >= 0)
            dragSource_ = -1;
        if (cursorOverridden_) {
            QApplication::restoreOverrideCursor();
            cursorOverridden_ = false;
        }
        clock_->stop();
        StoreWindowPlace(ctx_, *this, 'T', true);
        // Code that needs the path must read it before the editor closes, as closeCommand() does
        // with its test for a new roster.
        ctx_.state.RosterPath.clear();
    }
    event->accept();
}
