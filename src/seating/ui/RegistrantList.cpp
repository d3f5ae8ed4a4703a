/*
 * Shows the roster in pages of name cells and carries a member from a cell to the target window by
 * drag and drop. A page change runs Tourokusha, which clears and refills the cells and keeps each
 * name in its cell's tag, where hovering and dropping read it. A left press on a cell starts a
 * drag; from then on the list filters the whole application's events, judges the pointer in
 * dragMove and passes name and sex to the target in dragDrop. Each startDrag needs its endDrag,
 * because the override cursor and the application filter are global.
 */
#include "seating/ui/RegistrantList.h"

#include "plan/SeatPlan.h"
#include "plan/Sex.h"
#include "plan/SexColours.h"
#include "platform/Colours.h"
#include "platform/Fonts.h"
#include "platform/OsVersion.h"
#include "platform/Twips.h"
#include "platform/ui/DragCursor.h"
#include "platform/ui/SpokenText.h"
#include "seating/RegistrantPages.h"
#include "settings/KeyTable.h"
#include "settings/NumberReading.h"
#include "state/AppContext.h"
#include "state/ui/WindowFrame.h"

#include <QApplication>
#include <QCheckBox>
#include <QCloseEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QScrollBar>
#include <QTextLayout>

#include <algorithm>

namespace {
// Dynamic property holding the member's name for a cell; an empty string marks a cell without a
// member.
const char *const TagProperty = "tag";

QString Hint() { return QStringLiteral("座席指定は登録者一覧から該当者を座席へ ドラッグ＆ドロップ して下さい"); }

// A name cell holds two lines of its font. The Japanese fonts installed
// here space their lines about a fifth wider than the Windows font the cell
// was sized for, so the second line of a long name (長谷川花子 at 14 points)
// would lose its lower half; the lines are drawn closer instead.
class NameCell : public QLabel {
public:
    using QLabel::QLabel;

protected:
    // Stands in for QLabel's own painting, frame included. The lines are broken first, because
    // their spacing depends on how many there are, and are placed and drawn afterwards.
    void paintEvent(QPaintEvent *) override
    {
        QPainter p(this);
        drawFrame(&p);
        // Half an x in from the frame, as a framed label sets its text.
        const int indent = fontMetrics().horizontalAdvance(QLatin1Char('x')) / 2;
        const QRect r = contentsRect().adjusted(indent, 0, 0, 0);
        const QString name = text();
        if (name.isEmpty() || r.isEmpty())
            return;
        const QFontMetricsF fm(font());
        // The em square of a Japanese glyph runs from 0.88 em above the
        // baseline to 0.12 em below it.
        const qreal em = font().pointSizeF() > 0 ? font().pointSizeF() * logicalDpiY() / 72.0 : font().pixelSize();
        // Distance from the top of a line box to the top of the em square inside it, which is the
        // font's extra room above the glyphs.
        const qreal emTop = fm.ascent() - 0.88 * em;
        QTextLayout layout(name, font());
        QTextOption option(Qt::AlignLeft);
        // Japanese names usually hold no spaces, so a break inside the name must be allowed.
        option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
        layout.setTextOption(option);
        layout.beginLayout();
        int lines = 0;
        for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
            // The width must be set before the next createLine, since it decides where the
            // following line starts.
            line.setLineWidth(r.width());
            ++lines;
        }
        // Lines as far apart as the font asks while they fit, else em to em;
        // two lines' worth stand in the middle of the cell's height, so that a
        // short name sits where the first of two lines would.
        const int rows = std::max(lines, 2);
        // The pitch is cut to the room available but not below one em, so lines do not overlap. At
        // 96 dpi 14 points make an em of 18.7 px; in a height of 39 px two lines have 20.3 px, so
        // a font spacing of 23 becomes 20.3. Three lines would have 10.2 px each, so the pitch
        // stays at 18.7 and the block overflows. Counting at least two rows also keeps the divisor
        // above zero.
        const qreal pitch = std::max(em, std::min<qreal>(fm.lineSpacing(), (r.height() - em) / (rows - 1)));
        const qreal block = (rows - 1) * pitch + em;
        // An overflowing block starts at the top, so the first line stays whole and the last is
        // cut. Taking off emTop converts the top of the em square to the top of the line box,
        // which setPosition expects.
        qreal y = std::max<qreal>(0, (r.height() - block) / 2.0) - emTop;
        for (int i = 0; i < layout.lineCount(); ++i) {
            layout.lineAt(i).setPosition(QPointF(0, y));
            y += pitch;
        }
        layout.endLayout();
        // Keeps an overflowing line from painting over the frame.
        p.setClipRect(contentsRect());
        p.setPen(palette().color(QPalette::WindowText));
        layout.draw(&p, r.topLeft());
    }
};

