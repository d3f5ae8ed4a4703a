#include "shell/ui/MainWindow.h"

#include "about/ui/AboutCommands.h"
#include "datamgmt/ui/DataCommands.h"
#include "engine/ui/RunCommand.h"
#include "platform/Colours.h"
#include "platform/DiskNames.h"
#include "platform/OsVersion.h"
#include "platform/OutsidePicture.h"
#include "platform/ResourceIcons.h"
#include "platform/Services.h"
#include "platform/Twips.h"
#include "record/ui/RecordCommands.h"
#include "results/ui/ResultCommands.h"
#include "rules/ui/RulesCommands.h"
#include "seating/ui/ConditionsCommands.h"
#include "settings/KeyTable.h"
#include "settings/SettingsStore.h"
#include "settingsdialog/ui/SettingsCommands.h"
#include "shell/MainScreen.h"
#include "shell/ui/Quit.h"
#include "shell/ui/ShellCommands.h"
#include "state/AppContext.h"
#include "state/ResultLog.h"
#include "state/ui/WindowFrame.h"

#include <QAction>
#include <QCloseEvent>
#include <QDir>
#include <QGuiApplication>
#include <QLabel>
#include <QLayout>
#include <QMenu>
#include <QMenuBar>
#include <QMouseEvent>
#include <QPainter>
#include <QPixmap>
#include <QStatusBar>
#include <QToolBar>

#include <algorithm>

// Q_INIT_RESOURCE cannot be used inside a namespace, so this function has to stay at global scope,
// outside the unnamed namespace below.
static void InitMainResources() { Q_INIT_RESOURCE(potoran); }

namespace {

const char *const FirstHint = "ﾌｧｲﾙ(F) から「名簿の新規作成(N)」又は「名簿を開く(O)...」を選択して下さい";

// A menu caption shows "&" as a mnemonic marker; a path is shown as it is.
QString MenuCaption(const QString &text)
{
    // The copy is needed because replace() changes the string in place. A path such as "A&B"
    // becomes "A&&B", which the menu shows as "A&B"; without the doubling the "&" would vanish and
    // B would become the mnemonic.
    QString s = text;
    return s.replace(QLatin1Char('&'), QStringLiteral("&&"));
}

// The enumerator's value is used directly as an index into commands_, so a command added to the
// enumeration needs a place in that array too.
int CommandIndex(MainCommand c) { return int(c); }

} // namespace

// ---------------------------------------------------------------------------

MainBackground::MainBackground(QWidget *parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("POTORAN.Background"));
    // Qt no longer clears the widget before painting, so paintEvent() has to cover every pixel
    // itself; it does so by filling the whole rectangle with black before it draws the bands.
    setAttribute(Qt::WA_OpaquePaintEvent);
}

void MainBackground::setGradient(int red, int green, int blue)
{
    red_ = red;
    green_ = green;
    blue_ = blue;
    update();
}

// Takes the heights, in pixels, of the bars above and below this widget. They only affect how
// paintEvent() lays out the gradient; the widget's own size stays with the window's layout.
void MainBackground::setClientArea(int barAbove, int barBelow)
{
    barAbove_ = barAbove;
    barBelow_ = barBelow;
    update();
}

void MainBackground::setPicture(QWidget *picture)
{
    picture_ = picture;
    // The handler ignores its argument, so it can be called directly. This fits the picture to the
    // present size at once instead of at the next resize.
    resizeEvent(nullptr);
}

void MainBackground::resizeEvent(QResizeEvent *)
{
    // Stretched over the whole area below the toolbar, reaching a little past
    // the left edge as the picture always did.
    if (picture_)
        picture_->setGeometry(-Twips::ToPx(30), 0, width() + Twips::ToPx(30), height());
}

