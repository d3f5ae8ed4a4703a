/*
 * Works out the order in which the named seats of a seating appear and tracks how far that order
 * has been played. Orders hold seat numbers counted from 1, and a seat without a name never enters
 * one. Reveal walks its order with a single counter, and all() is simply next() repeated until
 * nothing is left.
 */
#include "results/Reveal.h"

#include "plan/SeatPlan.h"
#include "platform/UniformSource.h"

#include <Qt>
#include <utility>

namespace Present {

std::vector<int> FrontRowFirst(const ResultSeats &seats)
{
    // Seats are numbered front row first, each row from the pupils' left.
    std::vector<int> order;
    for (int seat = 1; seat <= SeatPlan::SeatCount; ++seat)
        if (!seats[SeatPlan::ControlIndex(seat)].name.isEmpty())
            order.push_back(seat);
    return order;
}

std::vector<int> RandomOrder(const ResultSeats &seats, UniformSource &source)
{
    std::vector<int> order = FrontRowFirst(seats);
    // Fisher-Yates: each of the n! orders with the same chance.
    for (int i = int(order.size()) - 1; i > 0; --i)
        std::swap(order[size_t(i)], order[size_t(DrawBelow(source, i + 1))]);
    return order;
}

Reveal::Reveal(std::vector<int> order, bool allShown) : order_(std::move(order))
{
    if (allShown)
        all();
}

// The range check comes first, so an invalid seat number gives false instead of reading outside
// the array.
bool Reveal::isShown(int seat) const { return SeatPlan::IsSeat(seat) && shownSeat_[size_t(seat)]; }

std::vector<int> Reveal::next()
{
    if (done())
        return {};
    // The counter doubles as the index of the next seat: with the order {3, 7} the calls return 3,
    // then 7, then an empty list.
    const int seat = order_[shown_++];
    shownSeat_[size_t(seat)] = true;
    return {seat};
}

std::vector<int> Reveal::all()
{
    std::vector<int> newly;
    // While done() is false next() returns exactly one seat, so front() has something to read.
    while (!done())
        newly.push_back(next().front());
    return newly;
}

KeyCommand CommandOfKey(int qtKey)
{
    switch (qtKey) {
    case Qt::Key_Space: return KeyCommand::Next;
    case Qt::Key_Return:
    case Qt::Key_Enter: return KeyCommand::All;
    case Qt::Key_Escape: return KeyCommand::Close;
    default: return KeyCommand::None;
    }
}

} // namespace Present
