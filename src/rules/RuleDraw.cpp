#include "rules/RuleDraw.h"

#include "plan/SeatPlan.h"
#include "plan/Sex.h"

#include <QHash>
#include <algorithm>
#include <array>
#include <vector>

namespace Rules {

namespace {

constexpr QChar Blank(0x3000); // the ideographic blank that ends the program's messages

using SeatPlan::AreDeskPartners;
using SeatPlan::AreNeighbours;
using SeatPlan::InFrontRows;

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

bool TooClose(const Link &l, int seatA, int seatB)
{
    return l.near ? AreNeighbours(seatA, seatB) : AreDeskPartners(seatA, seatB);
}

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
    std::vector<int> members() const
    {
        std::vector<int> all = frontMembers;
        all.insert(all.end(), otherMembers.begin(), otherMembers.end());
        return all;
    }
};

enum class SearchResult { Found, None, GaveUp };

class Solver {
public:
    std::vector<Occupant> occ;
    std::vector<Link> links;
    std::vector<std::vector<int>> linksOf; // per occupant
    std::vector<char> front;               // per occupant: must sit in front (in force)
    std::vector<char> linkOn;              // per link: in force
    std::vector<Group> groups;
    std::vector<int> movable;
    int rows = 1;

    std::vector<int> seatOf; // the seating being made, per occupant

    // The rules in force for one member on seat s, against the members
    // placed so far (all of them when placed is null).
    bool fits(int id, int s, const std::vector<char> *placed) const
    {
        if (front[id] && !InFrontRows(s, rows))
            return false;
        for (int li : linksOf[id]) {
            if (!linkOn[li])
                continue;
            const Link &l = links[li];
            const int other = l.a == id ? l.b : l.a;
            if ((!placed || (*placed)[other]) && TooClose(l, s, seatOf[other]))
                return false;
        }
        return true;
    }

    bool holdsFor(int id) const { return fits(id, seatOf[id], nullptr); }

    bool allHold() const
    {
        for (size_t id = 0; id < occ.size(); ++id)
            if (front[id] && !InFrontRows(seatOf[id], rows))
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
            Shuffle(pool_, source);
            for (size_t i = 0; i < g.otherMembers.size(); ++i)
                seatOf[g.otherMembers[i]] = pool_[i];
        }
    }

    // Looks for one seating that meets every rule in force. Only members a
    // rule names are searched for; the others take the seats left, at random.
    SearchResult search(int nodeLimit, UniformSource &source)
    {
        vars_.clear();
        for (int id : movable) {
            bool named = front[id];
            for (int li : linksOf[id])
                named = named || linkOn[li];
            if (named)
                vars_.push_back(id);
        }
        assigned_.assign(occ.size(), 0);
        for (size_t id = 0; id < occ.size(); ++id)
            assigned_[id] = occ[id].fixed ? 1 : 0;
        // A group has as many members as seats, so each of its seats must
        // still suit somebody: a member searched for, or one of those no rule
        // names, who take the seats left whatever they are.
        unnamed_.assign(groups.size(), 0);
        for (int id : movable)
            if (std::find(vars_.begin(), vars_.end(), id) == vars_.end())
                ++unnamed_[occ[id].group];
        taken_.fill(0);
        nodes_ = 0;
        nodeLimit_ = nodeLimit;
        source_ = &source;
        const SearchResult r = step(0);
        if (r != SearchResult::Found)
            return r;
        for (const Group &g : groups) {
            pool_.clear();
            for (const std::vector<int> *list : {&g.frontSeats, &g.backSeats})
                for (int s : *list)
                    if (!taken_[s])
                        pool_.push_back(s);
            Shuffle(pool_, source);
            size_t next = 0;
            for (int id : g.members())
                if (!assigned_[id])
                    seatOf[id] = pool_[next++];
        }
        return SearchResult::Found;
    }

