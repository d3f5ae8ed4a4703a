/*
 * Shows the program's help: two fixed tables name the pages and the index keywords, HelpWindow
 * displays them, and HelpViewer keeps one window for its callers. A request first gets the window
 * from open(), then chooses tab and page, and Present() shows it last. Inside the window the page
 * changes through showPage or a followed link, and syncContents then brings the contents tree into
 * line with the browser. The tree and the keyword list carry their target page as item data, so
 * the tables are read only while the window is built.
 */
#include "platform/ui/HelpViewer.h"

#include "platform/Colours.h"
#include "platform/Twips.h"

#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QTabWidget>
#include <QTextBrowser>
#include <QTreeWidget>
#include <QUrl>

// Q_INIT_RESOURCE has to stand in a function outside any namespace. It registers the resource data
// even where the linker would drop it, as it can with a static library.
static void InitHelpResources() { Q_INIT_RESOURCE(potoran); }

// Order matters here: a level 1 page goes under the nearest level 0 row above it, so moving a row
// can move it to another chapter. The file names must match the resource names, as they are also
// what syncContents compares.
const QList<HelpPage> &HelpPages()
{
    // Built once, on the first call, so the returned reference stays good for later callers.
    static const QList<HelpPage> pages = {
        {"intro.html", "ぽとらん君の使い方", 0},    {"main.html", "メイン画面", 1},
        {"roster.html", "名簿の作成と修正", 1},     {"conditions.html", "ぽとらん条件の設定", 1},
        {"rules.html", "席替えルール", 1},          {"run.html", "ぽとらん実行（席替え）", 1},
        {"result.html", "ぽとらん結果", 1},         {"swap.html", "入替え座席の設定", 1},
        {"log.html", "結果の保存と過去ﾛｸﾞ", 1},     {"print.html", "印刷プレビューと印刷", 1},
        {"settings.html", "各種設定", 0},           {"settings-general.html", "環境設定１", 1},
        {"settings-display.html", "環境設定２", 1}, {"settings-seating.html", "初期設定", 1},
        {"settings-print.html", "印刷詳細設定", 1}, {"data.html", "データ管理", 0},
        {"copy.html", "ファイルのコピー", 1},       {"rename.html", "ファイル名の変更", 1},
        {"backup.html", "バックアップ", 1},         {"delete.html", "ファイルの削除", 1},
        {"trouble.html", "困ったときは", 0},
    };
    return pages;
}

// An empty result is a normal answer, not an error: ShowHelpTopic then falls back to the table of
// contents. Topic 10022 gives roster.html, while topic 1 gives the empty string.
QString HelpPageForTopic(int topic)
{
    switch (topic) {
    case 10022: return QStringLiteral("roster.html");
    case 10027: return QStringLiteral("copy.html");
    case 10028: return QStringLiteral("rename.html");
    case 10029: return QStringLiteral("backup.html");
    case 10035: return QStringLiteral("settings-general.html");
    case 10036: return QStringLiteral("settings-display.html");
    case 10037: return QStringLiteral("settings-seating.html");
    case 10038: return QStringLiteral("settings-print.html");
    case 10040: return QStringLiteral("conditions.html");
    case 10068: return QStringLiteral("print.html");
    case 10072: return QStringLiteral("swap.html");
    case 10074: return QStringLiteral("rules.html");
    case 34: return QStringLiteral("result.html");
    default: return QString();
    }
}