void MainBackground::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    // The form's own colour shows wherever no band reaches.
    p.fillRect(rect(), Qt::black);
    // The bands are laid out over the window's whole drawing area, the part
    // under the toolbar and the status bar included, so that the gradient
    // keeps its proportions.
    p.translate(0, -barAbove_);
    // With 30 pixels above, 20 below and a widget 500 high, the bands are made for 550 pixels. The
    // translation moves them up by 30, so the widget shows rows 30 to 529 of the gradient.
    for (const GradientBand &band : GradientBands(width(), height() + barAbove_ + barBelow_, red_, green_, blue_))
        p.fillRect(band.rect, band.colour);
}

void MainBackground::mouseReleaseEvent(QMouseEvent *e)
{
    // The position is passed on in screen coordinates, which QMenu::popup() expects.
    if (e->button() == Qt::RightButton)
        emit rightReleased(e->globalPosition().toPoint());
}

void MainBackground::mouseDoubleClickEvent(QMouseEvent *e)
{
    if (e->button() == Qt::LeftButton)
        emit doubleClicked();
}

// ---------------------------------------------------------------------------

MainWindow::MainWindow(AppContext &ctx, QWidget *parent)
    : QMainWindow(parent), ctx_(ctx), endProgram_([this] { EndProgram(this); })
{
    InitMainResources();
    setObjectName(QStringLiteral("POTORAN"));
    setWindowTitle(QStringLiteral("ぽとらん君 for Windows"));
    // The program icon at the sizes the window system gets (see ProgramIcon).
    // The program's start-up has read them into the application's icon
    // already; reading them again would cost the start-up a second time.
    const QIcon appIcon = QGuiApplication::windowIcon();
    setWindowIcon(appIcon.availableSizes().size() >= ProgramIconFiles().size() ? appIcon : ProgramIcon());
    // Fixed single border: a minimise button but no maximise button.
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint
                   | Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint);
    setContextMenuPolicy(Qt::PreventContextMenu);

    // 1. Size, frame included, with the extra height the XP frame needs.
    double heightTwips = 9000;
    if (SystemVersionName() == QLatin1String("Windows XP"))
        heightTwips += ctx_.state.XpExtraHeight;
    SetOuterSize(*this, Twips::Size(12000, heightTwips));

    buildToolbar(buildMenus());
    buildStatusBar();
    // The conditions editor's seat rules: the editor stands below the rules
    // window, so the command reaches it through the context.
    ctx_.showRules = [&ctx = ctx_](QWidget *parent) { ShowRulesWindow(ctx, parent); };
    // The record of seatings for the result window, which stands below it.
    ctx_.showRecord = [&ctx = ctx_](QWidget *parent) { ShowRecordWindow(ctx, parent); };
    ctx_.resultSaved = [&ctx = ctx_](QWidget *parent, const QString &path, const QString &name) {
        RecordSavedResult(ctx, parent, path, name);
    };

    background_ = new MainBackground(this);
    setCentralWidget(background_);
    background_->setClientArea(Twips::ToPx(Frame::ToolbarTwips), Twips::ToPx(Frame::StatusBarTwips));
    connect(background_, &MainBackground::rightReleased, this, &MainWindow::popupOptionMenu);
    connect(background_, &MainBackground::doubleClicked, this, &MainWindow::doubleClickQuit);

    picture_ = new QLabel(background_);
    picture_->setObjectName(QStringLiteral("Image1"));
    picture_->setAccessibleName(QStringLiteral("背景画像"));
    picture_->setScaledContents(true);
    picture_->installEventFilter(this);
    picture_->hide();
    background_->setPicture(picture_);

    buildTitle();

    // 2. and 4. The commands that need a roster or a run first.
    setCommandEnabled(MainCommand::Conditions, false);
    setCommandEnabled(MainCommand::Run, false);
    // 3. Position.
    PlaceWindow(ctx_, *this, 'S');
    setCommandEnabled(MainCommand::LastResult, false);
    for (int pos = 15; pos <= 36; ++pos)
        toolbar_.at(pos)->setEnabled(false);

    // 5. to 7. The Log menu and the recent rosters.
    buildLogMenu();
    ctx_.state.RosterPath.clear();
    ctx_.state.CurrentResultName.clear();
    buildRecentMenu();

    // 8. The picture of scheme 4.
    applyAppearance();
    if (ctx_.state.options.is(Key::OptMColor, 4)) {
        const QString maing = ctx_.state.options.text(Key::Maing);
        if (DiskFileExists(maing))
            showBackgroundPicture(maing);
    }

    // 9. The clock panels.
    ctx_.state.RosterPath.clear();
    clock_->start();

    // Lay the bars and the drawing area out now, so that the window is
    // complete before it is first shown.
    layout()->activate();
}