    // Random exchanges of two members of one group, each kept only when the
    // rules still hold for both. The exchange is drawn the same way in both
    // directions, so every seating that meets the rules is, in the long run,
    // as likely as any other.
    void chain(int steps, UniformSource &source)
    {
        for (int i = 0; i < steps; ++i) {
            const int x = movable[DrawBelow(source, int(movable.size()))];
            const std::vector<int> &peers = groupMembers_[occ[x].group];
            const int n = int(peers.size());
            if (n < 2)
                continue;
            int y = peers[DrawBelow(source, n - 1)];
            if (y == x)
                y = peers[n - 1];
            std::swap(seatOf[x], seatOf[y]);
            if (!holdsFor(x) || !holdsFor(y))
                std::swap(seatOf[x], seatOf[y]);
        }
    }

    int nodesUsed() const { return nodes_; }

    void finishGroups()
    {
        groupMembers_.clear();
        for (const Group &g : groups)
            groupMembers_.push_back(g.members());
    }

private:
    bool legal(int id, int s) const { return !taken_[s] && fits(id, s, &assigned_); }

    SearchResult step(size_t done)
    {
        if (done == vars_.size())
            return SearchResult::Found;
        // The member with the fewest seats left goes next; a member with no
        // seat left, or a seat nobody left may take, is a dead end.
        int best = -1;
        std::vector<int> bestSeats;
        std::array<char, SeatPlan::SeatCount + 2> suits{};
        for (int id : vars_) {
            if (assigned_[id])
                continue;
            std::vector<int> ok;
            const Group &g = groups[occ[id].group];
            for (const std::vector<int> *list : {&g.frontSeats, &g.backSeats})
                for (int s : *list)
                    if (legal(id, s)) {
                        ok.push_back(s);
                        suits[s] = 1;
                    }
            if (ok.empty())
                return SearchResult::None;
            if (best < 0 || ok.size() < bestSeats.size()) {
                best = id;
                bestSeats = std::move(ok);
            }
        }
        for (size_t gi = 0; gi < groups.size(); ++gi) {
            int unsuited = 0;
            for (const std::vector<int> *list : {&groups[gi].frontSeats, &groups[gi].backSeats})
                for (int s : *list)
                    if (!taken_[s] && !suits[s])
                        ++unsuited;
            if (unsuited > unnamed_[gi])
                return SearchResult::None;
        }
        Shuffle(bestSeats, *source_);
        for (int s : bestSeats) {
            if (++nodes_ > nodeLimit_)
                return SearchResult::GaveUp;
            seatOf[best] = s;
            assigned_[best] = 1;
            taken_[s] = 1;
            const SearchResult r = step(done + 1);
            if (r != SearchResult::None)
                return r;
            assigned_[best] = 0;
            taken_[s] = 0;
        }
        return SearchResult::None;
    }

    std::vector<int> seats_;
    std::vector<int> pool_;
    std::vector<int> vars_;
    std::vector<char> assigned_;
    std::vector<int> unnamed_; // per group: members no rule in force names
    std::array<char, SeatPlan::SeatCount + 2> taken_{};
    std::vector<std::vector<int>> groupMembers_;
    int nodes_ = 0;
    int nodeLimit_ = 0;
    UniformSource *source_ = nullptr;
};

QString Key(const Member &m) { return QString::number(m.sex) + QLatin1Char('/') + m.name; }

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
    return refs;
}

QList<Member> MembersOfRefs(const QList<RuleRef> &refs)
{
    QList<Member> members;
    for (const RuleRef &r : refs) {
        if (!members.contains(r.a))
            members.append(r.a);
        if (r.kind != RuleRef::FrontRule && !members.contains(r.b))
            members.append(r.b);
    }
    return members;
}

