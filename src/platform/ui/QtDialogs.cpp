/*
 * Answers the program's requests for messages, files, folders, colours and printer settings with
 * modal dialogs. Each call builds its dialog, waits for the user and turns the outcome into the
 * caller's own types. Cancelling is reported through the return value: Cancel, an empty choice or
 * string, nullopt or false.
 */
#include "platform/ui/QtDialogs.h"

#include "platform/Colours.h"
#include "platform/ui/FileChooserDialog.h"

#include <QColorDialog>
#include <QDir>
#include <QFileInfo>
#include <QMessageBox>
#include <QPrintDialog>
#include <QPrinter>

// With Ok as the only button, QMessageBox also takes Escape as Ok, so Cancel can come back only
// from the two-button form.
MsgResult QtDialogs::message(QWidget *parent, const QString &text, const QString &title, MsgIcon icon,
                             MsgButtons buttons)
{
    QMessageBox box(parent);
    box.setObjectName(QStringLiteral("MessageBox"));
    box.setWindowTitle(title);
    box.setText(text);
    switch (icon) {
    case MsgIcon::Error: box.setIcon(QMessageBox::Critical); break;
    case MsgIcon::Question: box.setIcon(QMessageBox::Question); break;
    case MsgIcon::Information: box.setIcon(QMessageBox::Information); break;
    case MsgIcon::Warning: box.setIcon(QMessageBox::Warning); break;
    case MsgIcon::None: box.setIcon(QMessageBox::NoIcon); break;
    }
    if (buttons == MsgButtons::OkCancel) {
        box.setStandardButtons(QMessageBox::Ok | QMessageBox::Cancel);
        box.setDefaultButton(QMessageBox::Ok);
    } else {
        box.setStandardButtons(QMessageBox::Ok);
    }
    return box.exec() == QMessageBox::Ok ? MsgResult::Ok : MsgResult::Cancel;
}

// The chooser is both input and output: an accepted path is written to its fileName, so the next
// call with it starts from that file. A cancelled dialog leaves it untouched.
static FileChoice RunChooser(QWidget *parent, Dialogs &dialogs, FileChooser &chooser, ChooserMode mode)
{
    FileChooserDialog dlg(parent, dialogs, mode, chooser.title, chooser.filter, chooser.initialDir, chooser.fileName);
    if (dlg.exec() != QDialog::Accepted || dlg.chosenPath().isEmpty())
        return {};
    const QString path = QDir::toNativeSeparators(dlg.chosenPath());
    FileChoice choice{path, QFileInfo(path).fileName()};
    chooser.fileName = path;
    return choice;
}

FileChoice QtDialogs::openFile(QWidget *parent, FileChooser &chooser)
{
    return RunChooser(parent, *this, chooser, ChooserMode::Open);
}

FileChoice QtDialogs::saveFile(QWidget *parent, FileChooser &chooser)
{
    return RunChooser(parent, *this, chooser, ChooserMode::Save);
}

// Unlike the file choices, the folder is returned without converting its separators to the native
// ones.
QString QtDialogs::chooseFolder(QWidget *parent, const QString &title, const QString &startDir)
{
    FileChooserDialog dlg(parent, *this, ChooserMode::Folder, title, QString(), startDir, QString());
    return dlg.exec() == QDialog::Accepted ? dlg.chosenPath() : QString();
}

std::optional<quint32> QtDialogs::chooseColour(QWidget *parent, quint32 initial)
{
    // getColor reports a cancelled dialog as an invalid colour, which must be caught before the
    // conversion to a number.
    const QColor c = QColorDialog::getColor(Colours::ToQColor(initial), parent);
    if (!c.isValid())
        return std::nullopt;
    return Colours::FromQColor(c);
}

// The dialog works on the caller's printer itself, so accepted settings are found there; nothing
// is printed here.
bool QtDialogs::printSetup(QWidget *parent, QPrinter &printer)
{
    QPrintDialog dlg(&printer, parent);
    return dlg.exec() == QDialog::Accepted;
}