// The part after # is an anchor within the page, and several keywords may lead to the same page.
// The rows are not sorted later, so a new keyword has to be put where it should appear.
QList<QPair<QString, QString>> HelpKeywords()
{
    static const char *const table[][2] = {
        {"空き座席", "conditions.html#empty"},
        {"色（男女の色）", "settings-seating.html#colour"},
        {"印刷", "print.html"},
        {"印刷しない行・列・座席", "settings-print.html#skip"},
        {"印刷プレビュー", "print.html"},
        {"入替え座席", "swap.html"},
        {"上書き保存（結果）", "log.html#save"},
        {"上書き保存（名簿）", "roster.html#save"},
        {"カウントダウン", "settings-display.html#countdown"},
        {"過去ﾛｸﾞ", "log.html"},
        {"画面のセンタリング", "settings-general.html#center"},
        {"起動時のロゴ", "settings-general.html"},
        {"教卓", "settings-seating.html#desk"},
        {"結果の保存", "log.html#save"},
        {"結果を開く", "log.html#open"},
        {"元へ戻す", "result.html#undo"},
        {"コピー（ファイル）", "copy.html"},
        {"困ったときは", "trouble.html"},
        {"削除（ファイル）", "delete.html"},
        {"削除（名簿の人）", "roster.html#delete"},
        {"座席の移動", "result.html#move"},
        {"座席指定", "conditions.html#fix"},
        {"席替えルール", "rules.html"},
        {"前回の隣の人", "rules.html#partners"},
        {"前の席（ルール）", "rules.html#front"},
        {"離す二人", "rules.html#apart"},
        {"先程の結果", "log.html#last"},
        {"条件の初期化", "conditions.html#clear"},
        {"新規作成（名簿）", "roster.html"},
        {"ステータスバー（見出し）", "result.html#heading"},
        {"せき順（番号順）", "settings-seating.html#order"},
        {"席替えの流れ", "intro.html"},
        {"ダブルクリックで終了", "settings-general.html#dblclick"},
        {"男女別（列）", "settings-seating.html#pattern"},
        {"データ管理", "data.html"},
        {"登録者一覧", "conditions.html#list"},
        {"ドラッグ＆ドロップ", "conditions.html#fix"},
        {"名前の変更（ファイル）", "rename.html"},
        {"名簿を開く", "main.html#open"},
        {"名簿ファイル", "roster.html#save"},
        {"背景", "settings-display.html#background"},
        {"バックアップ", "backup.html"},
        {"表示文字数", "settings-display.html#keta"},
        {"編集ソフト", "settings-display.html#editor"},
        {"ぽとらん実行", "run.html"},
        {"ぽとらん条件", "conditions.html"},
        {"ぽとらん結果", "result.html"},
        {"メイン画面", "main.html"},
        {"見出し（学校・年・組・担任）", "result.html#heading"},
        {"余白", "settings-print.html"},
        {"ランダム", "run.html"},
        {"終了", "main.html#quit"},
    };
    QList<QPair<QString, QString>> list;
    for (const auto &row : table)
        list.append({QString::fromUtf8(row[0]), QString::fromUtf8(row[1])});
    return list;
}

// ---------------------------------------------------------------------------