// Sets the two palette roles a cell is drawn with: WindowText is read by its paintEvent, Window by
// the automatic background fill. Colours are resolved against the application's palette, not the
// cell's, which earlier calls have already changed.
void SetCellColours(QLabel *cell, quint32 text, quint32 back)
{
    QPalette pal = cell->palette();
    pal.setColor(QPalette::WindowText, Colours::ToQColor(text, QApplication::palette()));
    pal.setColor(QPalette::Window, Colours::ToQColor(back, QApplication::palette()));
    cell->setPalette(pal);
}
} // namespace

RegistrantList::RegistrantList(AppContext &ctx, RegistrantDropTarget *target, QWidget *parent)
    : QWidget(parent, Qt::Window | Qt::WindowStaysOnTopHint | Qt::CustomizeWindowHint | Qt::WindowTitleHint),
      ctx_(ctx), target_(target)
{
    setObjectName(QStringLiteral("ICHIRAN"));
    setWindowTitle(QStringLiteral("    登録者一覧"));
    double heightTwips = 7995;
    if (SystemVersionName() == QLatin1String("Windows XP"))
        heightTwips += ctx_.state.XpExtraHeight;
    SetOuterSize(*this, Twips::Size(1830, heightTwips));
    setMouseTracking(true);

    const int keta = ReadInt(ctx_.state.opt(Key::OptKeta));
    // A digit setting outside 0 to 2 falls back to the first font size instead of reading past the
    // table.
    const int size = ctx_.state.NameFontSize[(keta >= 0 && keta <= 2) ? keta : 0];
    QFont font = WindowsFont(QStringLiteral("ＭＳ ゴシック"));
    font.setPointSize(size);

    for (int j = 0; j < RegistrantPages::CellCount; ++j) {
        auto *cell = new NameCell(this);
        cell->setObjectName(QStringLiteral("Label4(%1)").arg(j));
        cell->setGeometry(Twips::Rect(330, 150 + 690 * j, 1260, 615));
        cell->setFrameShape(QFrame::Box);
        cell->setAutoFillBackground(true);
        cell->setWordWrap(true);
        cell->setAlignment(Qt::AlignLeft | Qt::AlignTop);
        cell->setFont(font);
        cell->setToolTip(QStringLiteral(" 氏名 "));
        cell->setAccessibleName(QStringLiteral("登録者 %1").arg(j + 1));
        // Without tracking, moves arrive only while a button is down, and the hover hint would not
        // appear.
        cell->setMouseTracking(true);
        cell->installEventFilter(this);
        cells_[j] = cell;

        auto *tick = new QCheckBox(this);
        tick->setObjectName(QStringLiteral("Check2(%1)").arg(j));
        tick->setGeometry(Twips::Rect(120, 150 + 690 * j, 200, 255));
        // The tick only displays the member's sex; Tourokusha sets it from the state.
        tick->setEnabled(false);
        tick->setToolTip(QStringLiteral(" M/F "));
        tick->setAccessibleName(QStringLiteral("登録者 %1 女").arg(j + 1));
        ticks_[j] = tick;
    }

    scroll_ = new QScrollBar(Qt::Horizontal, this);
    scroll_->setObjectName(QStringLiteral("HScroll1"));
    scroll_->setGeometry(Twips::Rect(330, 7155, 1275, 315));
    scroll_->setPageStep(1);
    scroll_->setAccessibleName(QStringLiteral("登録者一覧のページ"));
    connect(scroll_, &QScrollBar::valueChanged, this, &RegistrantList::Tourokusha);
}

