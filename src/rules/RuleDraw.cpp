#include "rules/RuleDraw.h"

#include "plan/SeatPlan.h"
#include "plan/Sex.h"

#include <QHash>
#include <algorithm>
#include <array>
#include <bit>
#include <cmath>
#include <functional>
#include <map>
#include <vector>

namespace Rules {

namespace {

constexpr QChar Blank(0x3000); // the ideographic blank that ends the program's messages
constexpr int Seats = SeatPlan::SeatCount;

using SeatPlan::InFrontRows;

// A set of seats, bit s for seat s; or a set of the search's members, bit i for member i.
using Mask = quint64;
constexpr Mask Bit(int i) { return Mask(1) << i; }
int Lowest(Mask m) { return std::countr_zero(m); }
int Count(Mask m) { return std::popcount(m); }

// The relations of the plan as seat sets.
struct SeatMasks {
    std::array<Mask, Seats + 1> near{}; // the neighbours of each seat
    std::array<Mask, Seats + 1> desk{}; // its desk partner
    std::array<Mask, MaxFrontRows + 1> front{};
    Mask firstOfDesk = 0; // seat 1, 3, 5, ...: one seat of every desk
    Mask dark = 0;        // one colour of the checkerboard; a neighbour always has the other
};

const SeatMasks &Masks()
{
    static const SeatMasks m = [] {
        SeatMasks t;
        for (int a = 1; a <= Seats; ++a) {
            for (int b = 1; b <= Seats; ++b) {
                if (SeatPlan::AreNeighbours(a, b))
                    t.near[a] |= Bit(b);
                if (SeatPlan::AreDeskPartners(a, b))
                    t.desk[a] |= Bit(b);
            }
            for (int rows = 1; rows <= MaxFrontRows; ++rows)
                if (InFrontRows(a, rows))
                    t.front[rows] |= Bit(a);
            if (SeatPlan::IsOdd(a))
                t.firstOfDesk |= Bit(a);
            if ((SeatPlan::Row(a) + SeatPlan::Position(a)) % 2 == 0)
                t.dark |= Bit(a);
        }
        return t;
    }();
    return m;
}

// A member with a seat in the drawn seating.
struct Occupant {
    Member member;
    int seat = 0;
    bool fixed = false;
    int group = -1; // the group of seats a movable member keeps to
};

// Two members who must not sit too close: kept apart, or last run's partners.
struct Link {
    int a = 0;
    int b = 0;
    bool near = false; // not neighbours; else not desk partners
    RuleRef rule;
};

Mask TooCloseTo(bool near, int seat) { return near ? Masks().near[seat] : Masks().desk[seat]; }
bool TooClose(const Link &l, int seatA, int seatB) { return TooCloseTo(l.near, seatA) & Bit(seatB); }

// Every order equally likely (Fisher-Yates), one draw for each place but the first.
void Shuffle(std::vector<int> &v, UniformSource &source)
{
    for (int k = int(v.size()) - 1; k > 0; --k)
        std::swap(v[k], v[DrawBelow(source, k + 1)]);
}

// The members of one group and the seats they share, split by the front rows.
struct Group {
    std::vector<int> frontMembers; // movable members who must sit in front
    std::vector<int> otherMembers;
    std::vector<int> frontSeats; // the group's seats in the front rows
    std::vector<int> backSeats;
    Mask seats = 0;
    std::vector<int> members() const
    {
        std::vector<int> all = frontMembers;
        all.insert(all.end(), otherMembers.begin(), otherMembers.end());
        return all;
    }
};

// The search's view: the members a rule in force names (front row or a pair
// with somebody who moves or is fixed), each with the seats open to it.
struct Named {
    int occ = 0;
    Mask seats = 0; // its group's seats, in front if it must sit there, none too close to a fixed member
    Mask near = 0;  // the named members it must not neighbour
    Mask desk = 0;  // the named members it must not share a desk with
};

// Members who must all be kept from each other: at most one of them on any
// desk, or, kept from being neighbours, no two next to each other. Such a
// group needs as many seats as it has members with no two too close, which
// the search counts before it places anybody (28 members kept from being
// neighbours fill one colour of the checkerboard; 29 cannot be seated).
struct Clique {
    Mask members = 0;
    bool near = false;
};

struct SearchProblem {
    std::vector<Named> named;
    std::vector<Clique> cliques;
    Mask namedOnly = 0; // the seats of the groups whose members the rules all name
};

// The largest set of seats of `seats` with no two neighbours: the seats less
// the largest set of disjoint neighbour pairs (the plan's neighbours join a
// dark seat to a light one only).
int MostApart(Mask seats, int wanted)
{
    const SeatMasks &m = Masks();
    const int dark = Count(seats & m.dark);
    const int light = Count(seats & ~m.dark);
    if (wanted <= std::max(dark, light))
        return std::max(dark, light);
    std::array<int, Seats + 1> mate{};
    std::function<bool(int, Mask &)> augment = [&](int d, Mask &seen) {
        for (Mask c = m.near[d] & seats & ~seen; c; c &= c - 1) {
            const int l = Lowest(c);
            seen |= Bit(l);
            if (mate[l] == 0 || augment(mate[l], seen)) {
                mate[l] = d;
                return true;
            }
        }
        return false;
    };
    int pairs = 0;
    for (Mask c = seats & m.dark; c; c &= c - 1) {
        Mask seen = 0;
        if (augment(Lowest(c), seen))
            ++pairs;
    }
    return Count(seats) - pairs;
}

int DesksOf(Mask seats) { return Count((seats | (seats >> 1)) & Masks().firstOfDesk); }

enum class SearchResult { Found, None, GaveUp };

// Seats the plain search tries before the closer one takes over.
constexpr long FirstSearchNodes = 5000;

// A complete search over the named members: the member with the fewest
// seats left goes next, seats in ascending order; placing one takes its seat
// from everybody and the seats too close from those kept from it. A branch
// ends as soon as some member has no seat left, the members left cannot all
// have different seats (a matching), or a clique has fewer seats far enough
// apart than members. Nothing in it is random.
class Search {
public:
    // closer: also look one seat further (see trimNeighbours), which costs
    // more at each seat tried and pays only for dense rules.
    // shuffle: seats in random order instead of ascending (the placement
    // the run falls back on when its chain met no valid seating).
    Search(const SearchProblem &p, long limit, bool closer = false, UniformSource *shuffle = nullptr)
        : p_(p), n_(int(p.named.size())), limit_(limit), closer_(closer), shuffle_(shuffle)
    {
        dom_.assign(size_t(n_ + 1) * size_t(std::max(n_, 1)), 0);
        for (int i = 0; i < n_; ++i)
            dom_[size_t(i)] = p.named[size_t(i)].seats;
        seat_.assign(size_t(n_), 0);
    }

