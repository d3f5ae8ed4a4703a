/*
 * Each dialog records what was asked, then takes the next answer from its queue, or reports
 * through fail() and gives a cancel when the queue is empty. Nothing is shown or waited for, so an
 * answer must be queued before its dialog is asked for. Open and save choosers share one queue and
 * use it up in the order they appear.
 */
#include "ScriptedDialogs.h"

#include <QFileInfo>
#include <QPrinter>
#include <QTest>

void ScriptedDialogs::fail(const QString &what)
{
    // Kept in both modes, so a test with strict off can still check for it.
    unexpected << what;
    if (strict)
        QTest::qFail(qPrintable(QStringLiteral("unexpected dialog: ") + what), __FILE__, __LINE__);
}

MsgResult ScriptedDialogs::message(QWidget *, const QString &text, const QString &title, MsgIcon icon,
                                   MsgButtons buttons)
{
    messages.append({text, title, icon, buttons});
    // Runs before the queue is checked, so the hook may still queue the answer to this very
    // message.
    if (onMessage)
        onMessage(messages.constLast());
    if (messageAnswers.isEmpty()) {
        fail(QStringLiteral("message \"%1\" titled \"%2\"").arg(text, title));
        return MsgResult::Cancel;
    }
    return messageAnswers.dequeue();
}

FileChoice ScriptedDialogs::choose(const QString &kind, FileChooser &chooser)
{
    // Copied before the answer overwrites chooser.fileName, so the record keeps the name the
    // caller proposed.
    choosers.append({kind, chooser.title, chooser.filter, chooser.initialDir, chooser.fileName});
    if (fileAnswers.isEmpty()) {
        fail(QStringLiteral("%1 chooser \"%2\"").arg(kind, chooser.title));
        return {};
    }
    const QString path = fileAnswers.dequeue();
    if (path.isEmpty())
        return {};
    chooser.fileName = path;
    return {path, QFileInfo(path).fileName()};
}

FileChoice ScriptedDialogs::openFile(QWidget *, FileChooser &chooser)
{
    return choose(QStringLiteral("open"), chooser);
}
FileChoice ScriptedDialogs::saveFile(QWidget *, FileChooser &chooser)
{
    return choose(QStringLiteral("save"), chooser);
}

QString ScriptedDialogs::chooseFolder(QWidget *, const QString &title, const QString &startDir)
{
    choosers.append({QStringLiteral("folder"), title, QString(), startDir, QString()});
    if (folderAnswers.isEmpty()) {
        fail(QStringLiteral("folder chooser \"%1\"").arg(title));
        return {};
    }
    return folderAnswers.dequeue();
}

std::optional<quint32> ScriptedDialogs::chooseColour(QWidget *, quint32)
{
    choosers.append({QStringLiteral("colour"), {}, {}, {}, {}});
    if (colourAnswers.isEmpty()) {
        fail(QStringLiteral("colour chooser"));
        return std::nullopt;
    }
    // A queued nullopt is a scripted cancel and does not count as unexpected.
    return colourAnswers.dequeue();
}

bool ScriptedDialogs::printSetup(QWidget *, QPrinter &printer)
{
    choosers.append({QStringLiteral("print"), {}, {}, {}, {}});
    printOutputFiles << printer.outputFileName();
    if (printAnswers.isEmpty()) {
        fail(QStringLiteral("print dialog"));
        return false;
    }
    const bool ok = printAnswers.dequeue();
    // Only an OK uses up a file: after printAnswer(false) and printToFile("a.pdf"), the first
    // dialog leaves a.pdf queued and the second takes it.
    if (ok && !printFiles.isEmpty()) {
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(printFiles.dequeue());
    }
    return ok;
}
