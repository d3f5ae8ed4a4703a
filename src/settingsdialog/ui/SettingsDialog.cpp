/*
 * Builds the settings dialog with its four tabs, fills it from the in-memory options and passes
 * the edited values to the save steps of SettingsModel. Radio choices, chosen files, colours and
 * preview clicks are mostly held in work members, while check boxes and scroll bars are read when
 * a tab is saved. The constructor builds the tabs before it calls load(), because load() sets
 * controls on each of them. OK saves the four tabs and closes, whereas Apply saves the tab in
 * front and leaves the dialog open. The save steps share one writer made from the context.
 */
#include "settingsdialog/ui/SettingsDialog.h"

#include "plan/SeatPlan.h"
#include "plan/SexColours.h"
#include "platform/Fonts.h"
#include "platform/ResourceIcons.h"
#include "platform/Services.h"
#include "platform/Twips.h"
#include "platform/ui/SpokenText.h"
#include "settings/ColourSetting.h"
#include "settings/KeyTable.h"
#include "settings/NumberReading.h"
#include "settingsdialog/ui/SettingsWidgets.h"
#include "state/AppContext.h"
#include "state/AppState.h"
#include "state/ui/WindowFrame.h"

#include <QCheckBox>
#include <QEvent>
#include <QGroupBox>
#include <QGuiApplication>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QStyle>
#include <QTabBar>
#include <QTabWidget>

using namespace SettingsModel;

// The program's own pictures (the folder on the choose buttons) are resources.
static void InitSettingsResources() { Q_INIT_RESOURCE(potoran); }

namespace {

// Descriptions and patterns alternate between the bars, so they have to be added or removed in
// pairs. The background chooser and the countdown chooser share this list.
const QString kPictureFilter = QStringLiteral(
    "ﾋﾞｯﾄﾏｯﾌﾟ形式(*.BMP)|*.BMP|JPG形式(*.JPG)|*.JPG|GIF形式(*.GIF)|*.GIF|すべてのﾌｧｲﾙ(*.*)|*.*");

// The stem is read as Latin-1, so it must not contain Japanese text; captions go through fromUtf8
// instead.
QString Indexed(const char *stem, int index) { return AppState::Indexed(QLatin1String(stem), index); }

// Positions are in twips (1/1440 inch) and relative to the parent of w, so a control inside a
// frame is measured from that frame's corner, not from the tab's.
void Place(QWidget *w, int left, int top, int width, int height)
{
    w->setGeometry(Twips::Rect(left, top, width, height));
}

template <class W>
W *Make(QWidget *parent, const QString &name, const QString &caption = QString())
{
    auto *w = new W(parent);
    w->setObjectName(name);
    // A scroll bar and a group box have no setText(). The test has to be made at compile time,
    // because an ordinary if would still need the call to compile for those two types.
    if constexpr (!std::is_same_v<W, ArrowScrollBar> && !std::is_same_v<W, QGroupBox>)
        w->setText(caption);
    return w;
}

QGroupBox *Frame(QWidget *parent, int index, const QString &caption, int left, int top, int width, int height)
{
    // Its caption is set into the top line, so the controls inside start just below it.
    auto *f = new CaptionFrame(caption, parent);
    f->setObjectName(Indexed("Frame1", index));
    Place(f, left, top, width, height);
    return f;
}

// The controls of a tab stand at positions measured from the tab control's
// own corner, tab strip included. Each page therefore holds a canvas as large
// as the whole tab control, moved up and left by the page's offset inside it.
class CanvasPlacer : public QObject {
public:
    // The page becomes the parent, so the placer is deleted together with the page it watches and
    // nobody else has to keep a pointer to it.
    CanvasPlacer(QTabWidget *tabs, QWidget *page, QWidget *canvas)
        : QObject(page), tabs_(tabs), page_(page), canvas_(canvas)
    {
        page->installEventFilter(this);
    }
    bool eventFilter(QObject *, QEvent *e) override
    {
        // If the page sits at (2, 25) inside the tab control, the canvas goes to (-2, -25), and a
        // control at (x, y) on the canvas then appears at (x, y) of the tab control. mapTo() needs
        // tabs_ to be an ancestor of page_, which holds once addTab() has inserted the page.
        if (e->type() == QEvent::Resize || e->type() == QEvent::Move || e->type() == QEvent::Show)
            canvas_->setGeometry(QRect(-page_->mapTo(tabs_, QPoint(0, 0)), tabs_->size()));
        // Returning false lets the page handle the event as usual; the filter just listens.
        return false;
    }

private:
    QTabWidget *tabs_;
    QWidget *page_;
    QWidget *canvas_;
};

void SetColours(QLabel *label, const QColor &text, const QColor &back)
{
    // Changing a copy of the label's own palette leaves its other colour roles as they were.
    QPalette pal = label->palette();
    pal.setColor(QPalette::WindowText, text);
    pal.setColor(QPalette::Window, back);
    label->setPalette(pal);
    // A label does not paint its Window colour by default, so without this the background colour
    // would not be seen.
    label->setAutoFillBackground(true);
}

// The order is the index n of OptDEnd(n) and OptCenter(n), so moving a name would attach it to
// another window's setting. These tables are read with fromUtf8 and must stay UTF-8 encoded.
const char *const kWindowNames[5] = {"メイン画面", "新規作成・修正", "ぽとらん条件", "ぽとらん結果", "印刷プレビュー"};
// The index is the scheme number given to SchemeThumbnail() and stored as text in workScheme_.
// Number 4, a picture of one's own, has no entry here.
const char *const kSchemeNames[4] = {"深海", "夕焼け", "青空", "レモン"};
// Entry n is the numeral for n + 1. It labels the ten countdown buttons as well as the eight seats
// of a preview row.
const char *const kFullDigits[10] = {"１", "２", "３", "４", "５", "６", "７", "８", "９", "10"};

} // namespace

