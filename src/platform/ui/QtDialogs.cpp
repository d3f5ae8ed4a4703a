/*
 * Shows the program's dialogs with Qt's own classes, each created for one call and run until the
 * user closes it. Cancelling comes back as a value the caller can test: MsgResult::Cancel, an
 * empty choice or string, nullopt or false. Opening and saving share RunFileDialog, which differs
 * only by mode and keeps the last choice in the caller's FileChooser.
 */
#include "platform/ui/QtDialogs.h"

#include "platform/Colours.h"

#include <QColorDialog>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QMessageBox>
#include <QPrintDialog>
#include <QPrinter>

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
    // Escape counts as Cancel when that button is there; with OK alone it counts as OK, since Qt
    // makes a single button the escape button.
    return box.exec() == QMessageBox::Ok ? MsgResult::Ok : MsgResult::Cancel;
}

// The chooser is both input and output: after a choice its fileName holds the full path, which the
// next run preselects. Cancelling leaves it unchanged.
static FileChoice RunFileDialog(QWidget *parent, FileChooser &chooser, QFileDialog::AcceptMode mode)
{
    QFileDialog dlg(parent, chooser.title);
    dlg.setObjectName(QStringLiteral("FileDialog"));
    dlg.setAcceptMode(mode);
    // Opening requires a file that exists, while saving may name a new one.
    dlg.setFileMode(mode == QFileDialog::AcceptOpen ? QFileDialog::ExistingFile : QFileDialog::AnyFile);
    dlg.setOption(QFileDialog::DontUseNativeDialog, true);
    dlg.setNameFilter(QtFilterString(chooser.filter));
    if (!chooser.initialDir.isEmpty())
        dlg.setDirectory(chooser.initialDir);
    // Comes after setDirectory, because a full path kept from an earlier run also moves the dialog
    // to that file's folder and so overrides initialDir.
    if (!chooser.fileName.isEmpty())
        dlg.selectFile(chooser.fileName);
    if (dlg.exec() != QDialog::Accepted || dlg.selectedFiles().isEmpty())
        return {};
    const QString path = QDir::toNativeSeparators(dlg.selectedFiles().constFirst());
    FileChoice choice{path, QFileInfo(path).fileName()};
    chooser.fileName = path;
    return choice;
}

FileChoice QtDialogs::openFile(QWidget *parent, FileChooser &chooser)
{
    return RunFileDialog(parent, chooser, QFileDialog::AcceptOpen);
}

FileChoice QtDialogs::saveFile(QWidget *parent, FileChooser &chooser)
{
    return RunFileDialog(parent, chooser, QFileDialog::AcceptSave);
}

QString QtDialogs::chooseFolder(QWidget *parent, const QString &title, const QString &startDir)
{
    // Returns an empty string when the user cancels.
    return QFileDialog::getExistingDirectory(parent, title, startDir,
                                             QFileDialog::ShowDirsOnly | QFileDialog::DontUseNativeDialog);
}

std::optional<quint32> QtDialogs::chooseColour(QWidget *parent, quint32 initial)
{
    const QColor c = QColorDialog::getColor(Colours::ToQColor(initial), parent);
    // Cancelling yields an invalid colour; nullopt keeps that apart from every real colour value.
    if (!c.isValid())
        return std::nullopt;
    return Colours::FromQColor(c);
}

bool QtDialogs::printSetup(QWidget *parent, QPrinter &printer)
{
    // Accepting the dialog stores the settings in the caller's printer; nothing is printed here.
    QPrintDialog dlg(&printer, parent);
    return dlg.exec() == QDialog::Accepted;
}
