#pragma once
// The reveal of the presentation view: the names appear one desk at a time,
// from the front row back (each row from the pupils' left) or in random
// order. Space shows the next at once, Enter shows all, Esc closes the view.

#include "results/ResultFile.h"

#include <array>
#include <vector>

class UniformSource;

namespace Present {

// The seats that hold a name, front row first, each row from seat 1 (the
// pupils' left).
std::vector<int> FrontRowFirst(const ResultSeats &seats);
// The same seats shuffled, every order equally likely.
std::vector<int> RandomOrder(const ResultSeats &seats, UniformSource &source);

// Which seats are shown, and the steps that show more.
class Reveal {
public:
    // Every seat of `order` hidden; `allShown`: shown from the start.
    explicit Reveal(std::vector<int> order, bool allShown = false);

    bool isShown(int seat) const;
    bool done() const { return shown_ == order_.size(); }
    size_t shownCount() const { return shown_; }
    const std::vector<int> &order() const { return order_; }

    // Shows the next seat; the seats newly shown (none when all are).
    std::vector<int> next();
    // Shows every seat still hidden, in order; the seats newly shown.
    std::vector<int> all();

private:
    std::vector<int> order_;
    std::array<bool, 57> shownSeat_{};
    size_t shown_ = 0;
};

// What a key does in the view.
enum class KeyCommand { None, Next, All, Close };
KeyCommand CommandOfKey(int qtKey);

} // namespace Present
