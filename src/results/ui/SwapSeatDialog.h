#pragma once
#include <QDialog>
#include <array>
#include <functional>

struct AppContext;
class QLabel;
class QPushButton;
class SeatUpDown;

// The swap-seat dialog SWAPSEAT: two seat numbers, confirmed with OK, whose
// occupants the result window then exchanges. The numbers are remembered as
// OptSwap(0) and OptSwap(1).
class SwapSeatDialog : public QDialog {
    Q_OBJECT
public:
    // exchange(a, b) is called with the two seat numbers on OK.
    SwapSeatDialog(AppContext &ctx, std::function<void(int, int)> exchange, QWidget *parent = nullptr);

    int value(int i) const;
    void setValue(int i, int v);

    void okClicked();
    void cancelClicked();
    void helpClicked();

private:
    int stored(int i) const;

    AppContext &ctx_;
    std::function<void(int, int)> exchange_;
    std::array<QLabel *, 2> numbers_{};
    std::array<SeatUpDown *, 2> updowns_{};
    std::array<QPushButton *, 3> buttons_{};
};