SettingsDialog::SettingsDialog(AppContext &ctx, QWidget *parent)
    : QDialog(parent, Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint
                          | Qt::WindowCloseButtonHint),
      ctx_(ctx), write_(ContextWriter(ctx))
{
    setObjectName(QStringLiteral("SETTEI"));
    setWindowTitle(QStringLiteral("各種設定"));
    // Registers the pictures before a tab is built, since buildDisplayTab() already asks for the
    // open-folder icon. Resources linked in from a static library are not registered without such
    // a call.
    InitSettingsResources();
    setFont(WindowsFont(QStringLiteral("MS UI Gothic"), 9));
    setFixedSize(Twips::Size(8775, 5565));
    QPalette pal = palette();
    pal.setColor(QPalette::Window, Colours::ToQColor(0x00808080));
    setPalette(pal);
    setAutoFillBackground(true);
    // The grey is the dialog's background only: the controls on it keep the
    // desktop's colours (every role counts as set, so none comes from the
    // dialog).
    QPalette desktop = QGuiApplication::palette();
    desktop.setResolveMask(~QPalette::ResolveMask(0));

    tabs_ = new QTabWidget(this);
    tabs_->setObjectName(QStringLiteral("SSTab1"));
    tabs_->setToolTip(QStringLiteral(" 各種設定 "));
    // The controls on the tabs inherit this palette from the tab control. The four buttons below
    // are children of the dialog itself, so each has to be given it separately.
    tabs_->setPalette(desktop);
    // The size must be set before the first addTab(), which makes its canvas as large as the tab
    // control is at that moment.
    Place(tabs_, 120, 120, 8550, 4905);
    // The order of these four calls fixes the tab numbers 0 to 3. The remembered tab in OptLATab,
    // the cases in saveTab() and the help topics depend on it.
    buildGeneralTab(addTab(QStringLiteral("環境設定１")));
    buildDisplayTab(addTab(QStringLiteral("環境設定２")));
    buildSeatingTab(addTab(QStringLiteral("初期設定")));
    buildPrintTab(addTab(QStringLiteral("印刷詳細設定")));

    const char *const captions[4] = {"OK", "キャンセル", "適用(&A)", "ヘルプ"};
    const int lefts[4] = {1642, 3037, 4432, 5832};
    std::array<QPushButton *, 4> buttons{};
    for (int i = 0; i < 4; ++i) {
        buttons[i] = Make<QPushButton>(this, Indexed("Command1", i), QString::fromUtf8(captions[i]));
        // Push buttons in a dialog become the default when they get the focus. Turning that off
        // for these four keeps Enter on OK while, say, the help button is focused.
        buttons[i]->setAutoDefault(false);
        buttons[i]->setPalette(desktop);
        Place(buttons[i], lefts[i], 5145, 1300, 300);
    }
    buttons[0]->setDefault(true);
    connect(buttons[0], &QPushButton::clicked, this, &SettingsDialog::okClicked);
    connect(buttons[1], &QPushButton::clicked, this, &QDialog::reject);
    connect(buttons[2], &QPushButton::clicked, this, &SettingsDialog::applyClicked);
    connect(buttons[3], &QPushButton::clicked, this, &SettingsDialog::helpClicked);

    // Needs every control to exist, and the connections too, since setting the controls runs some
    // of the click rules.
    load();
    CentreOnScreen(*this);
}

int SettingsDialog::currentTab() const { return tabs_->currentIndex(); }

// Returns the canvas, not the page, so that the build methods can use positions measured from the
// corner of the tab control. The tab control takes over the page, and the canvas and its placer go
// with the page.
QWidget *SettingsDialog::addTab(const QString &caption)
{
    auto *page = new QWidget;
    // count() is read before the page is inserted, so it equals the index the page is about to
    // get: the first one is named "SSTab1 0".
    page->setObjectName(QStringLiteral("SSTab1 %1").arg(tabs_->count()));
    auto *canvas = new QWidget(page);
    canvas->setGeometry(QRect(QPoint(0, 0), tabs_->size()));
    new CanvasPlacer(tabs_, page, canvas);
    tabs_->addTab(page, caption);
    return canvas;
}

// ---------------------------------------------------------------------------
// Tab "環境設定１"

void SettingsDialog::buildGeneralTab(QWidget *tab)
{
    const char *const captions[5] = {" ロゴの表示(&L)", "最後のアクティブタブ(&A)", "視点（座席側）(&V)",
                                     "ぽとらん結果画面のサイズ XGA (&S)", "座席の配置（均等割付）(&H)"};
    for (int i = 0; i < 5; ++i) {
        check1_[i] = Make<QCheckBox>(tab, Indexed("Check1", i), QString::fromUtf8(captions[i]));
        Place(check1_[i], 2445, 450 + 360 * i, 4200, 300);
    }
    check1_[3]->setToolTip(QStringLiteral(" ぽとらん結果画面のサイズ (1024×768) "));

    // The first frame ends at 2070 + 2220 = 4290 and the second starts at 4260, so their borders
    // overlap by 30 twips.
    QGroupBox *frames[2] = {Frame(tab, 12, QStringLiteral(" ダブルクリックで終了 "), 2070, 2370, 2220, 2295),
                            Frame(tab, 13, QStringLiteral(" 画面のセンタリング "), 4260, 2370, 2220, 2295)};
    for (int f = 0; f < 2; ++f) {
        for (int n = 0; n < 5; ++n) {
            // Ticks 5 to 9 belong to the first frame and 10 to 14 to the second: f = 1 and n = 2
            // give 12, the centring of ぽとらん条件. load() and generalValues() use the same numbering.
            const int index = 5 + 5 * f + n;
            check1_[index] = Make<QCheckBox>(frames[f], Indexed("Check1", index), QString::fromUtf8(kWindowNames[n]));
            // Both frames carry the same five captions, so the frame title is put in front to tell
            // them apart when they are read aloud.
            check1_[index]->setAccessibleName(frames[f]->title().trimmed() + QLatin1Char(' ')
                                              + QString::fromUtf8(kWindowNames[n]));
            Place(check1_[index], 240, 330 + 360 * n, 1900, 300);
        }
    }
}

// ---------------------------------------------------------------------------
// Tab "環境設定２"

