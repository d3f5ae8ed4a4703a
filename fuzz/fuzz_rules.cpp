// The rules-file reader on any bytes, read from a real rules file beside a
// roster as the program reads it: never a crash; rules that read are written,
// read back unchanged and written to the same bytes again; the rule checks of
// a seating and the dropping of members who left hold on whatever was read.
#include "rules/RulesFile.h"
#include "rules/SeatRules.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <cstdint>
#include <cstdlib>

using namespace Rules;

namespace {

bool WriteAll(const QString &path, const QByteArray &bytes)
{
    QFile f(path);
    return f.open(QIODevice::WriteOnly | QIODevice::Truncate) && f.write(bytes) == bytes.size();
}

// Every member the rules name, each once, in the order they are named.
QList<Member> NamedMembers(const SeatRules &rules)
{
    QList<Member> members;
    const auto add = [&members](const Member &m) {
        if (!members.contains(m))
            members << m;
    };
    for (const ApartPair &p : rules.apart) {
        add(p.a);
        add(p.b);
    }
    for (const Member &m : rules.front)
        add(m);
    for (const Partners &p : rules.lastPartners) {
        add(p.first);
        add(p.second);
    }
    return members;
}

bool NamesOnlyMembersOf(const SeatRules &rules, const QList<Member> &roster)
{
    for (const Member &m : NamedMembers(rules))
        if (!roster.contains(m))
            return false;
    return true;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    // In memory where there is such a folder: every run writes the file.
    static QTemporaryDir dir(QDir(QStringLiteral("/dev/shm")).exists() ? QStringLiteral("/dev/shm/potoran-fuzz-XXXXXX")
                                                                       : QString());
    const QString roster = dir.filePath(QStringLiteral("1NEN.MEM"));
    const QString path = RulesFilePath(roster);
    if (!WriteAll(path, QByteArray(reinterpret_cast<const char *>(data), qsizetype(size))))
        return 0;
    const RulesRead read = ReadRulesFile(path);
    if (read.status == RulesReadStatus::Missing || read.ok() == read.unreadable())
        std::abort();
    if (!read.ok()) {
        if (read.status == RulesReadStatus::NotRules && read.line < 1)
            std::abort();
        if (!read.rules.apart.isEmpty() || !read.rules.front.isEmpty())
            std::abort();
        return 0;
    }
    const SeatRules &rules = read.rules;
    if (rules.frontRows < MinFrontRows || rules.frontRows > MaxFrontRows)
        std::abort();

    // Written, read back and written again: the same rules, the same bytes.
    const std::optional<QByteArray> bytes = RulesFileBytes(rules);
    if (bytes) {
        if (!RewriteRulesFile(roster, rules).ok)
            std::abort();
        const RulesRead again = ReadRulesFile(path);
        if (!again.ok() || again.rules != rules || RulesFileBytes(again.rules) != bytes)
            std::abort();
    }

    // A seating of the members the rules name, as many as there are seats.
    const QList<Member> named = NamedMembers(rules);
    AppState::TextArray seatName{};
    AppState::IntArray seatSex{};
    for (qsizetype i = 0; i < named.size() && i < 56; ++i) {
        seatName[i + 1] = named[i].name;
        seatSex[i + 1] = named[i].sex;
    }
    const QList<BrokenRule> broken = BrokenRules(rules, seatName, seatSex);
    for (const BrokenRule &b : broken)
        if (b.seatA < 1 || b.seatA > 56 || (b.kind != BrokenRule::Front && (b.seatB < 1 || b.seatB > 56)))
            std::abort();
    const QString status = RulesStatusText(rules, seatName, seatSex);
    if (HasRules(rules) == status.isEmpty())
        std::abort();

    // Every other member leaves the roster: the rules then name only those
    // who stayed, and a second drop takes nothing more.
    QList<Member> stayed;
    for (qsizetype i = 0; i < named.size(); i += 2)
        stayed << named[i];
    SeatRules dropped = rules;
    const QStringList notes = DropMissingMembers(dropped, stayed);
    if (!NamesOnlyMembersOf(dropped, stayed) || (notes.isEmpty() && dropped.apart.size() + dropped.front.size() != rules.apart.size() + rules.front.size()))
        std::abort();
    SeatRules twice = dropped;
    if (!DropMissingMembers(twice, stayed).isEmpty() || twice != dropped)
        std::abort();
    return 0;
}