QList<ToolButton> MainWindow::buildMenus()
{
    QMenuBar *bar = menuBar();
    bar->setContextMenuPolicy(Qt::PreventContextMenu);

    // Every command of the window, each the menu item and the toolbar button
    // it has.
    QAction *record = nullptr;
    const QList<MenuRow> rows{
        {.level = 0, .name = "mnuFile", .caption = "ﾌｧｲﾙ(&F)", .keepMenu = &fileMenu_},
        {1, "mnuFileNew", "名簿の新規作成(&N)", QKeySequence(Qt::CTRL | Qt::Key_N), [this] { mnuFileNew(ctx_); },
         ButtonLook(2, "new", " 名簿の新規作成 ", "名簿の新規作成"), false, &commandItem(MainCommand::NewRoster)},
        {1, "mnuFileOpen", "名簿を開く(&O)...", QKeySequence(Qt::CTRL | Qt::Key_O),
         [this] {
             mnuFileOpen(ctx_);
             rebuildRecentMenu();
         },
         ButtonLook(3, "open", " 名簿を開く ", "名簿を開く"), false, &commandItem(MainCommand::OpenRoster)},
        {1, "mnuFileGo", "ぽとらん 実行(&G)", QKeySequence(Qt::CTRL | Qt::Key_G), [this] { SeatChangeRun(ctx_); },
         ButtonLook(10, "run", " ぽとらん実行 ", "ぽとらん実行"), false, &commandItem(MainCommand::Run)},
        {1, "mnuFileGoNumber", "番号を決めて実行(&B)...", QKeySequence(Qt::CTRL | Qt::Key_B),
         [this] { NumberedSeatChangeRun(ctx_); }, ButtonLook(), false, &numberedRun_},
        {.name = "mnuFileRireki(0)", .caption = "-", .keep = &recentSeparator_},
        {.name = "mnuFileSep", .caption = "-", .keep = &recentEnd_},
        {1, "mnuFileEnd", "ぽとらん君 の終了(&X)...", QKeySequence(), [this] { quitCommand(); },
         ButtonLook(11, "quit", " ぽとらん君の終了 ", "ぽとらん君の終了")},

        {0, "mnuFiles", "ﾃﾞｰﾀ管理(&M)"},
        {1, "mnuFilesCopy", "ｺﾋﾟｰ(&C)...", QKeySequence(), [this] { mnuFilesCopy(ctx_); }},
        {1, "mnuFilesRename", "名前の変更(&R)...", QKeySequence(), [this] { mnuFilesRename(ctx_); }},
        {1, "mnuFilesBackup", "ﾊﾞｯｸｱｯﾌﾟ(&B)...", QKeySequence(), [this] { mnuFilesBackup(ctx_); }},
        {1, "mnuFilesSep", "-"},
        {1, "mnuFilesDelete", "削除(&D)...", QKeySequence(), [this] { mnuFilesDelete(ctx_); },
         ButtonLook(5, "delete", " 削除 ", "削除")},

        {.level = 0, .name = "mnuLog", .caption = "過去ﾛｸﾞ(&L)", .keepMenu = &logMenu_},
        {1, "mnuLogLast", "先程の結果(&R)", QKeySequence(Qt::CTRL | Qt::Key_R), [this] { ShowLastResult(ctx_); },
         ButtonLook(), false, &commandItem(MainCommand::LastResult)},
        {.name = "mnuLogList(0)", .caption = "-", .keep = &logSeparator_},
        // The record of seatings after the logged results, which go before logEnd_.
        {.name = "mnuLogSep", .caption = "-", .keep = &logEnd_},
        {1, "mnuLogRecord", "席替えの記録(&Y)...", QKeySequence(), [this] { ShowRecordWindow(ctx_, this); },
         ButtonLook(), false, &record},

        {.level = 0, .name = "mnuOption", .caption = "ｵﾌﾟｼｮﾝ(&O)", .keepMenu = &optionMenu_},
        {1, "mnuOptionSettei", "各種設定(&K)", QKeySequence(Qt::CTRL | Qt::Key_K),
         [this] { ShowSettingsDialog(ctx_, this); }, ButtonLook(7, "settings", " 各種設定 ", "各種設定")},
        {1, "mnuOptionEdit", "編集ソフトの起動(&E)", QKeySequence(Qt::CTRL | Qt::Key_E), [this] { launchEditor(); },
         ButtonLook(37, "editor", " 編集ｿﾌﾄの起動 ", "編集ソフトの起動")},
        {1, "mnuOptionSep", "-"},
        {1, "mnuOptionCond", "ぽとらん条件(&S)", QKeySequence(Qt::CTRL | Qt::Key_S),
         [this] { ShowConditionsEditor(ctx_); }, ButtonLook(8, "conditions", " ぽとらん条件 ", "ぽとらん条件"), false,
         &commandItem(MainCommand::Conditions)},

        {0, "mnuHelp", "ﾍﾙﾌﾟ(&H)"},
        {1, "mnuHelpSearch", "ﾄﾋﾟｯｸの検索(&H)", QKeySequence(Qt::Key_F1), HelpCommand(ctx_, this, Help::Index)},
        {1, "mnuHelpContents", "目次(&C)", QKeySequence(), HelpCommand(ctx_, this, Help::Contents),
         ButtonLook(14, "help", " ﾍﾙﾌﾟ ", "ヘルプ")},
        {1, "mnuHelpSep", "-"},
        {1, "mnuHelpVersion", "ﾊﾞｰｼﾞｮﾝ情報(&A)...", QKeySequence(), [this] { ShowAboutBox(ctx_, this); },
         ButtonLook(13, "about", " ﾊﾞｰｼﾞｮﾝ情報 ", "バージョン情報")},
    };
    const QList<ToolButton> buttons = BuildMenuBar(bar, rows).buttons;
    // The run with a number the class picked can be given whenever the run can.
    numberedRun_->setEnabled(commandItem(MainCommand::Run)->isEnabled());
    connect(commandItem(MainCommand::Run), &QAction::enabledChanged, numberedRun_, &QAction::setEnabled);
    recentSeparator_->setVisible(false);
    logSeparator_->setVisible(false);
    // Enabled while a roster (a roster file) is open.
    record->setEnabled(false);
    connect(logMenu_, &QMenu::aboutToShow, record,
            [this, record] { record->setEnabled(!ctx_.state.RosterInUse.isEmpty()); });
    return buttons;
}