void SettingsDialog::buildDisplayTab(QWidget *tab)
{
    // " 背景 ": the four colour schemes, each with a picture of its colours, and a picture of one's own.
    QGroupBox *back = Frame(tab, 0, QStringLiteral(" 背景 "), 260, 540, 1965, 3885);
    auto *area = new QWidget(back);
    area->setObjectName(QStringLiteral("Picture1"));
    Place(area, 60, 300, 1845, 3500);
    for (int n = 0; n < 5; ++n) {
        const int top = 765 * n;
        option1_[n] = Make<QRadioButton>(area, Indexed("Option1", n));
        // toggled also comes from the button that is being switched off, so the handler acts on
        // the one switched on and ignores the other.
        connect(option1_[n], &QRadioButton::toggled, this, [this, n](bool on) {
            if (on)
                chooseScheme(n);
        });
        if (n < 4) {
            Place(option1_[n], 180, top + 142, 300, 300);
            option1_[n]->setAccessibleName(QStringLiteral("背景 ") + QString::fromUtf8(kSchemeNames[n]));
            image1_[n] = Make<ClickLabel>(area, Indexed("Image1", n));
            Place(image1_[n], 600, top, 780, 585);
            image1_[n]->setToolTip(QLatin1Char(' ') + QString::fromUtf8(kSchemeNames[n]) + QLatin1Char(' '));
            image1_[n]->setAccessibleName(QString::fromUtf8(kSchemeNames[n]));
            image1_[n]->setFrameShape(QFrame::Box);
            image1_[n]->setScaledContents(true);
            // Drawn at the screen's pixel density, so its title stays sharp there.
            const qreal dpr = devicePixelRatioF();
            // The picture is made larger by the pixel ratio and then marked with that ratio, so it
            // keeps its logical size: at 1.5 it has one and a half times the pixels each way.
            QPixmap thumb = QPixmap::fromImage(SchemeThumbnail(n, Twips::Size(780, 585) * dpr));
            thumb.setDevicePixelRatio(dpr);
            image1_[n]->setPixmap(thumb);
            // A click on the picture checks its radio button, and the button's own signal then
            // runs chooseScheme(), so both ways of choosing take the same path.
            connect(image1_[n], &ClickLabel::clicked, this, [this, n] { option1_[n]->setChecked(true); });
        } else {
            option1_[n]->setText(QStringLiteral("その他"));
            Place(option1_[n], 180, top, 1000, 300);
        }
    }
    command2_ = Make<QPushButton>(area, QStringLiteral("Command2"));
    // The style's folder comes in one small size only; the program's own
    // open-folder picture is drawn for high-density screens too.
    command2_->setIcon(ToolbarPicture(QStringLiteral("open")));
    command2_->setToolTip(QStringLiteral(" その他 "));
    command2_->setAccessibleName(QStringLiteral("背景画像の選択"));
    Place(command2_, 1200, 3030 - 15, 420, 330);
    connect(command2_, &QPushButton::clicked, this, &SettingsDialog::chooseBackgroundPicture);

    // " 表示文字数 "
    QGroupBox *keta = Frame(tab, 1, QStringLiteral(" 表示文字数 "), 2430, 540, 2280, 1545);
    const char *const ketaCaptions[3] = {"４文字（８文字）", "５文字（10文字）", "６文字（12文字）"};
    for (int n = 0; n < 3; ++n) {
        // Radio buttons exclude each other among siblings, so each group needs a parent of its
        // own. Putting two groups into one frame would let a choice in one clear the other.
        option2_[n] = Make<QRadioButton>(keta, Indexed("Option2", n), QString::fromUtf8(ketaCaptions[n]));
        Place(option2_[n], 240, 360 + 360 * n, 1900, 300);
        connect(option2_[n], &QRadioButton::toggled, this, [this, n](bool on) {
            if (on)
                workKeta_ = qint16(n);
        });
    }

    // " カウントダウン画面 "
    QGroupBox *count = Frame(tab, 2, QStringLiteral(" カウントダウン画面 "), 4930, 540, 3360, 4035);
    check2_ = Make<QCheckBox>(count, QStringLiteral("Check2"), QStringLiteral("表示"));
    check2_->setAccessibleName(QStringLiteral("カウントダウン画面の表示"));
    Place(check2_, 240, 360, 1000, 300);
    connect(check2_, &QCheckBox::toggled, this, &SettingsDialog::countdownTicked);
    label2_ = Make<QLabel>(count, Indexed("Label2", 0));
    label2_->setToolTip(QStringLiteral(" 表示するコマ数 "));
    label2_->setAccessibleName(QStringLiteral("表示するコマ数"));
    label2_->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    label2_->setFrameShape(QFrame::Panel);
    label2_->setFrameShadow(QFrame::Sunken);
    Place(label2_, 1500, 360, 600, 300);
    upDown1_ = Make<ArrowScrollBar>(count, QStringLiteral("UpDown1"));
    upDown1_->setRange(0, 10);
    upDown1_->setSingleStep(1);
    upDown1_->setPageStep(1);
    upDown1_->setToolTip(QStringLiteral(" 表示するコマ数 "));
    upDown1_->setAccessibleName(QStringLiteral("表示するコマ数"));
    Place(upDown1_, 2100, 360, 255, 300);
    // The label is more than a display: displayValues() hands its text on as the count, so it has
    // to follow the bar.
    connect(upDown1_, &QScrollBar::valueChanged, this, [this](int v) { SetShownText(label2_, QString::number(v)); });
    auto *frames = new QLabel(QStringLiteral("コマ"), count);
    frames->setObjectName(QStringLiteral("Label2(1)"));
    Place(frames, 2415, 360, 600, 300);

    const char *const sizeCaptions[4] = {"VGA", "SVGA", "XGA", "画面サイズ"};
    const char *const sizeTips[4] = {" VGA (640×480) ", " SVGA (800×600) ", " XGA (1024×768） ", " 画面ｻｲｽﾞ "};
    for (int n = 0; n < 4; ++n) {
        option3_[n] = Make<QRadioButton>(count, Indexed("Option3", n), QString::fromUtf8(sizeCaptions[n]));
        option3_[n]->setToolTip(QString::fromUtf8(sizeTips[n]));
        // Fills two columns row by row: n = 3 gives left 240 + 1480 = 1720 and top 780 + 330 =
        // 1110.
        Place(option3_[n], 240 + 1480 * (n % 2), 780 + 330 * (n / 2), 1400, 300);
        connect(option3_[n], &QRadioButton::toggled, this, [this, n](bool on) {
            if (on)
                workWsize_ = qint16(n);
        });
    }
    // Button n stands for second n + 1, and n is also its index in workKoma_ and in Key::Koma(n).
    for (int n = 0; n < 10; ++n) {
        const QString digits = QString::fromUtf8(kFullDigits[n]);
        command3_[n] = Make<QPushButton>(count, Indexed("Command3", n),
                                         QStringLiteral("･･･") + digits + QStringLiteral("秒"));
        command3_[n]->setToolTip(QLatin1Char(' ') + digits + QStringLiteral("秒 "));
        command3_[n]->setAccessibleName(QStringLiteral("カウントダウン画像 ") + digits + QStringLiteral("秒"));
        // Fills two columns of five from top to bottom, unlike the size buttons above: n = 7 gives
        // left 1720 and top 1560 + 900 = 2460.
        Place(command3_[n], 240 + 1480 * (n / 5), 1560 + 450 * (n % 5), 1400, 360);
        connect(command3_[n], &QPushButton::clicked, this, [this, n] { chooseCountdownPicture(n); });
    }

    // " 編集ソフト "
    QGroupBox *editor = Frame(tab, 3, QStringLiteral(" 編集ソフト "), 2430, 2250, 2280, 1185);
    option4_[0] = Make<QRadioButton>(editor, Indexed("Option4", 0), QStringLiteral("標準（ペイント）"));
    Place(option4_[0], 240, 330, 1900, 300);
    option4_[1] = Make<QRadioButton>(editor, Indexed("Option4", 1), QStringLiteral("その他"));
    Place(option4_[1], 240, 720, 1000, 300);
    for (int n = 0; n < 2; ++n)
        connect(option4_[n], &QRadioButton::toggled, this, [this, n](bool on) {
            if (on)
                chooseEditChoice(n);
        });
    command4_ = Make<QPushButton>(editor, QStringLiteral("Command4"));
    command4_->setIcon(ToolbarPicture(QStringLiteral("open")));
    command4_->setToolTip(QStringLiteral(" その他 "));
    command4_->setAccessibleName(QStringLiteral("編集ソフトの選択"));
    Place(command4_, 1260, 705, 420, 330);
    connect(command4_, &QPushButton::clicked, this, &SettingsDialog::chooseEditor);
}

