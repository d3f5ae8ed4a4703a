#pragma once
// The program's file chooser: a folder's list with its size, type and date,
// the name box, the type box and the place box. It lists every name of the
// folder, those brought from Windows in code page 932 included (Qt's own
// chooser leaves names that are not UTF-8 out), and leaves the decisions to
// StepFor (platform/FileChoosing.h).

#include "platform/FileChoosing.h"

#include <QDialog>

class Dialogs;
class QComboBox;
class QLineEdit;
class QModelIndex;
class QPushButton;
class QStandardItemModel;
class QTreeView;

class FileChooserDialog : public QDialog {
    Q_OBJECT
public:
    // startName: a bare name for the name box, or a path, whose folder is
    // then shown instead of startDir. Messages go through dialogs.
    FileChooserDialog(QWidget *parent, Dialogs &dialogs, ChooserMode mode, const QString &title,
                      const QString &vbFilter, const QString &startDir, const QString &startName);

    // The chosen path once the chooser was accepted.
    QString chosenPath() const { return chosen_; }
    // The folder shown.
    QString folder() const { return folder_; }
    // The shown names of the list, in order.
    QStringList listed() const;
    void showFolder(const QString &folder);

protected:
    bool eventFilter(QObject *watched, QEvent *e) override;

private:
    void fill();
    void fitColumns();
    void tryAccept();
    void onActivated(const QModelIndex &index);
    void onCurrentRow(const QModelIndex &index);
    void onTypeChosen(int index);
    void onPlaceTyped();
    void goUp();
    QString suffix() const;

    Dialogs &dialogs_;
    ChooserMode mode_;
    QString vbFilter_;
    QList<FilterPair> pairs_;
    QStringList patterns_;
    QString folder_;
    QString chosen_;
    QList<FolderEntry> entries_;
    QLineEdit *place_ = nullptr;
    QTreeView *list_ = nullptr;
    QStandardItemModel *model_ = nullptr;
    QLineEdit *name_ = nullptr;
    QComboBox *types_ = nullptr;
    QPushButton *ok_ = nullptr;
};