void MainWindow::buildToolbar(const QList<ToolButton> &buttons)
{
    // Positions 15 to 36 carry no command and are never enabled; the editor
    // button stays at the right-hand end, where it has always been.
    toolbar_ = BuildToolbar(
        this, {.first = 1, .last = ToolbarPositions, .reservedFrom = 15, .reservedTo = 36, .buttons = buttons}, this);
}

void MainWindow::buildStatusBar()
{
    status_ = BuildStatusBar(this, {.panels = {{.accessibleName = "ヒント", .stretch = 1}, DatePanel(), TimePanel()}},
                             this);
    clock_ = new StatusClock(ctx_, status_.panel(2), status_.panel(3), this);
    setStatusText(QString::fromUtf8(FirstHint));
}

void MainWindow::buildTitle()
{
    // The index is the label's place in title_ and part of its object name. There is no label 5,
    // so that place stays empty and loops over title_ have to check for it. Positions and sizes
    // are in twips.
    struct Lettering {
        int index;
        double left, top, width, height;
        const char *caption;
        const char *font;
        double points;
        bool bold;
    };
    // Each front label lies 150 twips up and to the left of its shadow.
    const Lettering letters[] = {
        {0, 3105, 3030, 5325, 1365, "ぽとらん", "ＭＳ Ｐ明朝", 72, true},
        {1, 2955, 2880, 5325, 1365, "ぽとらん", "ＭＳ Ｐ明朝", 72, true},
        {2, 8565, 3960, 465, 405, "君", "ＭＳ Ｐ明朝", 20.25, true},
        {3, 8415, 3810, 465, 405, "君", "ＭＳ Ｐ明朝", 20.25, true},
        {4, 3480, 4590, 5085, 405, "for     Windows 2000/XP/Vista", "Times New Roman", 20.25, false},
        {6, 3330, 4440, 5085, 405, "for     Windows 2000/XP/Vista", "Times New Roman", 20.25, false},
    };
    // The labels are placed in the window's client area; the drawing area
    // starts below the toolbar.
    const int offset = Twips::ToPx(Frame::ToolbarTwips);
    for (const Lettering &l : letters) {
        auto *label = new QLabel(QString::fromUtf8(l.caption), background_);
        label->setObjectName(QStringLiteral("Label1(%1)").arg(l.index));
        QFont f(QString::fromUtf8(l.font));
        f.setPointSizeF(l.points);
        f.setBold(l.bold);
        // Unhinted: at these sizes hinting changes nothing to be seen, and
        // FreeType's auto-hinter would first read 2 MB of the Mincho face.
        f.setHintingPreference(QFont::PreferNoHinting);
        label->setFont(f);
        label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
        label->setAttribute(Qt::WA_TranslucentBackground);
        label->setAutoFillBackground(false);
        // The tops are measured from the client area while the parent widget begins below the
        // toolbar, so the toolbar's height in pixels is taken off after the conversion from twips.
        label->setGeometry(Twips::Rect(l.left, l.top, l.width, l.height).translated(0, -offset));
        title_[l.index] = label;
    }
    // Shadows first, fronts above them.
    for (int i : {1, 3, 6})
        title_[i]->raise();
    recolourTitle();
}