// ---------------------------------------------------------------------------
// Tab "初期設定"

void SettingsDialog::buildSeatingTab(QWidget *tab)
{
    // The name colours of each sex: a sample name and its text and background buttons.
    QGroupBox *sexFrames[2] = {Frame(tab, 5, QStringLiteral(" 男 "), 420, 630, 1800, 1500),
                               Frame(tab, 4, QStringLiteral(" 女 "), 2185, 630, 1800, 1500)};
    const char *const names[2] = {"太郎", "花子"};
    const char *const sexes[2] = {"男", "女"};
    for (int s = 0; s < 2; ++s) {
        label3_[s] = Make<QLabel>(sexFrames[s], Indexed("Label3", s), QString::fromUtf8(names[s]));
        label3_[s]->setAlignment(Qt::AlignCenter);
        label3_[s]->setFrameShape(QFrame::Box);
        Place(label3_[s], 412, 420, 975, 300);
        for (int b = 0; b < 2; ++b) {
            // Each sex has its text colour followed by its background: 0 and 1 for male, 2 and 3
            // for female. The same number indexes workHCol_ and is passed to PairPartner().
            const int n = 2 * s + b;
            command5_[n] = Make<QPushButton>(sexFrames[s], Indexed("Command5", n),
                                             b == 0 ? QStringLiteral("字") : QStringLiteral("背"));
            command5_[n]->setToolTip(b == 0 ? QStringLiteral(" 文字色 ") : QStringLiteral(" 背景色 "));
            command5_[n]->setAccessibleName(QString::fromUtf8(sexes[s])
                                            + (b == 0 ? QStringLiteral(" 文字色") : QStringLiteral(" 背景色")));
            Place(command5_[n], 412 + 555 * b, 915, 420, 360);
            connect(command5_[n], &QPushButton::clicked, this, [this, n] { chooseColour(n); });
        }
    }

    // " 列 ": the boy/girl pattern, previewed on the two front rows.
    patternFrame_ = Frame(tab, 6, QStringLiteral(" 列 "), 420, 2310, 3585, 2160);
    check3_ = Make<QCheckBox>(patternFrame_, QStringLiteral("Check3"), QStringLiteral("男女別"));
    check3_->setAccessibleName(QStringLiteral("男女別の列"));
    Place(check3_, 240, 1770, 1200, 300);
    // The labels get no position here; placePreview() sets it during load(), as it depends on the
    // view option. Those of the second row carry no number, so the accessible name is what
    // identifies the seat.
    for (int i = 0; i < 8; ++i) {
        const QString seat = QString::fromUtf8(kFullDigits[i]);
        label4_[i] = Make<ClickLabel>(patternFrame_, Indexed("Label4", i), seat);
        label4_[i]->setAccessibleName(QStringLiteral("前から１列目 座席 ") + seat);
        label7_[i] = Make<ClickLabel>(patternFrame_, Indexed("Label7", i));
        label7_[i]->setAccessibleName(QStringLiteral("前から２列目 座席 ") + seat);
        for (ClickLabel *l : {label4_[i], label7_[i]}) {
            l->setAlignment(Qt::AlignCenter);
            l->setFrameShape(QFrame::Box);
            l->setCursor(Qt::PointingHandCursor);
        }
        connect(label4_[i], &ClickLabel::clicked, this, [this, i] { previewClicked(0, i); });
        connect(label7_[i], &ClickLabel::clicked, this, [this, i] { previewClicked(1, i); });
    }
    // Index 8 follows the eight labels of the second row, which have 0 to 7 under the same stem.
    dots_ = Make<QLabel>(patternFrame_, Indexed("Label7", 8), QStringLiteral("・・　　　 ・・　　　 ・・　　　 ・・"));
    dots_->setAccessibleName(QStringLiteral("後ろの列"));
    desk_ = Make<QLabel>(patternFrame_, Indexed("Label1", 10), QStringLiteral("教 卓"));
    desk_->setAlignment(Qt::AlignCenter);
    desk_->setFrameShape(QFrame::Box);

    // " せき順 ": the seat sequence of the number order.
    QGroupBox *order = Frame(tab, 7, QStringLiteral(" せき順 "), 4260, 630, 2295, 2595);
    check4_ = Make<QCheckBox>(order, QStringLiteral("Check4"), QStringLiteral("番号順"));
    Place(check4_, 240, 360, 1800, 300);
    const char *const orderCaptions[4] = {"右から左 （ ← ）", "左から右 （ → ）", "右から左 （ ↑ ）",
                                          "左から右 （ ↑ ）"};
    for (int n = 0; n < 4; ++n) {
        option5_[n] = Make<QRadioButton>(order, Indexed("Option5", n), QString::fromUtf8(orderCaptions[n]));
        Place(option5_[n], 240, 1020 + 360 * n, 1900, 300);
        connect(option5_[n], &QRadioButton::toggled, this, [this, n](bool on) {
            if (on)
                workArr2_ = qint16(n);
        });
    }
    // The order buttons matter just while the number order is on. Disabling them keeps their
    // selection, and seatingValues() still passes workArr2_ on.
    connect(check4_, &QCheckBox::toggled, this, [this](bool on) {
        for (QRadioButton *o : option5_)
            o->setEnabled(on);
    });

    // " 教卓 ": whether and where the teacher's desk is shown.
    QGroupBox *desk = Frame(tab, 8, QStringLiteral(" 教卓 "), 6820, 630, 1305, 2595);
    check5_ = Make<QCheckBox>(desk, QStringLiteral("Check5"), QStringLiteral("表示"));
    check5_->setAccessibleName(QStringLiteral("教卓の表示"));
    Place(check5_, 230, 360, 1000, 300);
    const char *const deskCaptions[4] = {"右側", "中央", "左側", "任意"};
    for (int n = 0; n < 4; ++n) {
        option6_[n] = Make<QRadioButton>(desk, Indexed("Option6", n), QString::fromUtf8(deskCaptions[n]));
        option6_[n]->setAccessibleName(QStringLiteral("教卓 ") + QString::fromUtf8(deskCaptions[n]));
        // The subtractions turn positions on the tab into positions inside the frame at (6820,
        // 630): left is 230, and n = 2 gives top 1020 + 720 = 1740.
        Place(option6_[n], 7050 - 6820, 1650 - 630 + 360 * n, 1000, 300);
        connect(option6_[n], &QRadioButton::toggled, this, [this, n](bool on) {
            if (on)
                workKyo2_ = qint16(n);
        });
    }
    connect(check5_, &QCheckBox::toggled, this, [this](bool on) {
        for (QRadioButton *o : option6_)
            o->setEnabled(on);
    });
}