RegistrantList::~RegistrantList()
{
    // Destroying the list in mid-drag would otherwise leave the drag cursor on the whole
    // application.
    if (dragging_)
        endDrag();
}

void RegistrantList::open()
{
    PlaceWindow(ctx_, *this, 'I');

    const int count = ctx_.state.MemberCount;
    // Signals are held back so that setting range and value cannot fill the page too early.
    // Tourokusha is then called directly, which also covers a scroll value that was already 0 and
    // would send no signal.
    const QSignalBlocker block(scroll_);
    scroll_->setRange(0, RegistrantPages::ScrollMax(count));
    scroll_->setValue(0);
    scroll_->setEnabled(count > RegistrantPages::CellCount);
    Tourokusha(0);
}

void RegistrantList::Tourokusha(int v)
{
    // All cells are cleared first, so a short last page shows no names left over from the page
    // before.
    for (int j = 0; j < RegistrantPages::CellCount; ++j) {
        SetShownText(cells_[j], QString());
        cells_[j]->setProperty(TagProperty, QString());
        ticks_[j]->setChecked(false);
        SetCellColours(cells_[j], SeatPlan::NoSexText, SeatPlan::NoSexBack);
    }
    const int first = RegistrantPages::PageFirst(v);
    // Members count from 1. The upper bound is capped at the number of seats, and the loop also
    // stops at the last cell.
    const int last = qMin(RegistrantPages::PageLast(v, ctx_.state.MemberCount), SeatPlan::SeatCount);
    for (int i = first; i <= last && i - first < RegistrantPages::CellCount; ++i) {
        QLabel *cell = cells_[i - first];
        const qint16 sex = ctx_.state.MemberSex[i];
        SetShownText(cell, ctx_.state.MemberName[i]);
        cell->setProperty(TagProperty, ctx_.state.MemberName[i]);
        if (sex >= Sex::Male)
            ticks_[i - first]->setChecked(Sex::FlagOf(sex) != 0);
        if (sex == Sex::Male || sex == Sex::Female) {
            const SeatPlan::SexColours c = SeatPlan::ColoursOfSex(sex, ctx_.state.options);
            SetCellColours(cell, c.text, c.back);
        }
    }
}

void RegistrantList::storePosition() { StoreWindowPlace(ctx_, *this, 'I', false); }

// Sets the flag before close(), because closeEvent refuses while it is false.
void RegistrantList::closeWithEditor()
{
    closeAllowed_ = true;
    close();
}

void RegistrantList::closeEvent(QCloseEvent *event)
{
    if (!closeAllowed_) {
        event->ignore();
        return;
    }
    if (dragging_)
        endDrag();
    event->accept();
}

void RegistrantList::mouseMoveEvent(QMouseEvent *event)
{
    // During a drag the target's status line is left alone.
    if (!dragging_ && target_)
        target_->showHint(Hint());
    QWidget::mouseMoveEvent(event);
}

bool RegistrantList::eventFilter(QObject *watched, QEvent *event)
{
    if (dragging_) {
        // While a member is dragged every pointer event of the program comes
        // here, wherever Qt would deliver it, so the drop lands on the control
        // under the pointer even in the other window.
        if (event->type() == QEvent::MouseMove) {
            dragMove(static_cast<QMouseEvent *>(event)->globalPosition().toPoint());
            return true;
        }
        if (event->type() == QEvent::MouseButtonRelease) {
            dragDrop(static_cast<QMouseEvent *>(event)->globalPosition().toPoint());
            return true;
        }
        if (event->type() == QEvent::MouseButtonPress || event->type() == QEvent::MouseButtonDblClick)
            return true;
        // Other events, such as painting and timers, go on to their receivers during a drag.
        return false;
    }
    for (int j = 0; j < RegistrantPages::CellCount; ++j) {
        if (watched != cells_[j])
            continue;
        if (event->type() == QEvent::MouseButtonPress
            && static_cast<QMouseEvent *>(event)->button() == Qt::LeftButton) {
            if (j < ctx_.state.MemberCount)
                startDrag(j);
            // The press is consumed even when no drag starts; other buttons go on to the base
            // class.
            return true;
        }
        if (event->type() == QEvent::MouseMove) {
            hoverCell(j);
            return true; // not on to the list's background hint
        }
    }
    return QWidget::eventFilter(watched, event);
}

