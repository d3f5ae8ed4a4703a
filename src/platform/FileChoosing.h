#pragma once
// What the program's file chooser decides: which entries of a folder it
// lists, how it shows them, and what a name typed or picked leads to. The
// chooser lists names as the file system spells them (DiskNames), so a
// roster brought from Windows with a code-page-932 name is listed and opened
// like any other.

#include "platform/DiskNames.h"

#include <QList>
#include <QString>
#include <QStringList>

enum class ChooserMode { Open, Save, Folder };

// One description|pattern pair of a filter ("名簿ﾌｧｲﾙ(*.MEM)|*.MEM"); a
// pattern may hold several, separated by ";".
struct FilterPair {
    QString description;
    QStringList patterns;
};
// The pairs of a filter (ShownFilter's, so never none).
QList<FilterPair> FilterPairs(const QString &vbFilter);

// The folders of folder, then the files that match the patterns (no files
// in the folder mode).
QList<FolderEntry> ChooserEntries(const QString &folder, const QStringList &patterns, ChooserMode mode);

// The texts of one row of the list: name, size, type and date.
struct ChooserRow {
    QString name, size, type, modified;
};
ChooserRow RowOf(const FolderEntry &entry);

// What a name typed in the name box (or taken from the list) leads to.
struct ChooserStep {
    enum Kind {
        Stay,    // nothing to do (no name)
        Enter,   // show the folder `path` instead
        Accept,  // the chooser ends with `path`
        Confirm, // ask `message`; OK ends with `path`
        Refuse,  // say `message` and stay
        Filter,  // list only the files that match the patterns in `path` ("*.RLT")
    } kind = Stay;
    QString path;    // a clean absolute path
    QString message; // for Confirm and Refuse
};
// folder: the folder shown; typed: the name box; suffix: the extension a
// save gives a name typed without one ("" for none).
ChooserStep StepFor(ChooserMode mode, const QString &folder, const QString &typed, const QString &suffix);

// The question before a file is saved over, and its title.
QString OverwriteQuestion(const QString &fileName);
inline constexpr const char16_t *OverwriteTitle = u"上書き確認";
// The message for a folder that is not there.
QString NoFolderMessage(const QString &folder);