// ---------------------------------------------------------------------------
// Tab "印刷詳細設定"

void SettingsDialog::buildPrintTab(QWidget *tab)
{
    // The switch of the printing method; kept on by start-up and never shown.
    check6_[0] = Make<QCheckBox>(tab, Indexed("Check6", 0), QStringLiteral("新 印刷方式"));
    check6_[0]->setToolTip(QStringLiteral(" 新 印刷方式 ON/OFF "));
    Place(check6_[0], 300, 480, 2000, 300);
    // Though hidden, this box still counts: load() sets it, printSwitchChanged() uses it to enable
    // other controls, and printValues() returns it as newPrn[0].
    check6_[0]->setVisible(false);

    QGroupBox *print = Frame(tab, 14, QStringLiteral(" 印刷関連 "), 300, 870, 2460, 3405);
    const char *const captions[8] = {"男女識別符号", "番号",   "ステータスバー", "カラー",
                                     "机の塗潰し",   "明朝体", "上余白",         "左余白"};
    for (int n = 1; n <= 8; ++n) {
        // The captions belong to boxes 1 to 8, because 0 is the hidden switch above; hence n - 1.
        check6_[n] = Make<QCheckBox>(print, Indexed("Check6", n), QString::fromUtf8(captions[n - 1]));
        // The two margin boxes are narrower: they end at 240 + 1080 = 1320, just before the
        // readouts that start at 1350.
        Place(check6_[n], 240, 330 + 360 * (n - 1), n >= 7 ? 1080 : 2000, 300);
    }
    // These three boxes decide whether other controls are enabled; ticking one of the rest changes
    // nothing but itself.
    for (int n : {0, 7, 8})
        connect(check6_[n], &QCheckBox::toggled, this, &SettingsDialog::printSwitchChanged);

    const char *const marginTips[2] = {" 上余白 ", " 左余白 "};
    const int labelTops[2] = {2530, 2905};
    const int barTops[2] = {2560, 2935};
    for (int k = 0; k < 2; ++k) {
        label5_[k] = Make<QLabel>(print, Indexed("Label5", k));
        label5_[k]->setToolTip(QString::fromUtf8(marginTips[k]));
        label5_[k]->setAccessibleName(QString::fromUtf8(marginTips[k]).trimmed() + QStringLiteral(" (mm)"));
        label5_[k]->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
        label5_[k]->setIndent(4);
        label5_[k]->setFrameShape(QFrame::Panel);
        label5_[k]->setFrameShadow(QFrame::Sunken);
        // A dark readout, so that the light value colours stand out.
        SetColours(label5_[k], Colours::ToQColor(0x00FFFF80), Qt::black);
        Place(label5_[k], 1350, labelTops[k], 855, 300);
        vscroll1_[k] = Make<ArrowScrollBar>(print, Indexed("VScroll1", k));
        vscroll1_[k]->setRange(-250, 250);
        vscroll1_[k]->setSingleStep(1);
        vscroll1_[k]->setPageStep(10);
        vscroll1_[k]->setAccessibleName(QString::fromUtf8(marginTips[k]).trimmed());
        Place(vscroll1_[k], 1940, barTops[k], 255, 255);
        // The bar covers 1940 to 2195 and the readout 1350 to 2205, so the bar must lie above the
        // label to be seen and clicked.
        vscroll1_[k]->raise();
        connect(vscroll1_[k], &QScrollBar::valueChanged, this, [this, k] { showMargin(k); });
    }

    // The three frames for seats left out of print each start 25 or 30 twips before the previous
    // one ends, so neighbouring borders overlap: this one begins at 2730, while the frame before
    // it ends at 2760.
    QGroupBox *rows = Frame(tab, 11, QStringLiteral(" 非印刷 （行 ） "), 2730, 870, 1855, 3405);
    const char *const rowCaptions[7] = {"No. 1～ 8", "No. 9～16", "No.17～24", "No.25～32",
                                        "No.33～40", "No.41～48", "No.49～56"};
    // Box k stands for the eight seats from 8k + 1 on: k = 2 covers 17 to 24.
    for (int k = 0; k < 7; ++k) {
        check7_[k] = Make<QCheckBox>(rows, Indexed("Check7", k), QString::fromUtf8(rowCaptions[k]));
        check7_[k]->setAccessibleName(QStringLiteral("非印刷の行 ") + QString::fromUtf8(rowCaptions[k]));
        Place(check7_[k], 240, 330 + 360 * k, 1500, 300);
    }
    QGroupBox *columns = Frame(tab, 10, QStringLiteral(" 非印刷 （列 ） "), 4560, 870, 1855, 3405);
    for (int k = 0; k < 8; ++k) {
        // A column takes one seat from each of the seven rows, in steps of 8: k = 0 runs 1, 9, 17
        // and so on to 49. The caption names the first and the last.
        const QString caption = QStringLiteral("No. %1～%2").arg(k + 1).arg(k + 49);
        check8_[k] = Make<QCheckBox>(columns, Indexed("Check8", k), caption);
        check8_[k]->setAccessibleName(QStringLiteral("非印刷の列 ") + caption);
        Place(check8_[k], 240, 330 + 360 * k, 1500, 300);
    }
    QGroupBox *seats = Frame(tab, 9, QStringLiteral(" 非印刷 （座席 ） "), 6390, 870, 1855, 3405);
    for (int k = 0; k < 12; ++k) {
        const int left = k < 6 ? 240 : 1020;
        // Six entries go down each column: k = 7 stands in the second one at top 375 + 450 = 825.
        const int top = 375 + 450 * (k % 6);
        label6_[k] = Make<QLabel>(seats, Indexed("Label6", k));
        label6_[k]->setToolTip(QStringLiteral(" 座席 "));
        label6_[k]->setAccessibleName(QStringLiteral("非印刷の座席 %1").arg(k + 1));
        label6_[k]->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        // The right margin keeps the digits clear of the arrows that are placed over the end of
        // the label.
        label6_[k]->setContentsMargins(0, 0, Twips::ToPx(270), 0);
        label6_[k]->setFrameShape(QFrame::Panel);
        label6_[k]->setFrameShadow(QFrame::Sunken);
        label6_[k]->setAutoFillBackground(true);
        label6_[k]->setBackgroundRole(QPalette::Base);
        Place(label6_[k], left, top, 585, 300);
        vscroll2_[k] = Make<ArrowScrollBar>(seats, Indexed("VScroll2", k));
        // Seats are numbered from 1, so the lower end 0 names no seat.
        vscroll2_[k]->setRange(0, SeatPlan::SeatCount);
        vscroll2_[k]->setSingleStep(1);
        vscroll2_[k]->setPageStep(48);
        vscroll2_[k]->setAccessibleName(QStringLiteral("非印刷の座席 %1").arg(k + 1));
        // The arrows sit in the right end of the number, as in a spin box.
        Place(vscroll2_[k], left + 585 - 270, top + 30, 240, 240);
        vscroll2_[k]->raise();
        connect(vscroll2_[k], &QScrollBar::valueChanged, this,
                [this, k](int v) { SetShownText(label6_[k], QString::number(v)); });
    }
}