// The rules that stand in the way: one by one, a rule is left out for good
// when the rest still cannot be met without it. What is left is a set of
// rules of which none can be spared. The work is bounded; when it runs out,
// the rules not yet tried stay in the set.
QList<RuleRef> RulesInTheWay(Solver &solver, int nodeLimit, UniformSource &source)
{
    int budget = 8 * nodeLimit; // seats tried over all the searches
    auto tryWithout = [&](char &flag) {
        if (budget <= 0)
            return;
        flag = 0;
        const SearchResult r = solver.search(std::min(nodeLimit, budget), source);
        budget -= solver.nodesUsed();
        if (r != SearchResult::None)
            flag = 1;
    };
    for (size_t li = 0; li < solver.links.size(); ++li)
        if (solver.linkOn[li])
            tryWithout(solver.linkOn[li]);
    for (size_t id = 0; id < solver.occ.size(); ++id)
        if (solver.front[id])
            tryWithout(solver.front[id]);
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
    for (int s = 1; s <= SeatPlan::SeatCount; ++s) {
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
    auto addLink = [&](const Member &a, const Member &b, bool near, const RuleRef &ref) {
        int ia = 0, ib = 0;
        if (!resolve(a, ia) || !resolve(b, ib))
            return false;
        if (ia < 0 || ib < 0 || ia == ib)
            return true; // somebody not seated: nothing to keep apart
        const Occupant &oa = solver.occ[ia];
        const Occupant &ob = solver.occ[ib];
        Link l{ia, ib, near, ref};
        if (oa.fixed && ob.fixed) {
            if (TooClose(l, oa.seat, ob.seat)) {
                out.problem.kind = ref.kind == RuleRef::SamePartnerRule ? ProblemKind::FixedSamePartner
                                                                        : ProblemKind::FixedTooClose;
                out.problem.members = {a, b};
                out.problem.seats = {oa.seat, ob.seat};
                out.problem.apart = ref.apart;
                return false;
            }
            return true; // neither ever moves
        }
        solver.linksOf[ia].push_back(int(solver.links.size()));
        solver.linksOf[ib].push_back(int(solver.links.size()));
        solver.links.push_back(l);
        return true;
    };

    for (const ApartPair &p : rules.apart)
        if (!addLink(p.a, p.b, p.kind == Apart::Neighbours, {RuleRef::ApartRule, p.a, p.b, p.kind}))
            return out;
    if (rules.newPartners)
        for (const Partners &p : rules.lastPartners)
            if (!addLink(p.first, p.second, false, {RuleRef::SamePartnerRule, p.first, p.second, Apart::Desk}))
                return out;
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

    if (solver.allHold()) {
        out.method = MeetMethod::Kept;
        return out;
    }

    // The groups: everybody who is not fixed, or with the pattern on the
    // boys and the girls each, with the seats they hold in the draw.
    QHash<int, int> groupOfKey;
    for (size_t id = 0; id < n; ++id) {
        Occupant &o = solver.occ[id];
        if (o.fixed)
            continue;
        const int key = plan.bySex ? o.member.sex : Sex::None;
        if (!groupOfKey.contains(key)) {
            groupOfKey.insert(key, int(solver.groups.size()));
            solver.groups.emplace_back();
        }
        o.group = groupOfKey.value(key);
        Group &g = solver.groups[o.group];
        (solver.front[id] ? g.frontMembers : g.otherMembers).push_back(int(id));
        (InFrontRows(o.seat, solver.rows) ? g.frontSeats : g.backSeats).push_back(o.seat);
        solver.movable.push_back(int(id));
    }
    solver.finishGroups();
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

    for (out.tries = 1; out.tries <= limits.tries; ++out.tries) {
        solver.propose(source);
        if (solver.allHold()) {
            out.method = MeetMethod::Drawn;
            break;
        }
    }
    if (out.tries > limits.tries) {
        out.tries = limits.tries;
        const SearchResult found = solver.search(limits.searchNodes, source);
        if (found == SearchResult::None) {
            out.problem.kind = ProblemKind::NoSeating;
            out.problem.rows = solver.rows;
            out.problem.rules = RulesInTheWay(solver, limits.searchNodes, source);
            out.problem.members = MembersOfRefs(out.problem.rules);
            return out;
        }
        if (found == SearchResult::GaveUp) {
            out.problem.kind = ProblemKind::NotFound;
            return out;
        }
        const int steps = limits.chainSteps >= 0 ? limits.chainSteps : 400 * int(solver.movable.size());
        if (!solver.movable.empty())
            solver.chain(steps, source);
        out.method = MeetMethod::Chained;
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
    case ProblemKind::FixedSamePartner:
        return QStringLiteral(
                   "%1（座席 %2）と%3（座席 %4）はどちらも座席が指定されていて、前回と同じ隣の席になります。")
                   .arg(q(a), num(p.seats.value(0)), q(b), num(p.seats.value(1)))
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
                text += QStringLiteral("%1と%2：前回の隣の人とは別にする").arg(q(r.a), q(r.b));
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