void MainWindow::buildLogMenu()
{
    const QString list = ctx_.programFolder.isEmpty() ? ListFileName()
                                                      : QDir(ctx_.programFolder).filePath(ListFileName());
    for (const QString &entry : ReadLogEntries(list))
        UpdateMenu(entry);
}

void MainWindow::buildRecentMenu()
{
    // Fills the menu from the stored list, skipping empty places. With the entries A, "", C, A
    // becomes item 1 with number 1. C becomes item 2, which UpdateFileMenu() numbers 2; the
    // setData() below corrects that to 3, the place of C in the list.
    for (int n = 0; n < 5; ++n) {
        if (ctx_.state.Rireki[n].isEmpty())
            continue;
        UpdateFileMenu(ctx_.state.Rireki[n]);
        // A list with a gap (a hand-edited settings file) puts item k on a
        // later entry than k - 1: the item opens the entry it shows.
        recentItem(ctx_.state.RecentMenuCount)->setData(n + 1);
    }
}

QAction *&MainWindow::commandItem(MainCommand command) { return commands_[size_t(CommandIndex(command))]; }

void MainWindow::setCommandEnabled(MainCommand command, bool enabled)
{
    // Its toolbar button, where it has one, is the same action.
    if (QAction *a = commandItem(command))
        a->setEnabled(enabled);
}

bool MainWindow::commandEnabled(MainCommand command) const
{
    const QAction *a = commands_[size_t(CommandIndex(command))];
    return a && a->isEnabled();
}

void MainWindow::setStatusText(const QString &text)
{
    status_.panel(1)->setText(text);
    // The panel may be too narrow for a long hint; its tool tip shows it whole.
    status_.panel(1)->setToolTip(text);
}