HelpWindow::HelpWindow(QWidget *parent) : QWidget(parent, Qt::Window)
{
    // Must come before the showPage call at the end of this constructor, which already reads a
    // page from the resources.
    InitHelpResources();
    setObjectName(QStringLiteral("HELP"));
    setWindowTitle(QStringLiteral("ぽとらん君 ヘルプ"));
    // Closing only hides the window, so HelpViewer can show the same one again with its state
    // kept.
    setAttribute(Qt::WA_DeleteOnClose, false);
    // The children are placed by hand without a layout, so the size must not change. Across, the
    // browser starts at 3480 and is 7680 wide, ending at 11160 and leaving the same margin of 90
    // as on the left.
    setFixedSize(Twips::Size(11250, 7500));

    tabs_ = new QTabWidget(this);
    tabs_->setObjectName(QStringLiteral("HelpTabs"));
    tabs_->setGeometry(Twips::Rect(90, 90, 3300, 7320));

    contents_ = new QTreeWidget;
    contents_->setObjectName(QStringLiteral("HelpContents"));
    contents_->setAccessibleName(QStringLiteral("目次"));
    contents_->setHeaderHidden(true);
    contents_->setRootIsDecorated(true);
    QTreeWidgetItem *chapter = nullptr;
    for (const HelpPage &p : HelpPages()) {
        QTreeWidgetItem *item = nullptr;
        // The test for a missing chapter lets a table that starts with a level 1 row still work:
        // that row becomes a top-level item itself. With the present table, intro.html becomes a
        // chapter and main.html its first child.
        if (p.level == 0 || !chapter) {
            item = new QTreeWidgetItem(contents_);
            chapter = item;
        } else {
            item = new QTreeWidgetItem(chapter);
        }
        item->setText(0, QString::fromUtf8(p.title));
        // The bare file name, without an anchor, since syncContents looks for exactly what
        // currentPage returns.
        item->setData(0, Qt::UserRole, QString::fromLatin1(p.file));
    }
    contents_->expandAll();
    // Activation covers the keyboard and a click covers the mouse. Where the desktop activates on
    // a single click both signals arrive, and the second merely loads the same page again.
    connect(contents_, &QTreeWidget::itemActivated, this,
            [this](QTreeWidgetItem *item) { showPage(item->data(0, Qt::UserRole).toString()); });
    connect(contents_, &QTreeWidget::itemClicked, this,
            [this](QTreeWidgetItem *item) { showPage(item->data(0, Qt::UserRole).toString()); });
    // The tab widget takes ownership of the tree. The order of the two addTab calls fixes the
    // numbers used elsewhere: 0 is the contents and 1 the index.
    tabs_->addTab(contents_, QStringLiteral("目次"));

    auto *indexPage = new QWidget;
    auto *prompt = new QLabel(QStringLiteral("キーワードを入力して下さい(&W):"), indexPage);
    prompt->setGeometry(4, 6, 200, 18);
    filter_ = new QLineEdit(indexPage);
    filter_->setObjectName(QStringLiteral("HelpFilter"));
    filter_->setAccessibleName(QStringLiteral("キーワード"));
    filter_->setGeometry(4, 26, 200, 24);
    // Makes Alt+W, the mnemonic in the label, move the focus to the filter box.
    prompt->setBuddy(filter_);
    keywords_ = new QListWidget(indexPage);
    keywords_->setObjectName(QStringLiteral("HelpKeywords"));
    keywords_->setAccessibleName(QStringLiteral("キーワード一覧"));
    keywords_->setGeometry(4, 56, 200, 385);
    for (const auto &[word, page] : HelpKeywords()) {
        // Giving the list as parent appends the item, so rows keep the order of the keyword table.
        auto *item = new QListWidgetItem(word, keywords_);
        item->setData(Qt::UserRole, page);
    }
    connect(filter_, &QLineEdit::textChanged, this, &HelpWindow::applyFilter);
    // Return opens the first keyword the filter has left visible, and does nothing when all are
    // hidden.
    connect(filter_, &QLineEdit::returnPressed, this, [this] {
        for (int i = 0; i < keywords_->count(); ++i)
            if (!keywords_->item(i)->isHidden()) {
                openKeyword(i);
                return;
            }
    });
    connect(keywords_, &QListWidget::itemActivated, this,
            [this](QListWidgetItem *item) { openKeyword(keywords_->row(item)); });
    connect(keywords_, &QListWidget::itemClicked, this,
            [this](QListWidgetItem *item) { openKeyword(keywords_->row(item)); });
    tabs_->addTab(indexPage, QStringLiteral("索引"));

    browser_ = new QTextBrowser(this);
    browser_->setObjectName(QStringLiteral("HelpPage"));
    browser_->setAccessibleName(QStringLiteral("ヘルプの本文"));
    browser_->setGeometry(Twips::Rect(3480, 90, 7680, 7320));
    browser_->setOpenExternalLinks(false);
    browser_->setSearchPaths({QStringLiteral(":/help")});
    // The pages bring their own colours (dark text, blue headings) and are
    // shown on their white paper under any theme, as a page is printed.
    QPalette paper = browser_->palette();
    // All three groups are set, or the page would change colour when the window loses the focus or
    // is disabled.
    for (QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive, QPalette::Disabled}) {
        paper.setColor(group, QPalette::Base, Colours::ClassicPalette().color(QPalette::Base));
        paper.setColor(group, QPalette::Text, Colours::ClassicPalette().color(QPalette::Text));
        paper.setColor(group, QPalette::Link, QColor(0x00, 0x00, 0xFF));
        paper.setColor(group, QPalette::LinkVisited, QColor(0x80, 0x00, 0x80));
    }
    browser_->setPalette(paper);
    // Catches page changes that do not pass through showPage, such as a link clicked in the text.
    connect(browser_, &QTextBrowser::sourceChanged, this, [this] { syncContents(); });
    showPage(QStringLiteral("intro.html"));
}

// Goes back to the introduction whatever page was open, and puts the focus in the tree so that the
// arrow keys work at once.
void HelpWindow::showContents()
{
    tabs_->setCurrentIndex(0);
    showPage(QStringLiteral("intro.html"));
    contents_->setFocus();
}

// The filter is applied explicitly because setText sends textChanged only when the text differs.
// With an empty box and an empty keyword no signal would come, and the selection would stay where
// it was. When the text does change the filter runs twice, with the same result.
void HelpWindow::showIndex(const QString &keyword)
{
    tabs_->setCurrentIndex(1);
    filter_->setText(keyword);
    applyFilter(keyword);
    filter_->setFocus();
}

