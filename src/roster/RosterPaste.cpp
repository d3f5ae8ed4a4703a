/*
 * Spreads a pasted class list over the roster editor's entries, one line to an entry. The text is
 * split into lines, checked for room, then each line is cut into name and sex and checked. Lines
 * go into a working copy that replaces the result's entries only after the last one passes, so a
 * refusal returns the entries unchanged with a title and message.
 */
#include "roster/RosterPaste.h"

#include <QStringList>

namespace {

constexpr QChar Blank(0x3000); // the ideographic blank that ends the program's messages

const QString PasteTitle = QStringLiteral("貼り付け確認");

// The sex column as a spreadsheet may hold it, in half or full width.
enum class Sex { Male, Female, Unknown };
// Expects a trimmed field and matches it exactly. An empty field counts as male, so lines without
// a sex column are accepted.
Sex ReadSex(const QString &field)
{
    static const QStringList female{QStringLiteral("女"), QStringLiteral("F"),  QStringLiteral("f"),
                                    QStringLiteral("2"),  QStringLiteral("Ｆ"), QStringLiteral("ｆ"),
                                    QStringLiteral("２")};
    static const QStringList male{
        QString(),           QStringLiteral("男"), QStringLiteral("M"),  QStringLiteral("m"),
        QStringLiteral("1"), QStringLiteral("Ｍ"), QStringLiteral("ｍ"), QStringLiteral("１")};
    if (female.contains(field))
        return Sex::Female;
    if (male.contains(field))
        return Sex::Male;
    return Sex::Unknown;
}

QStringList LinesOf(const QString &text)
{
    QString t = text;
    // CR LF must be folded first, or the next step would turn it into two line ends and add blank
    // lines.
    t.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    t.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    QStringList lines = t.split(QLatin1Char('\n'));
    // A spreadsheet ends its copy with a line end.
    while (!lines.isEmpty() && lines.last().trimmed().isEmpty())
        lines.removeLast();
    return lines;
}

} // namespace

bool IsClassListPaste(const QString &text)
{
    return text.contains(QLatin1Char('\n')) || text.contains(QLatin1Char('\r')) || text.contains(QLatin1Char('\t'));
}

ClassListPaste PasteClassList(const RosterEntries &entries, int first, const QString &text)
{
    ClassListPaste out;
    out.entries = entries;
    out.first = first;
    // An empty range until the paste succeeds.
    out.last = first - 1;
    if (first < 0 || first >= MaxMembers)
        return out;
    const QStringList lines = LinesOf(text);
    // From first = 50 there is room for 56 - 50 = 6 lines, so a paste of 8 reports 2 that do not
    // fit.
    const int room = MaxMembers - first;
    if (lines.size() > room) {
        out.title = PasteTitle;
        out.message = QStringLiteral("貼り付ける %1 行のうち %2 行が No.%3 までに入りません。")
                          .arg(QString::number(lines.size()), QString::number(lines.size() - room),
                               QString::number(MaxMembers))
                      + Blank + QStringLiteral("行を減らすか、前の欄から貼り付けて下さい。") + Blank;
        return out;
    }

    RosterEntries pasted = entries;
    for (int i = 0; i < lines.size(); ++i) {
        const QString &line = lines[i];
        // The sex stands after the first tab (a spreadsheet's next column),
        // else after the last comma: a comma left in the name is then caught
        // by the name check below.
        qsizetype cut = line.indexOf(QLatin1Char('\t'));
        if (cut < 0)
            cut = line.lastIndexOf(QLatin1Char(','));
        // Trimming comes before the name check, which would refuse a leading blank. "A,B,2" is cut
        // at its last comma into "A,B" and "2", and the check then refuses the comma.
        const QString name = (cut < 0 ? line : line.left(cut)).trimmed();
        const QString sexField = cut < 0 ? QString() : line.mid(cut + 1).trimmed();
        const Sex sex = ReadSex(sexField);
        if (sex == Sex::Unknown) {
            out.title = PasteTitle;
            out.message = QStringLiteral("%1 行目の性別「%2」が読み取れません。").arg(QString::number(i + 1), sexField)
                          + Blank + QStringLiteral("「男」か「女」（M か F、1 か 2 でも可）にして下さい。") + Blank;
            return out;
        }
        const QString problem = NameProblem(name, QStringLiteral("%1 行目の氏名").arg(i + 1));
        if (!problem.isEmpty()) {
            out.title = NameProblemTitle();
            out.message = problem;
            return out;
        }
        // A blank line within the list empties its entry and clears the tick.
        pasted[first + i] = {name, !name.isEmpty() && sex == Sex::Female};
    }
    out.pasted = true;
    out.entries = pasted;
    // Text of blank lines alone succeeds with last = first - 1 and fills nothing.
    out.last = first + int(lines.size()) - 1;
    return out;
}