QString MainWindow::statusText() const { return status_.panel(1)->text(); }

// Reads the picture and shows it behind the title. It may be called again with another path; a
// failed read also drops the picture shown before.
void MainWindow::showBackgroundPicture(const QString &path)
{
    const QPixmap pix = QPixmap::fromImage(ReadOutsidePicture(path));
    if (pix.isNull()) {
        // A missing, unreadable or refused picture leaves the gradient showing.
        picture_->clear();
        picture_->hide();
        return;
    }
    picture_->setPixmap(pix);
    picture_->show();
    // Puts the picture below its siblings, the title labels, which would otherwise be covered by
    // it.
    picture_->lower();
}

void MainWindow::hideBackgroundPicture() { picture_->hide(); }

// Takes the colours over from the state, so it has to be called after the state's colours have
// changed; the background keeps its own copy of the gradient values.
void MainWindow::applyAppearance()
{
    background_->setGradient(ctx_.state.GradRed, ctx_.state.GradGreen, ctx_.state.GradBlue);
    recolourTitle();
}

void MainWindow::recolourTitle()
{
    const QColor front = Colours::ToQColor(ctx_.state.TitleForeColor, Colours::ClassicPalette());
    const QColor shade = Colours::ToQColor(ctx_.state.TitleShadeColor, Colours::ClassicPalette());
    for (int i = 0; i < 7; ++i) {
        if (!title_[i])
            continue;
        QPalette pal = title_[i]->palette();
        const bool isFront = i == 1 || i == 3 || i == 6;
        pal.setColor(QPalette::WindowText, isFront ? front : shade);
        title_[i]->setPalette(pal);
    }
}

// Returns recent item k, counted from 1, creating the items up to it when they do not exist yet.
// Asked for item 3 with one present, it adds items 2 and 3. New items are hidden until
// UpdateFileMenu() gives them a path. buildMenus() must have run, since they are inserted before
// recentEnd_.
QAction *MainWindow::recentItem(int k)
{
    while (recentItems_.size() < k) {
        auto *a = new QAction(this);
        const int index = int(recentItems_.size()) + 1;
        a->setObjectName(QStringLiteral("mnuFileRireki(%1)").arg(index));
        a->setVisible(false);
        // The item opens the recent-list entry it shows (its data, the
        // entry's number k for OpenRecentRoster): rebuildRecentMenu() keeps
        // the captions and the numbers in step with the list.
        connect(a, &QAction::triggered, this, [this, a] {
            // The number is read at the moment of the click and not captured, because the same
            // item may show another entry after a rebuild.
            OpenRecentRoster(ctx_, a->data().toInt());
            rebuildRecentMenu();
        });
        fileMenu_->insertAction(recentEnd_, a);
        recentItems_.append(a);
    }
    return recentItems_[k - 1];
}

void MainWindow::UpdateFileMenu(const QString &path)
{
    recentSeparator_->setVisible(true);
    // The count is raised first, so it is also the number of the item to fill. The item gets that
    // same number as its data, which is right for a list without gaps; buildRecentMenu()
    // overwrites it with the real place.
    ++ctx_.state.RecentMenuCount;
    QAction *a = recentItem(ctx_.state.RecentMenuCount);
    a->setText(MenuCaption(path));
    a->setData(int(ctx_.state.RecentMenuCount));
    a->setVisible(true);
}

void MainWindow::rebuildRecentMenu()
{
    // The items are reused, never deleted: this may run while one of them is
    // still delivering its click.
    for (QAction *a : recentItems_) {
        // All items are hidden and emptied first. If the list has become shorter, those that are
        // not filled again simply stay hidden.
        a->setVisible(false);
        a->setText(QString());
        a->setData(QVariant());
    }
    recentSeparator_->setVisible(false);
    // The count must return to 0 before refilling. Left at 3, it would make the next path take
    // item 4, and items 1 to 3 would stay hidden.
    ctx_.state.RecentMenuCount = 0;
    buildRecentMenu();
}

