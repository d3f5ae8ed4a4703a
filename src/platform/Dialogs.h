#pragma once
// Every message box and chooser of the program goes through Dialogs, so that
// tests can script the answers (ScriptedDialogs) and the windows never call
// QMessageBox or QFileDialog themselves.

#include <QString>
#include <QStringList>
#include <optional>

class QWidget;
class QPrinter;

enum class MsgIcon { None, Error, Question, Information, Warning };
enum class MsgButtons { Ok, OkCancel };
enum class MsgResult { Ok, Cancel };

// The state of a file chooser that is kept between uses, the way the main
// window's shared chooser keeps its title, filter and file name.
// `filter` is a list of description|pattern pairs joined by "|", for example
// "名簿ﾌｧｲﾙ(*.MEM)|*.MEM|すべてのﾌｧｲﾙ(*.*)|*.*"; the first pair is selected.
struct FileChooser {
    QString title;
    QString filter;
    QString initialDir;
    QString fileName;
};

// What a chooser returns: the chosen path and the bare file name; both are
// empty when the user cancelled.
struct FileChoice {
    QString path;
    QString fileTitle;
    bool cancelled() const { return path.isEmpty(); }
};

class Dialogs {
public:
    virtual ~Dialogs() = default;

    virtual MsgResult message(QWidget *parent, const QString &text, const QString &title, MsgIcon icon,
                              MsgButtons buttons = MsgButtons::Ok) = 0;

    // Both choosers leave the chosen file name in chooser.fileName on OK and
    // never change the current directory.
    virtual FileChoice openFile(QWidget *parent, FileChooser &chooser) = 0;
    virtual FileChoice saveFile(QWidget *parent, FileChooser &chooser) = 0;

    // Returns "" on cancel.
    virtual QString chooseFolder(QWidget *parent, const QString &title, const QString &startDir) = 0;

    // Colours are 0x00BBGGRR; nothing on cancel.
    virtual std::optional<quint32> chooseColour(QWidget *parent, quint32 initial) = 0;

    // The print dialog: true when the user chose to print.
    virtual bool printSetup(QWidget *parent, QPrinter &printer) = 0;
};

// The extension that a save chooser gives a name typed without one: that of
// the pair at index in the filter when its pattern is one "*.EXT" ("MEM" for
// "名簿ﾌｧｲﾙ(*.MEM)|*.MEM"); "" for "*.*", several patterns or no such pair.
QString DefaultSuffix(const QString &vbFilter, int index = 0);

// The filter a chooser shows: the given one, or all files when it is empty,
// so that the chooser's file-type box always names what it lists.
QString ShownFilter(const QString &vbFilter);
