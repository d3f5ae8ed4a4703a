#pragma once
#include "results/Presentation.h"
#include "results/Reveal.h"

#include <QFont>
#include <QWidget>
#include <array>

struct AppContext;
class QLabel;
class QTimer;

// The presentation view HAPPYOU (発表画面): a seating full screen, seen from
// the pupils' side, with the teacher's desk, the draw number and the rules
// line. It shows; it edits nothing. During a reveal its timer shows one more
// desk at each tick; Space shows the next at once, Enter all, Esc closes it.
class PresentationView : public QWidget {
    Q_OBJECT
public:
    // `reveal`: the order the names appear in, all hidden at first; without
    // it (the default) every name is shown at once.
    PresentationView(AppContext &ctx, const Present::Shown &shown, const Present::Reveal &reveal, int paceMs,
                     QWidget *parent = nullptr);

    const Present::Layout &layoutInUse() const { return layout_; }
    const Present::Reveal &reveal() const { return reveal_; }
    int namePixelSize(int seat) const { return nameSize_[size_t(seat - 1)]; }
    QLabel *numberLabel() const { return label1_; }
    QLabel *rulesLabel() const { return label2_; }
    QTimer *timer() const { return timer_; }

    // One step of the reveal (a tick or Space), and Enter.
    void showNext();
    void showAll();

protected:
    void paintEvent(QPaintEvent *e) override;
    void resizeEvent(QResizeEvent *e) override;
    void keyPressEvent(QKeyEvent *e) override;
    void showEvent(QShowEvent *e) override;

private:
    void layOut();
    void shown(const std::vector<int> &seats);

    AppContext &ctx_;
    Present::Shown shown_;
    Present::Reveal reveal_;
    Present::Layout layout_;
    std::array<int, SeatPlan::SeatCount> nameSize_{};
    std::array<QColor, SeatPlan::SeatCount> nameText_;
    std::array<QColor, SeatPlan::SeatCount> nameBack_;
    QFont nameFont_;
    QFont captionFont_;
    QLabel *label1_ = nullptr; // the draw number
    QLabel *label2_ = nullptr; // the rules line
    QTimer *timer_ = nullptr;
    bool activated_ = false;
};