// ---------------------------------------------------------------------------
// Opening

void SettingsDialog::load()
{
    const AppState &s = ctx_.state;
    auto opt = [&s](const QString &key) { return s.opt(key); };

    // Tab 0. The dialog opens on the remembered tab whatever OptLAct says.
    check1_[0]->setChecked(TickFromSetting(opt(Key::OptLogo)));
    check1_[1]->setChecked(TickFromSetting(opt(Key::OptLAct)));
    // The result is used directly as a tab index, so the limits must match the four tabs.
    tabs_->setCurrentIndex(NearestChoice(opt(Key::OptLATab), 0, 3));
    check1_[2]->setChecked(TickFromSetting(opt(Key::OptView)));
    // Ticked for the exact text "2", unlike its neighbours, which go through TickFromSetting().
    check1_[3]->setChecked(opt(Key::OptRsize) == QLatin1String("2"));
    check1_[4]->setChecked(TickFromSetting(opt(Key::OptLay)));
    for (int n = 0; n < 5; ++n) {
        check1_[n + 5]->setChecked(opt(Key::OptDEnd(n)) == QLatin1String("1"));
        check1_[n + 10]->setChecked(opt(Key::OptCenter(n)) == QLatin1String("1"));
    }

    // Tab 1. Setting a choice runs its click rule, so the working values
    // follow what the controls show.
    workScheme_ = opt(Key::OptMColor);
    option1_[NearestChoice(workScheme_, 0, 4)]->setChecked(true);
    // Called directly as well, because setChecked() sends no signal when nothing changes. It also
    // replaces the text just read with the number of the button shown, so a stored value without a
    // button is not carried along.
    chooseScheme(NearestChoice(workScheme_, 0, 4));
    option2_[NearestChoice(opt(Key::OptKeta), 0, 2)]->setChecked(true);
    workKeta_ = qint16(NearestChoice(opt(Key::OptKeta), 0, 2));
    option4_[NearestChoice(opt(Key::OptEdit), 0, 1)]->setChecked(true);
    chooseEditChoice(NearestChoice(opt(Key::OptEdit), 0, 1));
    // Has to come after chooseEditChoice(), which overwrites the path with its own start value;
    // the other way round the stored editor would be lost.
    workEditPath_ = opt(Key::OptEdit2);
    check2_->setChecked(TickFromSetting(opt(Key::OptWait)));
    upDown1_->setValue(NearestChoice(opt(Key::WaitTime), 0, 10));
    // Written directly because a stored count of 0 leaves the bar where it already is, and then no
    // signal fills the label.
    SetShownText(label2_, QString::number(upDown1_->value()));
    option3_[NearestChoice(opt(Key::OptWsize), 0, 3)]->setChecked(true);
    workWsize_ = qint16(NearestChoice(opt(Key::OptWsize), 0, 3));
    for (int n = 0; n < 10; ++n)
        workKoma_[n] = opt(Key::Koma(n));
    // A new check box starts unticked, so a stored "off" sends no signal; without this call the
    // bar and the picture buttons would stay enabled.
    countdownTicked(check2_->isChecked());

    // Tab 2.
    for (int n = 0; n < 4; ++n)
        workHCol_[n] = NameColourSetting(s.options, n);
    showPreviewLabelColours();
    check3_->setChecked(TickFromSetting(opt(Key::OptClm1)));
    // The rows show one of two patterns; the settings follow what they show.
    workClm2_ = ClmShown(opt(Key::OptClm2));
    workClm22_ = ClmShown(opt(Key::OptClm22));
    // Reads workClm2_ and workClm22_, so both must have been set before this point.
    showPreviewRows();
    placePreview();
    check4_->setChecked(TickFromSetting(opt(Key::OptArr)));
    option5_[NearestChoice(opt(Key::OptArr2), 0, 3)]->setChecked(true);
    workArr2_ = qint16(NearestChoice(opt(Key::OptArr2), 0, 3));
    // Repeats the rule of the toggled handler for the case where the tick did not change and the
    // handler did not run.
    for (QRadioButton *o : option5_)
        o->setEnabled(check4_->isChecked());
    check5_->setChecked(TickFromSetting(opt(Key::OptKyo)));
    option6_[NearestChoice(opt(Key::OptKyo2), 0, 3)]->setChecked(true);
    workKyo2_ = qint16(NearestChoice(opt(Key::OptKyo2), 0, 3));
    for (QRadioButton *o : option6_)
        o->setEnabled(check5_->isChecked());

    // Tab 3.
    for (int n = 0; n < 9; ++n)
        check6_[n]->setChecked(TickFromSetting(opt(Key::OptNewPrn(n))));
    for (int k = 0; k < 2; ++k) {
        // The margins follow the nine ticks in the same key family: 9 is the top margin and 10 the
        // left. The limits equal the range of the bar.
        vscroll1_[k]->setValue(NearestChoice(opt(Key::OptNewPrn(9 + k)), -250, 250));
        // Fills the readout even for a margin of 0, where setValue() changes nothing and stays
        // silent.
        showMargin(k);
    }
    // Runs after the boxes have been set, since it works out the enabled states from them.
    printSwitchChanged();
    for (int k = 0; k < 7; ++k)
        check7_[k]->setChecked(TickFromSetting(opt(Key::NoLine(k))));
    for (int k = 0; k < 8; ++k)
        check8_[k]->setChecked(TickFromSetting(opt(Key::NoRow(k))));
    for (int k = 0; k < 12; ++k) {
        // The limit 56 is seven rows of eight seats, the last number among the row captions.
        vscroll2_[k]->setValue(NearestChoice(opt(Key::NoZaseki(k)), 0, 56));
        SetShownText(label6_[k], QString::number(vscroll2_[k]->value()));
    }
}

