#include "platform/ui/QtDialogs.h"

#include "platform/Colours.h"

#include <QColorDialog>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QFileSystemModel>
#include <QHeaderView>
#include <QMessageBox>
#include <QPrintDialog>
#include <QPrinter>
#include <QScreen>
#include <QTreeView>
#include <algorithm>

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

// Once the chooser has read its folder, gives the list's size, type and
// date columns the room their texts need and widens the chooser (within its
// screen) until every column fits beside the folder panel: at the chooser's
// own default size the type and the date are cut short.
static void FitColumns(QFileDialog &dlg)
{
    auto *tree = dlg.findChild<QTreeView *>(QStringLiteral("treeView"));
    auto *model = dlg.findChild<QFileSystemModel *>();
    if (!tree || !model)
        return;
    QObject::connect(model, &QFileSystemModel::directoryLoaded, tree, [&dlg, tree] {
        QHeaderView *header = tree->header();
        for (int column = 1; column < header->count(); ++column)
            tree->resizeColumnToContents(column);
        const int shortBy = header->length() - tree->viewport()->width();
        if (shortBy <= 0)
            return;
        int width = dlg.width() + shortBy;
        if (const QScreen *screen = dlg.screen())
            width = std::min(width, screen->availableGeometry().width());
        dlg.resize(width, dlg.height());
    });
}

static FileChoice RunFileDialog(QWidget *parent, FileChooser &chooser, QFileDialog::AcceptMode mode)
{
    QFileDialog dlg(parent, chooser.title);
    dlg.setObjectName(QStringLiteral("FileDialog"));
    dlg.setAcceptMode(mode);
    dlg.setFileMode(mode == QFileDialog::AcceptOpen ? QFileDialog::ExistingFile : QFileDialog::AnyFile);
    dlg.setOption(QFileDialog::DontUseNativeDialog, true);
    const QString filter = ShownFilter(chooser.filter);
    dlg.setNameFilter(QtFilterString(filter));
    if (mode == QFileDialog::AcceptSave) {
        // A name typed without an extension gets the one of the file type
        // chosen in the type box (none for all files).
        dlg.setDefaultSuffix(DefaultSuffix(filter));
        const QStringList shown = dlg.nameFilters();
        QObject::connect(&dlg, &QFileDialog::filterSelected, &dlg, [&dlg, filter, shown](const QString &f) {
            dlg.setDefaultSuffix(DefaultSuffix(filter, int(shown.indexOf(f))));
        });
    }
    if (!chooser.initialDir.isEmpty())
        dlg.setDirectory(chooser.initialDir);
    if (!chooser.fileName.isEmpty())
        dlg.selectFile(chooser.fileName);
    FitColumns(dlg);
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
    return QFileDialog::getExistingDirectory(parent, title, startDir,
                                             QFileDialog::ShowDirsOnly | QFileDialog::DontUseNativeDialog);
}

std::optional<quint32> QtDialogs::chooseColour(QWidget *parent, quint32 initial)
{
    const QColor c = QColorDialog::getColor(Colours::ToQColor(initial), parent);
    if (!c.isValid())
        return std::nullopt;
    return Colours::FromQColor(c);
}

bool QtDialogs::printSetup(QWidget *parent, QPrinter &printer)
{
    QPrintDialog dlg(&printer, parent);
    return dlg.exec() == QDialog::Accepted;
}