    // found is called for each placement (seat of each named member) until
    // it returns false: Found then; None when every placement has been seen.
    SearchResult run(const std::function<bool(const std::vector<int> &)> &found)
    {
        found_ = &found;
        const Mask all = n_ == 64 ? ~Mask(0) : Bit(n_) - 1;
        switch (step(0, all)) {
        case Step::Stop: return SearchResult::Found;
        case Step::GaveUp: return SearchResult::GaveUp;
        case Step::Go: return SearchResult::None;
        }
        return SearchResult::None;
    }
    long nodes() const { return nodes_; }

private:
    enum class Step { Go, Stop, GaveUp };

    bool matchable(const Mask *d, Mask open) const
    {
        std::array<int, Seats + 1> owner;
        owner.fill(-1);
        Mask used = 0;
        std::function<bool(int, Mask &)> augment = [&](int v, Mask &seen) {
            for (Mask c = d[v] & ~seen; c; c &= c - 1) {
                const int s = Lowest(c);
                seen |= Bit(s);
                if (owner[size_t(s)] < 0 || augment(owner[size_t(s)], seen)) {
                    owner[size_t(s)] = v;
                    return true;
                }
            }
            return false;
        };
        for (Mask o = open; o; o &= o - 1) {
            const int v = Lowest(o);
            if (const Mask free = d[v] & ~used) {
                const int s = Lowest(free);
                owner[size_t(s)] = v;
                used |= Bit(s);
                continue;
            }
            Mask seen = 0;
            if (!augment(v, seen))
                return false;
            used = 0;
            for (int s = 1; s <= Seats; ++s)
                if (owner[size_t(s)] >= 0)
                    used |= Bit(s);
        }
        return true;
    }

    // A seat of a group with nobody the rules leave alone will be taken by a
    // named member; a member may sit on seat s only when each free such seat
    // next to s still has someone who may sit next to it there. Seats that
    // fail are taken from the member, until nothing changes.
    bool trimNeighbours(Mask *d, Mask open) const
    {
        Mask free = p_.namedOnly;
        for (Mask o = ~open & (Bit(n_) - 1); o; o &= o - 1)
            free &= ~Bit(seat_[size_t(Lowest(o))]);
        for (bool changed = true; changed;) {
            changed = false;
            std::array<Mask, Seats + 1> holders{};
            for (Mask o = open; o; o &= o - 1)
                for (Mask c = d[Lowest(o)] & free; c; c &= c - 1)
                    holders[size_t(Lowest(c))] |= Bit(Lowest(o));
            for (Mask o = open; o; o &= o - 1) {
                const int v = Lowest(o);
                const Named &nv = p_.named[size_t(v)];
                for (Mask c = d[v]; c; c &= c - 1) {
                    const int s = Lowest(c);
                    bool fits = true;
                    for (Mask t = Masks().near[s] & free; t && fits; t &= t - 1) {
                        const int seat = Lowest(t);
                        const Mask kept = (Masks().desk[s] & Bit(seat)) ? (nv.near | nv.desk) : nv.near;
                        fits = (holders[size_t(seat)] & ~Bit(v) & ~kept) != 0;
                    }
                    if (!fits) {
                        d[v] &= ~Bit(s);
                        changed = true;
                    }
                }
                if (d[v] == 0)
                    return false;
            }
        }
        return true;
    }

    bool bounds(Mask *d, Mask open) const
    {
        for (Mask o = open; o; o &= o - 1)
            if (d[Lowest(o)] == 0)
                return false;
        if (closer_ && !trimNeighbours(d, open))
            return false;
        for (const Clique &c : p_.cliques) {
            const Mask left = c.members & open;
            const int k = Count(left);
            if (k < 2)
                continue;
            Mask seats = 0;
            for (Mask o = left; o; o &= o - 1)
                seats |= d[Lowest(o)];
            if (k > (c.near ? MostApart(seats, k) : DesksOf(seats)))
                return false;
        }
        return matchable(d, open);
    }