// ---------------------------------------------------------------------------
// Buttons

void SettingsDialog::okClicked()
{
    const int tab = currentTab();
    SaveGeneralTab(generalValues(), tab, write_);
    // A missing picture editor stops that tab's save after its message; the
    // dialog still closes and the other tabs are saved.
    SaveDisplayTab(ctx_, displayValues(), this, write_);
    SaveSeatingTab(seatingValues(), write_);
    SavePrintTab(printValues(), write_);
    accept();
}

void SettingsDialog::applyClicked()
{
    const int tab = currentTab();
    // Looks at the option in use and runs before saveTab(), so a tick just set on the first tab
    // does not count here yet.
    if (ctx_.state.opt(Key::OptLAct) == QLatin1String("1"))
        ctx_.writeOption(Key::OptLATab, QString::number(tab));
    // Only the second tab can report failure, when no picture editor is named. The focus then goes
    // to the button that chooses one, which is on that same tab.
    if (!saveTab(tab))
        command4_->setFocus(Qt::OtherFocusReason);
}

// False means that the save stopped early; the other three tabs have no such case. An index
// outside 0 to 3 saves nothing and still returns true.
bool SettingsDialog::saveTab(int tab)
{
    switch (tab) {
    case 0: SaveGeneralTab(generalValues(), tab, write_); return true;
    case 1: return SaveDisplayTab(ctx_, displayValues(), this, write_);
    case 2: SaveSeatingTab(seatingValues(), write_); return true;
    case 3: SavePrintTab(printValues(), write_); return true;
    default: return true;
    }
}

void SettingsDialog::helpClicked()
{
    // Without a help service the button does nothing. The topics are numbered in tab order, 10035
    // for the first tab to 10038 for the last, so reordering the tabs would open the wrong page.
    if (ctx_.help)
        ctx_.help->ShowHelpTopic(this, 10035 + currentTab());
}

GeneralTabValues SettingsDialog::generalValues() const
{
    GeneralTabValues v;
    for (int i = 0; i < 15; ++i)
        v.ticks[i] = check1_[i]->isChecked();
    return v;
}

DisplayTabValues SettingsDialog::displayValues() const
{
    DisplayTabValues v;
    v.scheme = workScheme_;
    v.keta = workKeta_;
    v.editChoice = workEditChoice_;
    v.editPath = workEditPath_;
    v.wait = check2_->isChecked();
    // Takes the label's text rather than the bar's value. The two agree because load() and the
    // bar's signal both write the label.
    v.waitTimeText = label2_->text();
    v.wsize = workWsize_;
    v.koma = workKoma_;
    return v;
}

SeatingTabValues SettingsDialog::seatingValues() const
{
    SeatingTabValues v;
    v.hcol = workHCol_;
    v.clm1 = check3_->isChecked();
    v.clm2 = workClm2_;
    v.clm22 = workClm22_;
    v.arr = check4_->isChecked();
    v.arr2 = workArr2_;
    v.kyo = check5_->isChecked();
    v.kyo2 = workKyo2_;
    return v;
}

PrintTabValues SettingsDialog::printValues() const
{
    PrintTabValues v;
    for (int n = 0; n < 9; ++n)
        v.newPrn[n] = check6_[n]->isChecked();
    // The margins are read even while their bars are disabled, so switching a margin off does not
    // lose its number.
    v.topMargin = vscroll1_[0]->value();
    v.leftMargin = vscroll1_[1]->value();
    for (int k = 0; k < 7; ++k)
        v.noLine[k] = check7_[k]->isChecked();
    for (int k = 0; k < 8; ++k)
        v.noRow[k] = check8_[k]->isChecked();
    for (int k = 0; k < 12; ++k)
        v.noZaseki[k] = vscroll2_[k]->value();
    return v;
}

// ---------------------------------------------------------------------------
// Tabs 0 and 1

void SettingsDialog::chooseScheme(int n)
{
    workScheme_ = QString::number(n);
    // The file button belongs to choice 4, a picture of one's own; the four colour schemes need no
    // file.
    command2_->setEnabled(n == 4);
}

void SettingsDialog::chooseBackgroundPicture()
{
    FileChooser chooser{QStringLiteral("背景画像の選択"), kPictureFilter, ctx_.chooserFolder(),
                        ctx_.state.opt(Key::Maing)};
    const FileChoice choice = ctx_.dialogs.openFile(this, chooser);
    // The path goes straight into the in-memory options rather than a work member, and
    // DisplayTabValues has no field for it. After a cancel the earlier path stays.
    if (!choice.cancelled())
        ctx_.state.setOpt(Key::Maing, choice.path);
}