void MainWindow::UpdateMenu(const QString &entry)
{
    logSeparator_->setVisible(true);
    ++ctx_.state.LogMenuCount;
    const int k = ctx_.state.LogMenuCount;
    auto *a = new QAction(MenuCaption(entry), this);
    a->setObjectName(QStringLiteral("mnuLogList(%1)").arg(k));
    a->setData(entry);
    connect(a, &QAction::triggered, this, [this, k, entry] { OpenLoggedResult(ctx_, k, entry); });
    logMenu_->insertAction(logEnd_, a);
    logItems_.append(a);
}

QList<QAction *> MainWindow::recentItems() const { return recentItems_; }
QList<QAction *> MainWindow::logItems() const { return logItems_; }

QAction *MainWindow::toolbarButton(int position) const { return toolbar_.button(position); }

// x() and y() give the corner of the window's frame, not of its client area, so these positions
// include the border and the title bar.
double MainWindow::leftTwips() const { return Twips::FromPx(x()); }
double MainWindow::topTwips() const { return Twips::FromPx(y()); }

void MainWindow::quitCommand()
{
    // A refused confirmation leaves the program running. The function that ends it is held in
    // endProgram_, which the constructor sets to EndProgram() for this window; an empty one is
    // skipped.
    if (ConfirmQuit(ctx_, this, false) && endProgram_)
        endProgram_();
}

void MainWindow::doubleClickQuit()
{
    if (ctx_.state.options.on(Key::OptDEnd(0)))
        quitCommand();
}

void MainWindow::popupOptionMenu(const QPoint &globalPos) { optionMenu_->popup(globalPos); }

void MainWindow::launchEditor()
{
    // Only this command reads the editor options, and it reads them from the
    // store: the settings dialog keeps an unusable choice out of it.
    const QString edit = ctx_.settings.ReadSetting(Key::OptEdit);
    const QString edit2 = ctx_.settings.ReadSetting(Key::OptEdit2);
    // Three failures lead to the same message below: there is no launcher, no program was chosen,
    // or the chosen one could not be started. Only a successful start returns early.
    if (ctx_.launcher) {
        const EditorChoice choice = ChooseEditorProgram(edit, edit2, *ctx_.launcher);
        if (!choice.program.isEmpty() && ctx_.launcher->startDetached(choice.program))
            return;
    }
    ctx_.dialogs.message(this, QStringLiteral("編集ソフトが存在しません。　"), QStringLiteral("編集ｿﾌﾄの存在確認"),
                         MsgIcon::Error, MsgButtons::Ok);
}

void MainWindow::closeEvent(QCloseEvent *e) { HandleMainWindowClose(ctx_, this, e); }

void MainWindow::changeEvent(QEvent *e)
{
    // The title is coloured again when the window becomes active, not when it loses activation.
    // The event then goes on to QMainWindow in either case.
    if (e->type() == QEvent::ActivationChange && isActiveWindow())
        recolourTitle();
    QMainWindow::changeEvent(e);
}

bool MainWindow::eventFilter(QObject *watched, QEvent *e)
{
    const bool onPicture = watched == picture_;
    const bool onBar = watched == status_.bar
                       || std::find(status_.panels.begin(), status_.panels.end(), watched) != status_.panels.end();
    switch (e->type()) {
    case QEvent::MouseButtonRelease: {
        auto *me = static_cast<QMouseEvent *>(e);
        if (onPicture)
            return true; // the picture keeps its clicks to itself
        if (me->button() == Qt::RightButton) {
            popupOptionMenu(me->globalPosition().toPoint());
            return true;
        }
        break;
    }
    case QEvent::MouseButtonPress:
        if (onPicture)
            return true;
        break;
    case QEvent::MouseButtonDblClick:
        if (onPicture || onBar) {
            if (static_cast<QMouseEvent *>(e)->button() == Qt::LeftButton)
                doubleClickQuit();
            return true;
        }
        break;
    default: break;
    }
    return QMainWindow::eventFilter(watched, e);
}