    Step step(int level, Mask open)
    {
        if (open == 0)
            return (*found_)(seat_) ? Step::Go : Step::Stop;
        Mask *d = &dom_[size_t(level) * size_t(n_)];
        if (!bounds(d, open))
            return Step::Go;
        int v = -1;
        int fewest = Seats + 1;
        for (Mask o = open; o; o &= o - 1) {
            const int i = Lowest(o);
            if (Count(d[i]) < fewest) {
                fewest = Count(d[i]);
                v = i;
            }
        }
        const Named &nv = p_.named[size_t(v)];
        const Mask rest = open & ~Bit(v);
        Mask *next = &dom_[size_t(level + 1) * size_t(n_)];
        std::array<int, Seats> order;
        int choices = 0;
        for (Mask c = d[v]; c; c &= c - 1)
            order[size_t(choices++)] = Lowest(c);
        if (shuffle_)
            for (int k = choices - 1; k > 0; --k)
                std::swap(order[size_t(k)], order[size_t(DrawBelow(*shuffle_, k + 1))]);
        for (int k = 0; k < choices; ++k) {
            if (++nodes_ > limit_)
                return Step::GaveUp;
            const int s = order[size_t(k)];
            std::copy(d, d + n_, next);
            for (Mask o = rest; o; o &= o - 1)
                next[Lowest(o)] &= ~Bit(s);
            for (Mask o = nv.near & rest; o; o &= o - 1)
                next[Lowest(o)] &= ~Masks().near[s];
            for (Mask o = nv.desk & rest; o; o &= o - 1)
                next[Lowest(o)] &= ~Masks().desk[s];
            seat_[size_t(v)] = s;
            const Step r = step(level + 1, rest);
            if (r != Step::Go)
                return r;
        }
        return Step::Go;
    }

    const SearchProblem &p_;
    int n_;
    long limit_;
    bool closer_ = false;
    UniformSource *shuffle_ = nullptr;
    long nodes_ = 0;
    std::vector<Mask> dom_; // the seats open to each named member, one row per level
    std::vector<int> seat_;
    const std::function<bool(const std::vector<int> &)> *found_ = nullptr;
};

QString Key(const Member &m) { return QString::number(m.sex) + QLatin1Char('/') + m.name; }

class Solver {
public:
    std::vector<Occupant> occ;
    std::vector<Link> links;
    std::vector<std::vector<int>> linksOf; // per occupant
    std::vector<char> front;               // per occupant: must sit in front (in force)
    std::vector<char> linkOn;              // per link: in force
    std::vector<char> notBack;             // per occupant: kept out of the back rows (in force)
    std::vector<int> lastSeat;             // per occupant: the seat not to keep, 0 none
    std::vector<char> lastSeatOn;          // per occupant: that rule in force
    std::vector<Group> groups;
    std::vector<int> movable;
    int rows = 1;
    Mask back = 0; // the back rows

    // The seats a member may take at all while the seating is made: the
    // front rows, or outside the back rows, or any.
    Mask zone(size_t id) const
    {
        if (front[id])
            return Masks().front[rows];
        return notBack[id] ? ~back : ~Mask(0);
    }
    bool onLastSeat(size_t id) const { return lastSeatOn[id] && seatOf[id] == lastSeat[id]; }

    std::vector<int> seatOf; // the seating being made, per occupant

    bool allHold() const
    {
        for (size_t id = 0; id < occ.size(); ++id)
            if (!(zone(id) & Bit(seatOf[id])) || onLastSeat(id))
                return false;
        for (size_t li = 0; li < links.size(); ++li)
            if (linkOn[li] && TooClose(links[li], seatOf[links[li].a], seatOf[links[li].b]))
                return false;
        return true;
    }

    // A fresh seating: in each group the front-row members on front-row seats
    // drawn at random, everybody else at random on the seats left.
    void propose(UniformSource &source)
    {
        for (const Group &g : groups) {
            seats_ = g.frontSeats;
            const int f = int(g.frontMembers.size());
            const int fs = int(seats_.size());
            for (int k = 0; k < f; ++k) {
                const int r = k + DrawBelow(source, fs - k);
                std::swap(seats_[k], seats_[r]);
                seatOf[g.frontMembers[k]] = seats_[k];
            }
            pool_.assign(seats_.begin() + f, seats_.end());
            pool_.insert(pool_.end(), g.backSeats.begin(), g.backSeats.end());
            kept_.clear();
            others_.clear();
            for (int id : g.otherMembers)
                (notBack[size_t(id)] ? kept_ : others_).push_back(id);
            if (kept_.empty()) {
                Shuffle(pool_, source);
                for (size_t i = 0; i < g.otherMembers.size(); ++i)
                    seatOf[g.otherMembers[i]] = pool_[i];
                continue;
            }
            // Those kept out of the back rows at random on the seats left
            // outside them, then everybody else on the rest: every seating
            // with both in place equally likely.
            const auto outside = std::stable_partition(pool_.begin(), pool_.end(),
                                                       [&](int seat) { return !(back & Bit(seat)); });
            const int open = int(outside - pool_.begin());
            const int k = int(kept_.size());
            for (int i = 0; i < k; ++i) {
                std::swap(pool_[size_t(i)], pool_[size_t(i + DrawBelow(source, open - i))]);
                seatOf[size_t(kept_[size_t(i)])] = pool_[size_t(i)];
            }
            for (int i = int(pool_.size()) - 1; i > k; --i)
                std::swap(pool_[size_t(i)], pool_[size_t(k + DrawBelow(source, i - k + 1))]);
            for (size_t i = 0; i < others_.size(); ++i)
                seatOf[size_t(others_[i])] = pool_[size_t(k) + i];
        }
    }