void SettingsDialog::chooseEditChoice(int n)
{
    workEditChoice_ = qint16(n);
    command4_->setEnabled(n == 1);
    // Each choice resets the path: 0 names the standard editor, and 1 leaves it empty until
    // chooseEditor() supplies one. A caller that wants to keep a path must set it afterwards, as
    // load() does.
    workEditPath_ = n == 1 ? QString() : QStringLiteral("MSPAINT.EXE");
}

void SettingsDialog::chooseEditor()
{
    FileChooser chooser{QStringLiteral("編集ｿﾌﾄの選択"), QStringLiteral("実行形式(*.EXE)|*.EXE|全てのﾌｧｲﾙ(*.*)|*.*"),
                        ctx_.chooserFolder(), QString()};
    const FileChoice choice = ctx_.dialogs.openFile(this, chooser);
    // Held in the work member until OK or Apply saves the tab.
    if (!choice.cancelled())
        workEditPath_ = choice.path;
}

void SettingsDialog::chooseCountdownPicture(int n)
{
    FileChooser chooser{QStringLiteral("ｶｳﾝﾄﾀﾞｳﾝ画面の選択"), kPictureFilter, ctx_.chooserFolder(), workKoma_[n]};
    const FileChoice choice = ctx_.dialogs.openFile(this, chooser);
    if (!choice.cancelled())
        workKoma_[n] = choice.path;
}

void SettingsDialog::countdownTicked(bool on)
{
    // Only the count and the ten picture buttons follow the tick; the four size choices stay
    // available.
    upDown1_->setEnabled(on);
    for (QPushButton *b : command3_)
        b->setEnabled(on);
}

// ---------------------------------------------------------------------------
// Tab 2

void SettingsDialog::chooseColour(int n)
{
    const std::optional<quint32> chosen = ctx_.dialogs.chooseColour(this, quint32(ReadInt(workHCol_[n])));
    if (!chosen)
        return;
    // Compared before anything is stored, and against the colour being edited rather than the
    // saved one: for the female text colour, n = 2, the other member of the pair is workHCol_[3].
    // On a match the message appears and the old colour stays.
    if (SameColour(*chosen, workHCol_[PairPartner(n)])) {
        ctx_.dialogs.message(this, QStringLiteral("文字と背景に同じ色を設定しようとしました。"),
                             QStringLiteral("設定色確認"), MsgIcon::Error, MsgButtons::Ok);
        return;
    }
    // A chosen colour is kept as a decimal number whatever form the text had before: 0x00FFFFC0
    // becomes "16777152".
    workHCol_[n] = QString::number(*chosen);
    showPreviewLabelColours();
}

void SettingsDialog::showPreviewLabelColours()
{
    const QPalette pal = palette();
    // Entries 0 and 1 are the text and background of the male sample, 2 and 3 those of the female
    // one.
    SetColours(label3_[0], Colours::FromSetting(workHCol_[0], pal), Colours::FromSetting(workHCol_[1], pal));
    SetColours(label3_[1], Colours::FromSetting(workHCol_[2], pal), Colours::FromSetting(workHCol_[3], pal));
}

void SettingsDialog::showPreviewRows()
{
    // The two front rows are seats 1 to 8 and 9 to 16 of the plan. They always
    // show the colours in use, not the ones being edited.
    const QPalette pal = palette();
    for (int row = 0; row < 2; ++row) {
        for (int i = 0; i < SeatPlan::SeatsPerRow; ++i) {
            ClickLabel *l = row == 0 ? label4_[i] : label7_[i];
            // The loops count from 0, while rows and seats of the plan count from 1. The pattern
            // comes from the work members, so a click shows at once, before it is saved.
            const qint16 sex = SeatPlan::PatternSex(SeatPlan::SeatAt(row + 1, i + 1), workClm2_, workClm22_);
            const SeatPlan::SexColours c = SeatPlan::ColoursOfSex(sex, ctx_.state.options);
            SetColours(l, Colours::ToQColor(c.text, pal), Colours::ToQColor(c.back, pal));
        }
    }
}

void SettingsDialog::placePreview()
{
    // The plan is drawn as the stored OptView says when the dialog opens.
    const PreviewGeometry g = PreviewGeometryFor(ctx_.state.opt(Key::OptView));
    // Both rows share the left positions in seatLeft and differ in their tops. The coordinates are
    // relative to the pattern frame, the parent of these labels.
    for (int i = 0; i < 8; ++i) {
        Place(label4_[i], g.seatLeft[i], g.firstRowTop, 315, 315);
        Place(label7_[i], g.seatLeft[i], g.secondRowTop, 315, 315);
    }
    Place(dots_, 300, g.dotsTop, 3100, 240);
    Place(desk_, 1440, g.deskTop, 705, 255);
}

// Sets the pattern of the clicked row and leaves the other row alone. Clicking index 2, the seat
// numbered 3, gives "1", so seats 1, 3, 5 and 7 of that row become female; clicking a seat that is
// already female changes nothing.
void SettingsDialog::previewClicked(int row, int seat)
{
    (row == 0 ? workClm2_ : workClm22_) = ClmAfterClick(seat);
    showPreviewRows();
}

// ---------------------------------------------------------------------------
// Tab 3

void SettingsDialog::printSwitchChanged()
{
    const bool on = check6_[0]->isChecked();
    // Desk filling and the two margins depend on the hidden switch; boxes 1 to 4 and 6 stay
    // enabled either way.
    for (int n : {5, 7, 8})
        check6_[n]->setEnabled(on);
    // A margin bar needs both the switch and its own tick: with the switch on and box 7 clear, the
    // top margin bar stays disabled.
    vscroll1_[0]->setEnabled(on && check6_[7]->isChecked());
    vscroll1_[1]->setEnabled(on && check6_[8]->isChecked());
}

// Reads the bar itself instead of taking a value, so load() can call it as well as the bar's
// signal.
void SettingsDialog::showMargin(int k)
{
    const int v = vscroll1_[k]->value();
    SetShownText(label5_[k], MarginText(v));
    // Starts from the label's present palette, which keeps the black background set when the tab
    // was built.
    QPalette pal = label5_[k]->palette();
    pal.setColor(QPalette::WindowText, Colours::ToQColor(MarginColour(v)));
    label5_[k]->setPalette(pal);
}
