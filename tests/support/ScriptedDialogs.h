#pragma once
// Dialogs for tests: records every message and chooser shown and answers
// from queues the test fills. A message or chooser the test did not expect
// fails the running test (QTest::qFail) and is answered with Cancel.

#include "platform/Dialogs.h"

#include <QList>
#include <QQueue>
#include <functional>

struct ShownMessage {
    QString text;
    QString title;
    MsgIcon icon;
    MsgButtons buttons;
};

struct ShownChooser {
    QString kind; // "open", "save", "folder", "colour", "print"
    QString title;
    QString filter;
    QString initialDir;
    QString fileName;
};

class ScriptedDialogs : public Dialogs {
public:
    // Answers, consumed in order.
    void answer(MsgResult r) { messageAnswers.enqueue(r); }
    void answerOk(int times = 1)
    {
        for (int i = 0; i < times; ++i)
            answer(MsgResult::Ok);
    }
    void answerCancel() { answer(MsgResult::Cancel); }
    void chooseFile(const QString &path) { fileAnswers.enqueue(path); } // "" = cancel
    void chooseFolderAnswer(const QString &path) { folderAnswers.enqueue(path); }
    void chooseColourAnswer(std::optional<quint32> c) { colourAnswers.enqueue(c); }
    void printAnswer(bool ok) { printAnswers.enqueue(ok); }
    // Answers the print dialog with OK after choosing "print to file" with this PDF path.
    void printToFile(const QString &pdfPath)
    {
        printFiles.enqueue(pdfPath);
        printAnswer(true);
    }

    // Called with every message as it is shown, before it is answered:
    // lets a test change the world between a question and its answer.
    std::function<void(const ShownMessage &)> onMessage;

    // When true (the default), an unexpected dialog fails the test.
    bool strict = true;

    QList<ShownMessage> messages;
    QList<ShownChooser> choosers;
    QStringList unexpected;

    bool allAnswersUsed() const
    {
        return messageAnswers.isEmpty() && fileAnswers.isEmpty() && folderAnswers.isEmpty() && colourAnswers.isEmpty()
               && printAnswers.isEmpty();
    }

    MsgResult message(QWidget *parent, const QString &text, const QString &title, MsgIcon icon,
                      MsgButtons buttons) override;
    FileChoice openFile(QWidget *parent, FileChooser &chooser) override;
    FileChoice saveFile(QWidget *parent, FileChooser &chooser) override;
    QString chooseFolder(QWidget *parent, const QString &title, const QString &startDir) override;
    std::optional<quint32> chooseColour(QWidget *parent, quint32 initial) override;
    bool printSetup(QWidget *parent, QPrinter &printer) override;

    QQueue<MsgResult> messageAnswers;
    QQueue<QString> fileAnswers;
    QQueue<QString> folderAnswers;
    QQueue<std::optional<quint32>> colourAnswers;
    QQueue<bool> printAnswers;
    QQueue<QString> printFiles;
    // The output file each print dialog was opened with ("" for a printer).
    QStringList printOutputFiles;

private:
    void fail(const QString &what);
    FileChoice choose(const QString &kind, FileChooser &chooser);
};