    // The search's problem for the rules in force. The named members are
    // put in order by name and sex, so that neither the roster's order nor
    // the draw changes what the search does.
    SearchProblem problem() const
    {
        SearchProblem p;
        std::vector<int> ids;
        for (int id : movable) {
            bool named = front[size_t(id)] || notBack[size_t(id)] || lastSeatOn[size_t(id)];
            for (int li : linksOf[size_t(id)])
                named = named || linkOn[size_t(li)];
            if (named)
                ids.push_back(id);
        }
        std::sort(ids.begin(), ids.end(), [&](int x, int y) { return Key(occ[x].member) < Key(occ[y].member); });
        std::vector<int> index(occ.size(), -1);
        for (size_t i = 0; i < ids.size(); ++i)
            index[size_t(ids[i])] = int(i);
        for (int id : ids) {
            Named nm;
            nm.occ = id;
            nm.seats = groups[size_t(occ[id].group)].seats & zone(size_t(id));
            if (lastSeatOn[size_t(id)])
                nm.seats &= ~Bit(lastSeat[size_t(id)]);
            p.named.push_back(nm);
        }
        for (size_t li = 0; li < links.size(); ++li) {
            if (!linkOn[li])
                continue;
            const Link &l = links[li];
            const int ia = index[size_t(l.a)];
            const int ib = index[size_t(l.b)];
            if (ia >= 0 && ib >= 0) {
                (l.near ? p.named[size_t(ia)].near : p.named[size_t(ia)].desk) |= Bit(ib);
                (l.near ? p.named[size_t(ib)].near : p.named[size_t(ib)].desk) |= Bit(ia);
            } else if (ia >= 0) {
                p.named[size_t(ia)].seats &= ~TooCloseTo(l.near, occ[l.b].seat); // b is fixed
            } else if (ib >= 0) {
                p.named[size_t(ib)].seats &= ~TooCloseTo(l.near, occ[l.a].seat);
            }
        }
        std::vector<int> namedIn(groups.size(), 0);
        for (const Named &nm : p.named)
            ++namedIn[size_t(occ[size_t(nm.occ)].group)];
        for (size_t g = 0; g < groups.size(); ++g)
            if (namedIn[g] == Count(groups[g].seats))
                p.namedOnly |= groups[g].seats;
        // Cliques, grown greedily from each member: first of pairs kept from
        // being neighbours, then of any pairs (at most one a desk).
        const int n = int(p.named.size());
        for (const bool near : {true, false}) {
            for (int i = 0; i < n; ++i) {
                auto adj = [&](int k) {
                    return near ? p.named[size_t(k)].near : (p.named[size_t(k)].near | p.named[size_t(k)].desk);
                };
                Mask clique = Bit(i);
                Mask cand = adj(i);
                while (cand) {
                    int best = -1;
                    int most = -1;
                    for (Mask c = cand; c; c &= c - 1) {
                        const int k = Lowest(c);
                        if (Count(adj(k) & cand) > most) {
                            most = Count(adj(k) & cand);
                            best = k;
                        }
                    }
                    clique |= Bit(best);
                    cand &= adj(best);
                }
                if (Count(clique) < 3)
                    continue;
                bool known = false;
                for (const Clique &c : p.cliques)
                    known = known || (c.members & clique) == clique;
                if (!known)
                    p.cliques.push_back({clique, near});
            }
        }
        return p;
    }

    // Puts the named members on the seats of a placement and everybody else
    // of their groups at random on the seats left.
    void place(const SearchProblem &p, const std::vector<int> &seats, UniformSource &source)
    {
        std::vector<char> isNamed(occ.size(), 0);
        Mask taken = 0;
        for (size_t i = 0; i < p.named.size(); ++i) {
            seatOf[size_t(p.named[i].occ)] = seats[i];
            isNamed[size_t(p.named[i].occ)] = 1;
            taken |= Bit(seats[i]);
        }
        for (const Group &g : groups) {
            pool_.clear();
            for (Mask c = g.seats & ~taken; c; c &= c - 1)
                pool_.push_back(Lowest(c));
            Shuffle(pool_, source);
            size_t next = 0;
            for (int id : g.members())
                if (!isNamed[size_t(id)])
                    seatOf[size_t(id)] = pool_[next++];
        }
    }

