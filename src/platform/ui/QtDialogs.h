/*
 * Declares the Qt implementation of the Dialogs interface, whose calls return once the user has
 * answered.
 */
#pragma once
#include "platform/Dialogs.h"

// The real dialogs: QMessageBox, the program's own file chooser, QColorDialog,
// QPrintDialog.
class QtDialogs : public Dialogs {
public:
    MsgResult message(QWidget *parent, const QString &text, const QString &title, MsgIcon icon,
                      MsgButtons buttons) override;
    // An accepted choice is also stored in chooser, so keeping that object between calls remembers
    // the last file.
    FileChoice openFile(QWidget *parent, FileChooser &chooser) override;
    FileChoice saveFile(QWidget *parent, FileChooser &chooser) override;
    QString chooseFolder(QWidget *parent, const QString &title, const QString &startDir) override;
    std::optional<quint32> chooseColour(QWidget *parent, quint32 initial) override;
    bool printSetup(QWidget *parent, QPrinter &printer) override;
};