void RegistrantList::hoverCell(int j)
{
    const QString tag = cells_[j]->property(TagProperty).toString();
    if (tag.isEmpty()) {
        cells_[j]->setToolTip(QStringLiteral(" 氏名 "));
        if (target_)
            target_->showHint(Hint());
    } else {
        cells_[j]->setToolTip(QLatin1Char(' ') + tag + QLatin1Char(' '));
        if (target_)
            target_->showHint(tag);
    }
}

// Turns cell and page into a member number: cell 3 on page 2 gives 3 + 21 = 24. A page outside 0
// to 5 counts as page 5. Presses are swallowed while dragging, so a second drag cannot start and
// push another override cursor.
void RegistrantList::startDrag(int j)
{
    static const int firsts[6] = {1, 11, 21, 31, 41, 51};
    const int v = scroll_->value();
    DragMemberIndex = j + firsts[(v >= 0 && v <= 5) ? v : 5];
    dragCell_ = j;
    dragging_ = true;
    // Matches the cursor set next; the pointer is still on its own cell.
    overValid_ = true;
    QApplication::setOverrideCursor(DragCursor(true));
    qApp->installEventFilter(this);
    // The grab sends the pointer's events to the list even over the editor;
    // the offscreen platform of the tests has no grabbing and needs none.
    if (QGuiApplication::platformName() != QLatin1String("offscreen"))
        cells_[j]->grabMouse();
}

int RegistrantList::cellAt(const QPoint &global) const
{
    for (int j = 0; j < RegistrantPages::CellCount; ++j) {
        const QRect r(cells_[j]->mapToGlobal(QPoint(0, 0)), cells_[j]->size());
        if (r.contains(global))
            return j;
    }
    return -1;
}

void RegistrantList::dragMove(const QPoint &global)
{
    bool valid = false;
    // The list is tested first because it stays on top and may cover name boxes. Inside its frame
    // only the cell the drag came from counts as valid.
    if (frameGeometry().contains(global))
        valid = cellAt(global) == dragCell_ && dragCell_ >= 0;
    else if (target_)
        valid = target_->nameBoxAt(global) >= 0;
    if (valid != overValid_) {
        overValid_ = valid;
        // Replaces the cursor that startDrag pushed. Pushing another here would leave one behind
        // after endDrag's single restore.
        QApplication::changeOverrideCursor(DragCursor(valid));
    }
}

void RegistrantList::dragDrop(const QPoint &global)
{
    // Cell and member are copied before endDrag, which resets dragCell_. Ending the drag before
    // calling the target means its code runs with the normal cursor and without the grab or
    // filter.
    const int j = dragCell_;
    const int member = DragMemberIndex;
    const bool overList = frameGeometry().contains(global);
    endDrag();
    // Releasing over the list cancels the drag, even where a name box lies beneath it.
    if (overList || !target_ || j < 0)
        return;
    const int k = target_->nameBoxAt(global);
    if (k < 0)
        return;
    const QString tag = cells_[j]->property(TagProperty).toString();
    // A cell without a member has nothing to drop, so the seat keeps its contents.
    if (tag.isEmpty())
        return;
    const qint16 sex = (member >= 1 && member <= SeatPlan::SeatCount) ? ctx_.state.MemberSex[member] : Sex::None;
    target_->dropMember(k, tag, sex);
}

void RegistrantList::endDrag()
{
    // Releases the mouse only if this cell really holds the grab, as no grab is made on the
    // offscreen platform.
    if (dragCell_ >= 0 && dragCell_ < RegistrantPages::CellCount && QWidget::mouseGrabber() == cells_[dragCell_])
        cells_[dragCell_]->releaseMouse();
    // Removes the application-wide filter only; the filters installed on the single cells stay and
    // serve hovering and the next press.
    qApp->removeEventFilter(this);
    QApplication::restoreOverrideCursor();
    dragging_ = false;
    dragCell_ = -1;
}
