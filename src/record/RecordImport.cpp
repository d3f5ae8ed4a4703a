/*
 * Brings the result files of a folder into a roster's record and words the report for the user.
 * ImportFolder reads the record first, lists and reads the results, has ImportResults sort out
 * which to take, and writes the record back when at least one was taken. A file that is passed
 * over gets a reason and does not stop the others.
 */
#include "record/RecordImport.h"

#include "platform/DiskNames.h"

#include <QSet>
#include <algorithm>

#include <sys/stat.h>

namespace Record {

namespace {
constexpr int ListedAtMost = 15; // passed-over files named in the message
} // namespace

QList<SavedResult> SavedResultsIn(const QString &folder)
{
    // Listed by the bytes of their names: a result brought from Windows with
    // a code-page-932 name is taken in too, read by those bytes.
    const QString where = folder.isEmpty() ? QStringLiteral(".") : folder;
    const QByteArray native = DiskPath(where) + '/';
    QList<FolderEntry> files;
    for (const FolderEntry &e : ListFolder(where)) {
        // stat() follows links, so a link to a regular file is taken. Pipes and devices are
        // dropped here, before the read below could wait on them.
        struct stat st {};
        if (!e.folder && MatchesPatterns(e.shown, {QStringLiteral("*.RLT")})
            && ::stat((native + e.native).constData(), &st) == 0 && S_ISREG(st.st_mode))
            files << e;
    }
    // Oldest first, then by name. The order matters later: of two files with the same seating,
    // ImportResults takes the first.
    std::stable_sort(files.begin(), files.end(), [](const FolderEntry &a, const FolderEntry &b) {
        return a.modified != b.modified ? a.modified < b.modified : a.shown < b.shown;
    });
    QList<SavedResult> out;
    for (const FolderEntry &e : files)
        out << SavedResult{e.shown, e.modified, ResultFile::ReadFileNative(native + e.native)};
    return out;
}

Import ImportResults(QList<Seating> record, const QList<SavedResult> &results, const QList<Rules::Member> &roster)
{
    Import im;
    // Marks of the seats as they stand now, not of their origins; each result taken is added, so
    // copies within the folder are caught as well.
    QSet<QString> known;
    for (const Seating &s : record)
        known.insert(Mark(s.seats));
    for (const SavedResult &r : results) {
        if (!r.read.ok) {
            im.passed << PassedOver{r.file, QStringLiteral("結果ﾌｧｲﾙとして読み込めません")};
            continue;
        }
        const ResultSeats seats = ResultFile::SeatsOf(r.read.records);
        const Belonging b = BelongsToRoster(seats, roster);
        if (b.verdict == Belonging::Stranger) {
            im.passed << PassedOver{r.file, QStringLiteral("名簿にない氏名「%1」があります").arg(b.stranger)};
            continue;
        }
        if (!b.belongs()) {
            im.passed << PassedOver{
                r.file, QStringLiteral("名簿の氏名が半数に足りません（%1 / %2 人）").arg(b.found).arg(b.names)};
            continue;
        }
        const QString mark = Mark(seats);
        if (known.contains(mark)) {
            im.passed << PassedOver{r.file, QStringLiteral("同じ席替えが既に記録にあります")};
            continue;
        }
        known.insert(mark);
        // The file's modification time stands in as the date of the seating, and its own mark as
        // the origin, so saving it again after opening it replaces this entry.
        record << Seating{WhenText(r.modified), r.file, mark, seats};
        ++im.taken;
    }
    // Trimming comes after all were entered, so taken may include seatings dropped again: 199
    // recorded and 3 taken make 202, and the 2 oldest go, even if they were just imported.
    im.dropped = OrderAndTrim(record);
    im.seatings = record;
    return im;
}

QString ImportMessage(const Import &import)
{
    QString text = QStringLiteral("保存済みの結果 %1 件を席替えの記録に取り込みました。　").arg(import.taken);
    if (!import.passed.isEmpty()) {
        text += QStringLiteral("\n\n取り込まなかった結果（%1 件）：").arg(import.passed.size());
        for (qsizetype i = 0; i < import.passed.size() && i < ListedAtMost; ++i)
            text += QStringLiteral("\n「%1」%2").arg(import.passed[i].file, import.passed[i].why);
        if (import.passed.size() > ListedAtMost)
            text += QStringLiteral("\nほか %1 件").arg(import.passed.size() - ListedAtMost);
    }
    if (import.dropped > 0)
        text += QStringLiteral("\n\n記録は最新の %1 回までのため、古い %2 回は残していません。　")
                    .arg(MaxSeatings)
                    .arg(import.dropped);
    return text;
}

ImportOutcome ImportFolder(const QString &rosterPath, const QList<Rules::Member> &roster, const QString &folder)
{
    ImportOutcome out;
    const QString path = RecordFilePath(rosterPath);
    const RecordRead read = ReadRecordFile(path);
    if (!read.usable()) {
        out.message = UnreadableRecordText(path, read) + QStringLiteral("取り込みを中止しました。　");
        return out;
    }
    out.import = ImportResults(read.seatings, SavedResultsIn(folder), roster);
    // With nothing taken the record file is neither rewritten nor created, and the import still
    // counts as done.
    if (out.import.taken > 0) {
        const WriteResult written = WriteRecord(rosterPath, out.import.seatings);
        if (!written.ok) {
            out.message = written.message;
            return out;
        }
    }
    out.ok = true;
    out.message = ImportMessage(out.import);
    return out;
}

} // namespace Record