    // The chain of step 4, from a fresh seating: named member x trades seats
    // with another member y of its group (x drawn among the named members, y
    // among the others of the group, so each exchange is drawn as often as
    // the one that undoes it), unless a front-row member would leave the
    // front rows or a member kept out of the back rows would go there (a
    // last seat kept counts as a rule broken); an exchange that breaks d more rules than it mends is kept
    // with probability lambda^d. Returns false when no valid seating was met.
    bool chain(const SearchProblem &p, const MeetLimits &limits, UniformSource &source, long &rounds)
    {
        std::vector<int> namedIds;
        for (const Named &nm : p.named)
            namedIds.push_back(nm.occ);
        const int n = int(namedIds.size());
        std::vector<std::vector<int>> peers;
        for (const Group &g : groups)
            peers.push_back(g.members());
        // lambda^d by repeated products, each rounded as IEEE arithmetic
        // says, so that an acceptance is the same in every build.
        std::array<double, 64> weight{};
        weight[0] = 1;
        for (size_t d = 1; d < weight.size(); ++d)
            weight[d] = weight[d - 1] * limits.lambda;
        auto broken = [&](int id, int skip) {
            int b = onLastSeat(size_t(id)) ? 1 : 0;
            for (int li : linksOf[size_t(id)]) {
                const Link &l = links[size_t(li)];
                if (!linkOn[size_t(li)] || l.a == skip || l.b == skip)
                    continue;
                b += TooClose(l, seatOf[size_t(l.a)], seatOf[size_t(l.b)]) ? 1 : 0;
            }
            return b;
        };
        int energy = 0;
        for (size_t li = 0; li < links.size(); ++li)
            if (linkOn[li] && TooClose(links[li], seatOf[size_t(links[li].a)], seatOf[size_t(links[li].b)]))
                ++energy;
        for (size_t id = 0; id < occ.size(); ++id)
            energy += onLastSeat(id) ? 1 : 0;

        std::vector<int> lastValid;
        const long steps = long(std::max(limits.rounds, 1)) * n;
        const long firstLook = long(limits.burnIn) * n;
        const long spacing = std::max(1L, long(limits.spacing) * n);
        for (long t = 1; t <= steps; ++t) {
            const int x = namedIds[size_t(DrawBelow(source, n))];
            const std::vector<int> &group = peers[size_t(occ[size_t(x)].group)];
            const int size = int(group.size());
            if (size >= 2) {
                int y = group[size_t(DrawBelow(source, size - 1))];
                if (y == x)
                    y = group[size_t(size - 1)];
                const int sx = seatOf[size_t(x)];
                const int sy = seatOf[size_t(y)];
                const bool stays = (zone(size_t(x)) & Bit(sy)) && (zone(size_t(y)) & Bit(sx));
                if (stays) {
                    const int before = broken(x, y) + broken(y, x);
                    std::swap(seatOf[size_t(x)], seatOf[size_t(y)]);
                    const int delta = broken(x, y) + broken(y, x) - before;
                    if (delta <= 0 || source.next() < weight[size_t(std::min(delta, 63))])
                        energy += delta;
                    else
                        std::swap(seatOf[size_t(x)], seatOf[size_t(y)]);
                }
            }
            if (energy == 0) {
                if (t >= firstLook && (t - firstLook) % spacing == 0) {
                    rounds = t / std::max(n, 1);
                    return true;
                }
                lastValid = seatOf;
            }
        }
        rounds = steps / std::max(n, 1);
        if (lastValid.empty())
            return false;
        seatOf = lastValid;
        return true;
    }

private:
    std::vector<int> seats_;
    std::vector<int> pool_;
    std::vector<int> kept_;
    std::vector<int> others_;
};

// Decides whether the rules in force can be met; the placement found, if any.
// The plain search first; when it runs long, the closer one.
SearchResult Decide(const SearchProblem &p, long limit, std::vector<int> *witness, long *nodes = nullptr)
{
    const std::function<bool(const std::vector<int> &)> keep = [&](const std::vector<int> &seats) {
        if (witness)
            *witness = seats;
        return false;
    };
    const long first = std::min(limit, FirstSearchNodes);
    Search plain(p, first);
    SearchResult r = plain.run(keep);
    long used = plain.nodes();
    if (r == SearchResult::GaveUp && limit > first) {
        Search closer(p, limit - first, true);
        r = closer.run(keep);
        used += closer.nodes();
    }
    if (nodes)
        *nodes = used;
    return r;
}

// The rules still in force, as the problem names them: pairs first (kept
// apart, then last run's partners), then the front rows.
QList<RuleRef> RulesInForce(const Solver &solver)
{
    QList<RuleRef> refs;
    for (size_t li = 0; li < solver.links.size(); ++li)
        if (solver.linkOn[li])
            refs.append(solver.links[li].rule);
    for (size_t id = 0; id < solver.occ.size(); ++id)
        if (solver.front[id])
            refs.append({RuleRef::FrontRule, solver.occ[id].member, {}, Apart::Desk});
    for (size_t id = 0; id < solver.occ.size(); ++id)
        if (solver.notBack[id])
            refs.append({RuleRef::BackAgainRule, solver.occ[id].member, {}, Apart::Desk});
    for (size_t id = 0; id < solver.occ.size(); ++id)
        if (solver.lastSeatOn[id])
            refs.append({RuleRef::SameSeatRule, solver.occ[id].member, {}, Apart::Desk, solver.lastSeat[id]});
    return refs;
}

QList<Member> MembersOfRefs(const QList<RuleRef> &refs)
{
    QList<Member> members;
    for (const RuleRef &r : refs) {
        if (!members.contains(r.a))
            members.append(r.a);
        if ((r.kind == RuleRef::ApartRule || r.kind == RuleRef::SamePartnerRule) && !members.contains(r.b))
            members.append(r.b);
    }
    return members;
}

// The rules that stand in the way: one by one, a rule is left out for good
// when the rest still cannot be met without it. What is left is a set of
// rules of which none can be spared. The work is bounded; a rule whose
// trial runs out of work, and the rules not yet tried when all of it is
// spent, stay in the set. Nothing here is random either.
QList<RuleRef> RulesInTheWay(Solver &solver, long nodeLimit)
{
    long budget = nodeLimit; // seats tried over all the searches
    const long trial = std::max(1L, nodeLimit / 30);
    auto tryWithout = [&](char &flag) {
        if (budget <= 0)
            return;
        flag = 0;
        long used = 0;
        const SearchResult r = Decide(solver.problem(), std::min(budget, trial), nullptr, &used);
        budget -= used;
        if (r != SearchResult::None)
            flag = 1;
    };
    for (size_t li = 0; li < solver.links.size(); ++li)
        if (solver.linkOn[li])
            tryWithout(solver.linkOn[li]);
    for (size_t id = 0; id < solver.occ.size(); ++id)
        if (solver.front[id])
            tryWithout(solver.front[id]);
    for (size_t id = 0; id < solver.occ.size(); ++id)
        if (solver.notBack[id])
            tryWithout(solver.notBack[id]);
    for (size_t id = 0; id < solver.occ.size(); ++id)
        if (solver.lastSeatOn[id])
            tryWithout(solver.lastSeatOn[id]);
    return RulesInForce(solver);
}

} // namespace

MeetOutcome MeetRules(const SeatRules &rules, const RulePlan &plan, AppState::TextArray &seatName,
                      AppState::IntArray &seatSex, UniformSource &source, const MeetLimits &limits)
{
    MeetOutcome out;
    Solver solver;
    solver.rows = std::clamp(rules.frontRows, MinFrontRows, MaxFrontRows);

    // Who sits where, and who is fixed.
    QHash<QString, int> idOf; // -1: seated twice
    for (int s = 1; s <= Seats; ++s) {
        if (seatName[s].isEmpty())
            continue;
        Occupant o;
        o.member = {seatName[s], seatSex[s]};
        o.seat = s;
        o.fixed = plan.conditions.isFixed(s);
        const QString key = Key(o.member);
        idOf.insert(key, idOf.contains(key) ? -1 : int(solver.occ.size()));
        solver.occ.push_back(o);
    }
    const size_t n = solver.occ.size();
    solver.front.assign(n, 0);
    solver.notBack.assign(n, 0);
    solver.lastSeat.assign(n, 0);
    solver.lastSeatOn.assign(n, 0);
    for (int s = 1; s <= Seats; ++s)
        if (InBackRows(s, std::clamp(rules.backRows, MinBackRows, MaxBackRows)))
            solver.back |= Bit(s);
    solver.linksOf.assign(n, {});
    solver.seatOf.resize(n);
    for (size_t id = 0; id < n; ++id)
        solver.seatOf[id] = solver.occ[id].seat;

    auto resolve = [&](const Member &m, int &id) {
        id = idOf.value(Key(m), -2);
        if (id == -1) {
            out.problem.kind = ProblemKind::SeveralMembers;
            out.problem.members = {m};
            return false;
        }
        return true;
    };
    // Rules of the record name nobody by hand: a member the roster holds
    // twice is passed over there.
    auto resolveQuietly = [&](const Member &m) { return std::max(idOf.value(Key(m), -2), -2); };
    auto addLink = [&](const Member &a, const Member &b, bool near, const RuleRef &ref, bool quiet = false) {
        int ia = 0, ib = 0;
        if (quiet) {
            ia = resolveQuietly(a);
            ib = resolveQuietly(b);
        } else if (!resolve(a, ia) || !resolve(b, ib)) {
            return false;
        }
        if (ia < 0 || ib < 0 || ia == ib)
            return true; // somebody not seated: nothing to keep apart
        const Occupant &oa = solver.occ[ia];
        const Occupant &ob = solver.occ[ib];
        Link l{ia, ib, near, ref};
        if (oa.fixed && ob.fixed) {
            // Neither ever moves. Two members the teacher fixed at one desk
            // were put there on purpose: new partners leaves them out.
            if (TooClose(l, oa.seat, ob.seat) && ref.kind != RuleRef::SamePartnerRule) {
                out.problem.kind = ProblemKind::FixedTooClose;
                out.problem.members = {a, b};
                out.problem.seats = {oa.seat, ob.seat};
                out.problem.apart = ref.apart;
                return false;
            }
            return true;
        }
        solver.linksOf[ia].push_back(int(solver.links.size()));
        solver.linksOf[ib].push_back(int(solver.links.size()));
        solver.links.push_back(l);
        return true;
    };

    for (const ApartPair &p : rules.apart)
        if (!addLink(p.a, p.b, p.kind == Apart::Neighbours, {RuleRef::ApartRule, p.a, p.b, p.kind}))
            return out;
    if (rules.newPartners) {
        for (const Partners &p : rules.lastPartners)
            if (!addLink(p.first, p.second, false, {RuleRef::SamePartnerRule, p.first, p.second, Apart::Desk}))
                return out;
        // The partners of earlier seatings, from the record.
        const QList<Partners> inForce = PartnersInForce(rules);
        for (const Partners &p : inForce.mid(rules.lastPartners.size()))
            addLink(p.first, p.second, false, {RuleRef::SamePartnerRule, p.first, p.second, Apart::Desk}, true);
    }
    // The record's last seating: a member on a seat fixed for them stays
    // there, as the teacher chose.
    for (const SeatBan &ban : SeatBansOf(rules)) {
        const int id = resolveQuietly(ban.member);
        if (id < 0 || solver.occ[size_t(id)].fixed)
            continue;
        if (ban.kind == SeatBan::BackAgain) {
            solver.notBack[size_t(id)] = 1;
        } else {
            solver.lastSeatOn[size_t(id)] = 1;
            solver.lastSeat[size_t(id)] = ban.seat;
        }
    }
    for (const Member &m : rules.front) {
        int id = 0;
        if (!resolve(m, id))
            return out;
        if (id < 0)
            continue;
        const Occupant &o = solver.occ[id];
        if (o.fixed) {
            if (!InFrontRows(o.seat, solver.rows)) {
                out.problem.kind = ProblemKind::FrontFixedBehind;
                out.problem.members = {m};
                out.problem.seats = {o.seat};
                out.problem.rows = solver.rows;
                return out;
            }
            continue;
        }
        solver.front[id] = 1;
    }
    solver.linkOn.assign(solver.links.size(), 1);

    // The groups: everybody who is not fixed, or with the pattern on the
    // boys and the girls each, with the seats they hold in the draw.
    std::map<int, int> groupOfKey;
    for (size_t id = 0; id < n; ++id)
        if (!solver.occ[id].fixed)
            groupOfKey.emplace(plan.bySex ? solver.occ[id].member.sex : Sex::None, 0);
    for (auto &[key, index] : groupOfKey) {
        index = int(solver.groups.size());
        solver.groups.emplace_back();
    }
    for (size_t id = 0; id < n; ++id) {
        Occupant &o = solver.occ[id];
        if (o.fixed)
            continue;
        o.group = groupOfKey.at(plan.bySex ? o.member.sex : Sex::None);
        Group &g = solver.groups[size_t(o.group)];
        (solver.front[id] ? g.frontMembers : g.otherMembers).push_back(int(id));
        (InFrontRows(o.seat, solver.rows) ? g.frontSeats : g.backSeats).push_back(o.seat);
        g.seats |= Bit(o.seat);
        solver.movable.push_back(int(id));
    }
    for (Group &g : solver.groups) {
        std::sort(g.frontSeats.begin(), g.frontSeats.end());
        std::sort(g.backSeats.begin(), g.backSeats.end());
    }
    for (const Group &g : solver.groups) {
        if (g.frontMembers.size() > g.frontSeats.size()) {
            out.problem.kind = ProblemKind::TooManyFront;
            // In the order the rules name them, not the drawn one.
            for (const Member &m : rules.front)
                for (int id : g.frontMembers)
                    if (solver.occ[id].member == m)
                        out.problem.members.append(m);
            out.problem.rows = solver.rows;
            out.problem.frontSeats = int(g.frontSeats.size());
            out.problem.sex = plan.bySex ? solver.occ[g.frontMembers[0]].member.sex : Sex::None;
            return out;
        }
    }

    // The verdict.
    const SearchProblem problem = solver.problem();
    std::vector<int> witness;
    const SearchResult verdict = Decide(problem, limits.searchNodes, &witness, &out.nodes);
    if (verdict == SearchResult::None) {
        out.problem.kind = ProblemKind::NoSeating;
        out.problem.rows = solver.rows;
        out.problem.backRows = std::clamp(rules.backRows, MinBackRows, MaxBackRows);
        out.problem.partnerRuns = std::clamp(rules.partnerRuns, MinPartnerRuns, MaxPartnerRuns);
        out.problem.rules = RulesInTheWay(solver, limits.wayNodes);
        out.problem.members = MembersOfRefs(out.problem.rules);
        return out;
    }
    if (verdict == SearchResult::GaveUp) {
        out.problem.kind = ProblemKind::NotFound;
        return out;
    }
    if (limits.decideOnly || solver.allHold()) {
        out.method = MeetMethod::Kept;
        return out;
    }

    for (out.tries = 1; out.tries <= limits.tries; ++out.tries) {
        solver.propose(source);
        if (solver.allHold()) {
            out.method = MeetMethod::Drawn;
            break;
        }
    }
    if (out.tries > limits.tries) {
        out.tries = limits.tries;
        std::vector<std::vector<int>> list;
        if (limits.listed > 0) {
            Search search(problem, limits.listNodes);
            const std::function<bool(const std::vector<int> &)> collect = [&](const std::vector<int> &seats) {
                list.push_back(seats);
                return int(list.size()) <= limits.listed;
            };
            if (search.run(collect) != SearchResult::None)
                list.clear(); // more than listed, or too long to list
        }
        if (!list.empty()) {
            solver.place(problem, list[size_t(DrawBelow(source, int(list.size())))], source);
            out.method = MeetMethod::Listed;
        } else {
            solver.propose(source);
            out.method = MeetMethod::Chained;
            if (solver.chain(problem, limits, source, out.chainRounds)) {
                // The others of each group once more at random on the seats
                // the named members left: exact, whatever the chain did with them.
                for (size_t i = 0; i < problem.named.size(); ++i)
                    witness[i] = solver.seatOf[size_t(problem.named[i].occ)];
            } else {
                // Rules so dense that the chain met no valid seating: a
                // placement the search finds with its seats in random order.
                out.chainGaveUp = true;
                Search search(problem, limits.searchNodes, true, &source);
                const std::function<bool(const std::vector<int> &)> keep = [&](const std::vector<int> &seats) {
                    witness = seats;
                    return false;
                };
                search.run(keep);
            }
            solver.place(problem, witness, source);
        }
    }

    AppState::TextArray name = seatName;
    AppState::IntArray sex = seatSex;
    for (int id : solver.movable) {
        name[solver.seatOf[id]] = solver.occ[id].member.name;
        sex[solver.seatOf[id]] = solver.occ[id].member.sex;
    }
    seatName = name;
    seatSex = sex;
    return out;
}

QString RulesProblemMessage(const RulesProblem &p, const QList<Member> &roster)
{
    // Every text is filled in one pass, so that a name holding "%1" stays as it is.
    auto q = [&](const Member &m) { return QStringLiteral("「%1」").arg(MemberLabel(m, roster)); };
    auto all = [&](const QList<Member> &ms) {
        QString s;
        for (const Member &m : ms)
            s += q(m);
        return s;
    };
    auto num = [](qsizetype v) { return QString::number(v); };
    const QString review = QStringLiteral("座席の指定か席替えルールを見直して下さい。") + Blank;
    const Member a = p.members.value(0);
    const Member b = p.members.value(1);
    switch (p.kind) {
    case ProblemKind::None: return QString();
    case ProblemKind::SeveralMembers:
        return QStringLiteral("席替えルールの%1は名簿に複数登録されています。").arg(q(a)) + Blank
               + QStringLiteral("名簿の氏名を区別して下さい。") + Blank;
    case ProblemKind::FrontFixedBehind:
        return QStringLiteral("%1は座席 %2 に指定されているため、前から %3 列目までに座れません。")
                   .arg(q(a), num(p.seats.value(0)), num(p.rows))
               + Blank + review;
    case ProblemKind::TooManyFront: {
        const bool boys = p.sex == Sex::Male;
        const bool girls = p.sex == Sex::Female;
        const QString who = boys ? QStringLiteral("男子") : girls ? QStringLiteral("女子") : QStringLiteral("人");
        const QString seats = boys    ? QStringLiteral("男子の席")
                              : girls ? QStringLiteral("女子の席")
                                      : QStringLiteral("席");
        return QStringLiteral("前から %1 列目までに座る%2が %3 人（%4）いますが、そこに座れる%5は %6 席です。")
                   .arg(num(p.rows), who, num(p.members.size()), all(p.members), seats, num(p.frontSeats))
               + Blank + QStringLiteral("前の席の人を減らすか、列の数を増やして下さい。") + Blank;
    }
    case ProblemKind::FixedTooClose:
        return QStringLiteral("%1（座席 %2）と%3（座席 %4）はどちらも座席が指定されていて、%5になります。")
                   .arg(q(a), num(p.seats.value(0)), q(b), num(p.seats.value(1)),
                        p.apart == Apart::Desk ? QStringLiteral("隣の席") : QStringLiteral("周りの席"))
               + Blank + review;
    case ProblemKind::NoSeating: {
        QString text = QStringLiteral("席替えルールをすべて満たす座席の組み合わせがありません。") + Blank
                       + QStringLiteral("次のルールは同時には満たせません。") + Blank;
        // A long list is cut short: the first ones show where to look.
        constexpr qsizetype Listed = 10;
        for (const RuleRef &r : p.rules.mid(0, Listed)) {
            text += QStringLiteral("\n・");
            switch (r.kind) {
            case RuleRef::ApartRule: text += ApartPairText({r.a, r.b, r.apart}, roster); break;
            case RuleRef::FrontRule:
                text += QStringLiteral("%1：前から %2 列目までに座る").arg(q(r.a), num(p.rows));
                break;
            case RuleRef::SamePartnerRule:
                text += p.partnerRuns > 1 ? QStringLiteral("%1と%2：過去 %3 回の隣の人とは別にする")
                                                .arg(q(r.a), q(r.b), num(p.partnerRuns))
                                          : QStringLiteral("%1と%2：前回の隣の人とは別にする").arg(q(r.a), q(r.b));
                break;
            case RuleRef::BackAgainRule:
                text += QStringLiteral("%1：前回 後ろから %2 列目までにいたので、後ろにしない")
                            .arg(q(r.a), num(p.backRows));
                break;
            case RuleRef::SameSeatRule:
                text += QStringLiteral("%1：前回と同じ座席 %2 にしない").arg(q(r.a), num(r.seat));
                break;
            }
        }
        if (p.rules.size() > Listed)
            text += QStringLiteral("\n・ほか %1 件のルール").arg(p.rules.size() - Listed);
        return text + QStringLiteral("\n") + review;
    }
    case ProblemKind::NotFound:
        return QStringLiteral("席替えルールをすべて満たす座席の組み合わせを見つけられませんでした。") + Blank
               + QStringLiteral("席替えルールを減らして、もう一度実行して下さい。") + Blank;
    }
    return QString();
}

} // namespace Rules
