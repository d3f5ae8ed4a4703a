/*
 * Holds the chooser's decisions apart from any window: it splits the filter, picks and formats the
 * rows, and turns a typed name into a step. StepFor looks at the disk but changes nothing there;
 * the caller carries out the step, asking or showing the message it holds. Disk lookups go through
 * the DiskNames functions, so names in code page 932 are found by their shown text.
 */
#include "platform/FileChoosing.h"

#include "platform/Dialogs.h"

#include <QDir>
#include <QFileInfo>
#include <QLocale>

QList<FilterPair> FilterPairs(const QString &vbFilter)
{
    const QStringList parts = ShownFilter(vbFilter).split(QLatin1Char('|'));
    QList<FilterPair> pairs;
    // A description left over without a pattern is dropped; a filter with no "|" at all yields no
    // pair here and gets "*.*" below.
    for (qsizetype i = 0; i + 1 < parts.size(); i += 2)
        pairs.append({parts[i], parts[i + 1].split(QLatin1Char(';'), Qt::SkipEmptyParts)});
    if (pairs.isEmpty())
        pairs.append({parts.value(0), {QStringLiteral("*.*")}});
    return pairs;
}

QList<FolderEntry> ChooserEntries(const QString &folder, const QStringList &patterns, ChooserMode mode)
{
    QList<FolderEntry> shown;
    for (FolderEntry &e : ListFolder(folder)) {
        if (e.folder || (mode != ChooserMode::Folder && MatchesPatterns(e.shown, patterns)))
            shown.append(std::move(e));
    }
    return shown;
}

// A folder's row leaves the size empty. For files, 1 byte gives (1 + 1023) / 1024 = 1 KB, 1025
// bytes give 2 KB and an empty file 0 KB.
ChooserRow RowOf(const FolderEntry &entry)
{
    ChooserRow row;
    row.name = entry.shown;
    row.modified = entry.modified.isValid() ? entry.modified.toLocalTime().toString(QStringLiteral("yyyy/MM/dd HH:mm"))
                                            : QString();
    if (entry.folder) {
        row.type = QStringLiteral("ﾌｧｲﾙ ﾌｫﾙﾀﾞ");
        return row;
    }
    // As the Windows list showed sizes: whole kilobytes, rounded up.
    row.size = QLocale(QLocale::Japanese).toString((entry.size + 1023) / 1024) + QStringLiteral(" KB");
    const QString suffix = QFileInfo(entry.shown).suffix().toUpper();
    row.type = suffix.isEmpty() ? QStringLiteral("ﾌｧｲﾙ") : suffix + QStringLiteral(" ﾌｧｲﾙ");
    return row;
}

QString OverwriteQuestion(const QString &fileName)
{
    return QStringLiteral("「%1」は既に存在します。　上書きしますか？　").arg(fileName);
}

QString NoFolderMessage(const QString &folder)
{
    return QStringLiteral("「%1」というﾌｫﾙﾀﾞはありません。　").arg(folder);
}

ChooserStep StepFor(ChooserMode mode, const QString &folder, const QString &typed, const QString &suffix)
{
    ChooserStep step;
    QString name = typed.trimmed();
    if (name.isEmpty()) {
        if (mode == ChooserMode::Folder) {
            step.kind = ChooserStep::Accept;
            step.path = QDir::cleanPath(QDir(folder).absolutePath());
        }
        return step;
    }
    // mid(1) keeps the slash, so "~/a" becomes the home path plus "/a"; "~a" stays an ordinary
    // name.
    if (name == QLatin1String("~") || name.startsWith(QLatin1String("~/")))
        name = QDir::homePath() + name.mid(1);
    if (mode != ChooserMode::Folder && (name.contains(QLatin1Char('*')) || name.contains(QLatin1Char('?')))) {
        step.kind = ChooserStep::Filter;
        step.path = name;
        return step;
    }
    const QString path = QDir::cleanPath(QDir(folder).absoluteFilePath(name));
    const QString shown = QFileInfo(path).fileName();
    // The mark stands for bytes that were lost in decoding, so no lookup could find the file
    // again. Refusing before the lookups also keeps a save from creating a new file with the mark
    // in its name.
    if (name.contains(QChar::ReplacementCharacter)) {
        step.kind = ChooserStep::Refuse;
        step.message = QStringLiteral("「%1」は名前に読めない文字があるため開けません。　"
                                      "ﾌｧｲﾙの名前を変えてから選んで下さい。　")
                           .arg(shown);
        return step;
    }
    if (DiskFolderExists(path)) {
        // The typed text is tested because cleanPath has removed the slash from path: in folder
        // mode "sub" is accepted, while "sub/" opens it.
        step.kind = mode == ChooserMode::Folder && !typed.endsWith(QLatin1Char('/')) ? ChooserStep::Accept
                                                                                     : ChooserStep::Enter;
        step.path = path;
        return step;
    }
    const QString parent = QFileInfo(path).absolutePath();
    if (!DiskFolderExists(parent)) {
        step.kind = ChooserStep::Refuse;
        step.message = NoFolderMessage(QDir::toNativeSeparators(parent));
        return step;
    }
    switch (mode) {
    case ChooserMode::Folder:
        step.kind = ChooserStep::Refuse;
        step.message = NoFolderMessage(QDir::toNativeSeparators(path));
        return step;
    case ChooserMode::Open:
        if (!DiskFileExists(path)) {
            step.kind = ChooserStep::Refuse;
            step.message = QStringLiteral("「%1」が見つかりません。　ﾌｧｲﾙ名を確かめて下さい。　").arg(shown);
            return step;
        }
        step.kind = ChooserStep::Accept;
        step.path = path;
        return step;
    case ChooserMode::Save: break;
    }
    step.path = path;
    // With suffix "MEM", "LIST" becomes "LIST.MEM", while "LIST.RLT" stays. "LIST." has an empty
    // suffix too, so the dot at its end is tested separately.
    if (!suffix.isEmpty() && QFileInfo(shown).suffix().isEmpty() && !shown.endsWith(QLatin1Char('.')))
        step.path += QLatin1Char('.') + suffix;
    const QString target = QFileInfo(step.path).fileName();
    // The added suffix may have changed the path, so the folder test is made again: "LIST" may be
    // free while "LIST.MEM" is a folder.
    if (DiskFolderExists(step.path)) {
        step.kind = ChooserStep::Refuse;
        step.message = QStringLiteral("「%1」はﾌｫﾙﾀﾞです。　別の名前を入力して下さい。　").arg(target);
    } else if (DiskFileExists(step.path)) {
        step.kind = ChooserStep::Confirm;
        step.message = OverwriteQuestion(target);
    } else {
        step.kind = ChooserStep::Accept;
    }
    return step;
}
