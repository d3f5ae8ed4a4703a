/*
 * Paints a seating full screen and reveals its names desk by desk. A timer tick or a key asks
 * reveal_ for the next seats; shown() then repaints just those desks, has them spoken and stops
 * the timer when none is left. Measures are worked out in layOut at each resize, and painting
 * reads them from layout_ and nameSize_. The reveal counts seats from 1 but the arrays start at 0,
 * hence the seat - 1 and i + 1 that link them.
 */
#include "results/ui/PresentationView.h"

#include "plan/SeatPlan.h"
#include "platform/Colours.h"
#include "platform/Fonts.h"
#include "platform/ui/SpokenText.h"
#include "settings/KeyTable.h"
#include "settings/Settings.h"
#include "state/AppContext.h"

#include <QApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QPaintEvent>
#include <QPainter>
#include <QTimer>

namespace {

constexpr quint32 Background = 0x00808080;
constexpr quint32 EmptyDesk = 0x00C0C0C0;
constexpr quint32 TeacherDesk = 0x00E0E0E0;
constexpr int ActivateAfterMs = 50;

QLabel *CaptionLabel(QWidget *parent, const QString &name, const QString &spoken, Qt::Alignment align)
{
    auto *label = new QLabel(parent);
    label->setObjectName(name);
    label->setAccessibleName(spoken);
    label->setAlignment(align | Qt::AlignVCenter);
    // The label stands on the view's own grey, so its text colour is fixed here and does not
    // follow the desktop palette.
    QPalette pal = label->palette();
    pal.setColor(QPalette::WindowText, Qt::black);
    label->setPalette(pal);
    return label;
}

} // namespace

PresentationView::PresentationView(AppContext &ctx, const Present::Shown &shown, const Present::Reveal &reveal,
                                   int paceMs, QWidget *parent)
    : QWidget(parent, Qt::Window | Qt::FramelessWindowHint), ctx_(ctx), shown_(shown), reveal_(reveal)
{
    setObjectName(QStringLiteral("HAPPYOU"));
    setWindowTitle(QStringLiteral("発表画面"));
    setAccessibleName(QStringLiteral("発表画面"));
    setFocusPolicy(Qt::StrongFocus);
    setCursor(Qt::BlankCursor);
    // Everything is painted over the background: nothing below shows through.
    setAttribute(Qt::WA_OpaquePaintEvent);

    nameFont_ = WindowsFont(QStringLiteral("ＭＳ 明朝"));
    captionFont_ = nameFont_;
    for (int i = 0; i < SeatPlan::SeatCount; ++i) {
        // The colours come in pairs of text and background: flag 0 uses OptHCol(0) and OptHCol(1),
        // any other flag uses OptHCol(2) and OptHCol(3). They are read once, so the view keeps
        // them until it closes.
        const int first = shown_.seats[i].flag != 0 ? 2 : 0;
        nameText_[i] = Colours::ToQColor(ctx_.state.options.colour(Key::OptHCol(first)), Colours::ClassicPalette());
        nameBack_[i] = Colours::ToQColor(ctx_.state.options.colour(Key::OptHCol(first + 1)),
                                         Colours::ClassicPalette());
    }

    label1_ = CaptionLabel(this, QStringLiteral("Label1"), QStringLiteral("番号"), Qt::AlignLeft);
    SetShownText(label1_, shown_.drawNumber);
    label1_->setVisible(!shown_.drawNumber.isEmpty());
    label2_ = CaptionLabel(this, QStringLiteral("Label2"), QStringLiteral("席替えルール"), Qt::AlignRight);
    SetShownText(label2_, shown_.rulesText);
    label2_->setVisible(!shown_.rulesText.isEmpty());

    // Only prepared here; showEvent starts it, and only if there is still a name to reveal.
    timer_ = new QTimer(this);
    timer_->setInterval(paceMs);
    connect(timer_, &QTimer::timeout, this, &PresentationView::showNext);

    // Laid out once its size is known: when it is shown full screen.
}

void PresentationView::layOut()
{
    // The layout has to come first, because the name sizes are fitted to it and the caption size
    // is read from it.
    layout_ = Present::Compute(size(), ctx_.state.options);
    nameSize_ = Present::NamePixelSizes(nameFont_, shown_.seats, layout_);
    // A font's pixel size must be above zero, so a very small window still gets 1.
    captionFont_.setPixelSize(std::max(1, int(layout_.captionPx)));
    for (QLabel *label : {label1_, label2_})
        label->setFont(captionFont_);
    label1_->setGeometry(layout_.numberBox.toAlignedRect());
    label2_->setGeometry(layout_.rulesBox.toAlignedRect());
}