// The comparison includes the anchor, so roster.html and roster.html#save count as different
// sources. For an identical one reload() is needed, as setting the same source does not read the
// page again.
void HelpWindow::showPage(const QString &page)
{
    const QUrl url(QStringLiteral("qrc:/help/") + page);
    if (browser_->source() == url)
        browser_->reload();
    else
        browser_->setSource(url);
    syncContents();
}

QString HelpWindow::currentPage() const { return browser_->source().fileName(); }

// Rows are hidden, never removed, so row numbers stay those of the full list. Surrounding blanks
// and letter case are ignored, and an empty text matches everything. Typing 印刷 leaves rows 2, 3
// and 4 visible and selects row 2; without a match the row is -1, which clears the selection.
void HelpWindow::applyFilter(const QString &text)
{
    const QString t = text.trimmed();
    int first = -1;
    for (int i = 0; i < keywords_->count(); ++i) {
        QListWidgetItem *item = keywords_->item(i);
        const bool match = t.isEmpty() || item->text().contains(t, Qt::CaseInsensitive);
        item->setHidden(!match);
        if (match && first < 0)
            first = i;
    }
    keywords_->setCurrentRow(first);
}

// The row counts hidden items too. The check also covers the -1 that QListWidget::row gives for an
// item it does not hold.
void HelpWindow::openKeyword(int row)
{
    if (row < 0 || row >= keywords_->count())
        return;
    showPage(keywords_->item(row)->data(Qt::UserRole).toString());
}

// Selecting an item here sends neither itemClicked nor itemActivated, so this cannot lead back
// into showPage. A page that is not in the tree leaves the selection as it was.
void HelpWindow::syncContents()
{
    const QString page = currentPage();
    QTreeWidgetItemIterator it(contents_);
    for (; *it; ++it) {
        if ((*it)->data(0, Qt::UserRole).toString() == page) {
            contents_->setCurrentItem(*it);
            return;
        }
    }
}

// ---------------------------------------------------------------------------

HelpViewer::~HelpViewer()
{
    // A window with a parent is deleted by that parent, and the QPointer is then null. Only one
    // without a parent is left for the viewer to delete.
    if (window_ && !window_->parent())
        delete window_.data();
}

// Creates the window on the first request, and again if its owner has been destroyed in the
// meantime, which empties the QPointer. The result may be hidden, so callers finish with
// Present().
HelpWindow *HelpViewer::open(QWidget *caller)
{
    // The help window belongs to the window that asked for it, so that it
    // can be used beside a modal window and goes away with its owner.
    QWidget *owner = caller ? caller->window() : nullptr;
    if (!window_)
        window_ = new HelpWindow(owner);
    else if (window_->parentWidget() != owner) {
        // setParent hides the window and resets its position, so the place is saved and restored.
        // Passing Qt::Window keeps it a window of its own instead of a child drawn inside the
        // owner.
        const QPoint at = window_->pos();
        window_->setParent(owner, Qt::Window);
        window_->move(at);
    }
    return window_;
}

// Needed even for a window that was open already: it may have been hidden by a change of owner, or
// lie behind others.
static void Present(HelpWindow *w)
{
    w->show();
    w->raise();
    w->activateWindow();
}

// The empty keyword clears an earlier filter, so the whole index is listed.
void HelpViewer::ShowHelpIndex(QWidget *caller)
{
    HelpWindow *w = open(caller);
    w->showIndex(QString());
    Present(w);
}

void HelpViewer::ShowHelpContents(QWidget *caller)
{
    HelpWindow *w = open(caller);
    w->showContents();
    Present(w);
}

void HelpViewer::ShowHelpTopic(QWidget *caller, int topic)
{
    HelpWindow *w = open(caller);
    const QString page = HelpPageForTopic(topic);
    if (page.isEmpty()) {
        // A number without a page of its own gets the table of contents.
        w->showContents();
    } else {
        // Switches to the contents tab, where syncContents marks the page in the tree. Unlike
        // showContents, this leaves the focus alone.
        w->tabs()->setCurrentIndex(0);
        w->showPage(page);
    }
    Present(w);
}

void HelpViewer::ShowOldHelpSearch(QWidget *caller) { ShowHelpIndex(caller); }

void HelpViewer::ShowOldHelpTopic(QWidget *caller, int topic) { ShowHelpTopic(caller, topic); }
