/*
 * Lets the user name a copy, rename a file, or choose what to back up and where, with the work
 * started from each dialog's onOk. CopyDialog and RenameDialog supply only wording and an onOk to
 * FileNameDialog, which builds the controls and wires the buttons; BackupDialog does both itself.
 * The dialogs keep a reference to AppContext, which must outlive them.
 */
#pragma once
// The copy, rename and backup dialogs FILESCOPY, RENAME and BACK_UP.

#include <QDialog>

struct AppContext;
class QCheckBox;
class QLineEdit;
class QPushButton;

// The shape the copy and rename dialogs share: an instruction, the picked
// file's bare name, an entry for the new name, OK / キャンセル / ヘルプ.
class FileNameDialog : public QDialog {
    Q_OBJECT
public:
    QLineEdit *pickedBox() const { return picked_; }
    QLineEdit *entryBox() const { return entry_; }
    QPushButton *okButton() const { return buttons_[0]; }
    QPushButton *cancelButton() const { return buttons_[1]; }
    QPushButton *helpButton() const { return buttons_[2]; }

protected:
    // Filled by position in the derived constructors, so the members must keep this order. Offsets
    // and widths are in twips.
    struct Texts {
        const char *objectName;
        QString caption, instruction, pickedLabel, pickedTip, entryLabel, entryTip;
        int boxLeft, pickedWidth, entryWidth, helpTopic;
    };
    FileNameDialog(AppContext &ctx, const Texts &texts, const QString &pickedName, QWidget *parent);
    virtual void onOk() = 0;

    AppContext &ctx_;

private:
    QLineEdit *picked_;
    QLineEdit *entry_;
    QPushButton *buttons_[3];
};

class CopyDialog : public FileNameDialog {
    Q_OBJECT
public:
    CopyDialog(AppContext &ctx, const QString &sourcePath, QWidget *parent = nullptr);

protected:
    void onOk() override;

private:
    // The full path; pickedBox shows only its file name.
    QString source_;
};

class RenameDialog : public FileNameDialog {
    Q_OBJECT
public:
    RenameDialog(AppContext &ctx, const QString &pickedName, QWidget *parent = nullptr);

protected:
    void onOk() override;
};

class BackupDialog : public QDialog {
    Q_OBJECT
public:
    explicit BackupDialog(AppContext &ctx, QWidget *parent = nullptr);
    QCheckBox *check(int i) const { return checks_[i]; }
    QLineEdit *folderBox() const { return folder_; }
    QPushButton *okButton() const { return buttons_[0]; }
    QPushButton *cancelButton() const { return buttons_[1]; }
    QPushButton *helpButton() const { return buttons_[2]; }
    QPushButton *browseButton() const { return browse_; }

private:
    void onOk();
    void onBrowse();

    AppContext &ctx_;
    // The index is the backup kind, 0 to 3, as in Key::BackDT(i); check(i) does not test it.
    QCheckBox *checks_[4];
    QLineEdit *folder_;
    QPushButton *browse_;
    QPushButton *buttons_[3];
};