void PresentationView::resizeEvent(QResizeEvent *e)
{
    layOut();
    QWidget::resizeEvent(e);
}

void PresentationView::showEvent(QShowEvent *e)
{
    QWidget::showEvent(e);
    setFocus(Qt::ActiveWindowFocusReason);
    if (reveal_.done()) {
        // Every name is there: the reader gets the whole seating.
        shown(reveal_.order());
    } else if (!timer_->isActive()) {
        // The first name appears one whole interval after the view is shown, unless a key brings
        // it sooner.
        timer_->start();
    }
}

void PresentationView::shown(const std::vector<int> &seats)
{
    QStringList spoken;
    for (const int seat : seats) {
        // toAlignedRect rounds outwards, so a desk with fractional edges is repainted in full.
        update(layout_.desk[size_t(seat - 1)].toAlignedRect());
        spoken << QStringLiteral("座席 %1 %2").arg(seat).arg(shown_.seats[size_t(seat - 1)].name);
    }
    // The list is empty when Space or Enter is pressed after the last name, and nothing is spoken
    // then.
    if (!spoken.isEmpty())
        Announce(this, spoken.join(QStringLiteral("、")));
    if (reveal_.done())
        timer_->stop();
}

void PresentationView::showNext()
{
    // With a pace of 1000 ms, Space pressed 900 ms into a wait is followed by the next name after
    // another 1000 ms, not after 100. The isActive test matters because shown() has stopped the
    // timer if this was the last seat, and it must stay stopped.
    shown(reveal_.next());
    // The next tick comes a whole pace after this step.
    if (timer_->isActive())
        timer_->start();
}

void PresentationView::showAll() { shown(reveal_.all()); }

void PresentationView::keyPressEvent(QKeyEvent *e)
{
    switch (Present::CommandOfKey(e->key())) {
    case Present::KeyCommand::Next: showNext(); break;
    case Present::KeyCommand::All: showAll(); break;
    case Present::KeyCommand::Close: close(); break;
    // Returns before the accept below, so a key the view does not use is left to the base class.
    case Present::KeyCommand::None: QWidget::keyPressEvent(e); return;
    }
    e->accept();
}

void PresentationView::paintEvent(QPaintEvent *e)
{
    if (!activated_) {
        // The view takes the keys from the window below a moment after its
        // first frame: that window repaints itself as it loses them, and
        // done at once this put off the view's first frame by a third.
        activated_ = true;
        QTimer::singleShot(ActivateAfterMs, this, &QWidget::activateWindow);
    }
    QPainter p(this);
    const QRect dirty = e->rect();
    // The view is marked as opaque, so Qt does not clear it beforehand: the whole dirty area has
    // to be filled before the desks are drawn.
    p.fillRect(dirty, Colours::ToQColor(Background));
    // The outline grows with the screen: a height of 1080 gives 2 pixels, while 200 rounds to 0
    // and is raised to 1.
    const double line = std::max(1.0, std::round(layout_.screen.height() / 540));
    p.setPen(QPen(Qt::black, line));

    if (layout_.teacherDesk.intersects(dirty)) {
        p.setBrush(Colours::ToQColor(TeacherDesk));
        p.drawRect(layout_.teacherDesk);
        QFont deskFont = nameFont_;
        deskFont.setPixelSize(std::max(1, int(layout_.teacherDesk.height() * 0.5)));
        p.setFont(deskFont);
        p.drawText(layout_.teacherDesk, Qt::AlignCenter, QStringLiteral("教　卓"));
    }

    for (int i = 0; i < SeatPlan::SeatCount; ++i) {
        const QRectF &desk = layout_.desk[size_t(i)];
        if (!desk.intersects(dirty))
            continue;
        // A desk whose name is still hidden is drawn just like an empty one, so the picture does
        // not tell which desks are yet to come. The size test also keeps a zero from reaching
        // setPixelSize.
        const bool named = nameSize_[size_t(i)] > 0 && reveal_.isShown(i + 1);
        // Set again for each desk, because drawing a name leaves the pen in that name's colour.
        p.setPen(QPen(Qt::black, line));
        p.setBrush(named ? nameBack_[size_t(i)] : Colours::ToQColor(EmptyDesk));
        p.drawRect(desk);
        if (!named)
            continue;
        QFont f = nameFont_;
        f.setPixelSize(nameSize_[size_t(i)]);
        p.setFont(f);
        p.setPen(nameText_[size_t(i)]);
        p.drawText(Present::NameArea(desk), Qt::AlignCenter | Qt::TextSingleLine, shown_.seats[size_t(i)].name);
    }
}
