/*
 * Builds the chooser's widgets and runs them around three pieces of state: the folder shown, the
 * name patterns in force and the entries read with both. A change of folder, type or typed pattern
 * ends in fill(), which reads the entries again and rebuilds the rows from them. The accept button
 * and the activation of a file's row both lead to tryAccept(), which lets StepFor() judge the name
 * box and then either keeps the dialog open or stores the path and closes it. Questions and
 * warnings go through the Dialogs object, which has to outlive the chooser because only a
 * reference is held.
 */
#include "platform/ui/FileChooserDialog.h"

#include "platform/Dialogs.h"

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QFileInfo>
#include <QGridLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScreen>
#include <QScrollBar>
#include <QStandardItemModel>
#include <QStyle>
#include <QToolButton>
#include <QTreeView>
#include <algorithm>
#include <functional>
#include <iterator>

namespace {

// Both roles are set on column 0 alone, so a handler that is given an index in another column goes
// to its sibling in column 0 before reading them.
constexpr int NameRole = Qt::UserRole;
constexpr int FolderRole = Qt::UserRole + 1;

// The list: Enter opens a folder or takes a file, Backspace goes up.
class ChooserList : public QTreeView {
public:
    using QTreeView::QTreeView;
    // While this is empty, Backspace is left to QTreeView.
    std::function<void()> up;

protected:
    void keyPressEvent(QKeyEvent *e) override
    {
        if (e->key() == Qt::Key_Backspace && e->modifiers() == Qt::NoModifier && up) {
            up();
            return;
        }
        // The key press ends here. QTreeView would pass Enter on after activating the row, and
        // QDialog would then click the default button as well, so one key would act twice.
        if ((e->key() == Qt::Key_Return || e->key() == Qt::Key_Enter) && currentIndex().isValid()) {
            emit activated(currentIndex());
            return;
        }
        QTreeView::keyPressEvent(e);
    }
};

} // namespace

FileChooserDialog::FileChooserDialog(QWidget *parent, Dialogs &dialogs, ChooserMode mode, const QString &title,
                                     const QString &vbFilter, const QString &startDir, const QString &startName)
    : QDialog(parent), dialogs_(dialogs), mode_(mode), vbFilter_(vbFilter), pairs_(FilterPairs(vbFilter))
{
    setObjectName(QStringLiteral("FileDialog"));
    setWindowTitle(title);
    setSizeGripEnabled(true);

    auto *grid = new QGridLayout(this);
    auto *placeLabel = new QLabel(QStringLiteral("ﾌｧｲﾙの場所(&I):"), this);
    place_ = new QLineEdit(this);
    place_->setObjectName(QStringLiteral("lookInEdit"));
    placeLabel->setBuddy(place_);
    // Lets eventFilter() see Enter in this box before the dialog does.
    place_->installEventFilter(this);
    auto *up = new QToolButton(this);
    up->setObjectName(QStringLiteral("toParentButton"));
    up->setIcon(style()->standardIcon(QStyle::SP_FileDialogToParent));
    up->setToolTip(QStringLiteral("1つ上のﾌｫﾙﾀﾞへ (Alt+↑)"));
    up->setAccessibleName(QStringLiteral("1つ上のﾌｫﾙﾀﾞへ"));
    up->setShortcut(QKeySequence(Qt::ALT | Qt::Key_Up));
    grid->addWidget(placeLabel, 0, 0);
    grid->addWidget(place_, 0, 1);
    grid->addWidget(up, 0, 2);

    auto *list = new ChooserList(this);
    list->up = [this] { goUp(); };
    list_ = list;
    list_->setObjectName(QStringLiteral("treeView"));
    list_->setAccessibleName(QStringLiteral("ﾌｧｲﾙの一覧"));
    list_->setRootIsDecorated(false);
    list_->setUniformRowHeights(true);
    list_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    list_->setSelectionBehavior(QAbstractItemView::SelectRows);
    list_->setSelectionMode(QAbstractItemView::SingleSelection);
    list_->header()->setStretchLastSection(false);
    list_->header()->setSectionResizeMode(QHeaderView::ResizeToContents);
    model_ = new QStandardItemModel(0, 4, this);
    model_->setHorizontalHeaderLabels(
        {QStringLiteral("名前"), QStringLiteral("サイズ"), QStringLiteral("種類"), QStringLiteral("更新日時")});
    list_->setModel(model_);
    // Column 0 exists only once the model is set, so its own resize mode has to come after
    // setModel().
    list_->header()->setSectionResizeMode(0, QHeaderView::Stretch);
    list_->header()->setAccessibleName(QStringLiteral("一覧の見出し"));
    grid->addWidget(list_, 1, 0, 1, 3);

    auto *nameLabel = new QLabel(mode == ChooserMode::Folder ? QStringLiteral("ﾌｫﾙﾀﾞ名(&N):")
                                                             : QStringLiteral("ﾌｧｲﾙ名(&N):"),
                                 this);
    name_ = new QLineEdit(this);
    name_->setObjectName(QStringLiteral("fileNameEdit"));
    nameLabel->setBuddy(name_);
    ok_ = new QPushButton(mode == ChooserMode::Save   ? QStringLiteral("保存(&S)")
                          : mode == ChooserMode::Open ? QStringLiteral("開く(&O)")
                                                      : QStringLiteral("選択(&S)"),
                          this);
    ok_->setObjectName(QStringLiteral("acceptButton"));
    ok_->setDefault(true);
    auto *cancel = new QPushButton(QStringLiteral("キャンセル"), this);
    cancel->setObjectName(QStringLiteral("cancelButton"));
    grid->addWidget(nameLabel, 2, 0);
    grid->addWidget(name_, 2, 1);
    grid->addWidget(ok_, 2, 2);

    auto *typeLabel = new QLabel(QStringLiteral("ﾌｧｲﾙの種類(&T):"), this);
    types_ = new QComboBox(this);
    types_->setObjectName(QStringLiteral("fileTypeCombo"));
    typeLabel->setBuddy(types_);
    // The box keeps the order of pairs_, since onTypeChosen() uses the row number as an index into
    // that list.
    for (const FilterPair &p : pairs_)
        types_->addItem(p.description);
    grid->addWidget(typeLabel, 3, 0);
    grid->addWidget(types_, 3, 1);
    grid->addWidget(cancel, 3, 2);
    grid->setColumnStretch(1, 1);
    grid->setRowStretch(1, 1);
    if (mode == ChooserMode::Folder) {
        typeLabel->hide();
        types_->hide();
    }
    // Tab starts at the name box and reaches the list last, whatever the order in which the
    // widgets were made; each neighbouring pair is linked in turn.
    QWidget *order[] = {name_, types_, ok_, cancel, place_, up, list_};
    for (size_t i = 0; i + 1 < std::size(order); ++i)
        setTabOrder(order[i], order[i + 1]);

    auto *refresh = new QAction(this);
    refresh->setShortcut(QKeySequence(Qt::Key_F5));
    addAction(refresh);
    connect(refresh, &QAction::triggered, this, &FileChooserDialog::fill);
    connect(up, &QToolButton::clicked, this, &FileChooserDialog::goUp);
    connect(ok_, &QPushButton::clicked, this, &FileChooserDialog::tryAccept);
    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
    connect(list_, &QTreeView::activated, this, &FileChooserDialog::onActivated);
    // setModel() creates the selection model, so this connection cannot be made before the model
    // is set.
    connect(list_->selectionModel(), &QItemSelectionModel::currentRowChanged, this,
            [this](const QModelIndex &now) { onCurrentRow(now); });
    // activated comes from the user's choice, even of the type already shown, so choosing it again
    // brings back its patterns after others were typed in the name box.
    connect(types_, &QComboBox::activated, this, &FileChooserDialog::onTypeChosen);

    // Must be set before the first showFolder(), which lists with these patterns. With no filter
    // pairs, value(0) gives a default pair instead of failing.
    patterns_ = pairs_.value(0).patterns;
    QString start = startDir.isEmpty() ? QDir::currentPath() : startDir;
    QString name = startName;
    // An absolute startName overrides startDir: with /data/a.txt and a startDir of /tmp, the
    // chooser shows /data and offers a.txt.
    if (QFileInfo(startName).isAbsolute()) {
        start = QFileInfo(startName).absolutePath();
        name = QFileInfo(startName).fileName();
    }
    resize(640, 420);
    showFolder(DiskFolderExists(start) ? start : QDir::currentPath());
    if (mode != ChooserMode::Folder)
        name_->setText(name);
    name_->setFocus();
}

// The order is that of entries_, which is also the order of the rows, so goUp() can use a position
// in this list as a row number.
QStringList FileChooserDialog::listed() const
{
    QStringList names;
    for (const FolderEntry &e : entries_)
        names << e.shown;
    return names;
}

void FileChooserDialog::showFolder(const QString &folder)
{
    // The folder is held absolute and without dots, so /a/b/../c becomes /a/c. goUp() depends on
    // this for its test for the root and for taking the last part as the folder's name.
    folder_ = QDir::cleanPath(QDir(folder).absolutePath());
    place_->setText(QDir::toNativeSeparators(folder_));
    fill();
}

void FileChooserDialog::fill()
{
    entries_ = ChooserEntries(folder_, patterns_, mode_);
    // Only the rows are removed; clear() would take the header labels with them.
    model_->removeRows(0, model_->rowCount());
    const QIcon folderIcon = style()->standardIcon(QStyle::SP_DirIcon);
    const QIcon fileIcon = style()->standardIcon(QStyle::SP_FileIcon);
    for (const FolderEntry &e : entries_) {
        const ChooserRow row = RowOf(e);
        QList<QStandardItem *> items{new QStandardItem(e.folder ? folderIcon : fileIcon, row.name),
                                     new QStandardItem(row.size), new QStandardItem(row.type),
                                     new QStandardItem(row.modified)};
        // The handlers read the name from this role and not from the cell's text, which RowOf()
        // supplies.
        items[0]->setData(e.shown, NameRole);
        items[0]->setData(e.folder, FolderRole);
        items[1]->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
        model_->appendRow(items);
    }
    fitColumns();
}

// The name takes the room the other columns leave; when the texts of all of
// them need more, the chooser widens (within its screen).
void FileChooserDialog::fitColumns()
{
    // Each column needs the wider of its contents and its heading. The cast is there because
    // QTreeView declares sizeHintForColumn() protected while the base class has it public; the
    // call still reaches QTreeView's version.
    QHeaderView *header = list_->header();
    int need = 0;
    for (int column = 0; column < header->count(); ++column)
        need += std::max(static_cast<QAbstractItemView *>(list_)->sizeHintForColumn(column),
                         header->sectionSizeHint(column));
    // With a need of 700 and a viewport of 600, a dialog 640 wide grows by 100 to 740, or to 720
    // on a screen with only that much room. When the columns fit, the size is left alone.
    const int shortBy = need - list_->viewport()->width();
    if (shortBy <= 0)
        return;
    int width = this->width() + shortBy;
    if (const QScreen *screen = this->screen())
        width = std::min(width, screen->availableGeometry().width());
    resize(width, height());
}

QString FileChooserDialog::suffix() const
{
    // Only saving supplies a suffix, taken from the type now chosen; the other modes pass an empty
    // one to StepFor().
    return mode_ == ChooserMode::Save ? DefaultSuffix(ShownFilter(vbFilter_), types_->currentIndex()) : QString();
}

void FileChooserDialog::tryAccept()
{
    // Stay, Enter, Filter and Refuse return with the dialog still open. Only Accept, and Confirm
    // once it is answered with OK, leave the switch and reach the lines that store the path.
    const ChooserStep step = StepFor(mode_, folder_, name_->text(), suffix());
    switch (step.kind) {
    case ChooserStep::Stay: return;
    case ChooserStep::Enter:
        name_->clear();
        showFolder(step.path);
        return;
    case ChooserStep::Filter:
        // For this step the path field carries patterns, not a path: "*.txt;;*.csv" gives the two
        // patterns *.txt and *.csv, the empty part being skipped. The type box keeps showing its
        // earlier choice.
        patterns_ = step.path.split(QLatin1Char(';'), Qt::SkipEmptyParts);
        fill();
        return;
    case ChooserStep::Refuse: dialogs_.message(this, step.message, windowTitle(), MsgIcon::Warning); return;
    case ChooserStep::Confirm:
        // Any answer but OK goes back to the dialog with the name still in its box, so another can
        // be typed.
        if (dialogs_.message(this, step.message, QString::fromUtf16(OverwriteTitle), MsgIcon::Question,
                             MsgButtons::OkCancel)
            != MsgResult::Ok)
            return;
        break;
    case ChooserStep::Accept: break;
    }
    // Stored before accept(), so that code run by the accepted signal already finds it in
    // chosenPath().
    chosen_ = step.path;
    accept();
}

void FileChooserDialog::onActivated(const QModelIndex &index)
{
    const QModelIndex first = index.siblingAtColumn(0);
    if (!first.isValid())
        return;
    const QString name = first.data(NameRole).toString();
    // A folder's row is opened in every mode, Folder mode too; there a folder is chosen through
    // the name box and the accept button.
    if (first.data(FolderRole).toBool()) {
        showFolder(QDir(folder_).filePath(name));
        return;
    }
    // The name goes through the name box so that an activated file meets the same checks and
    // questions as a typed one.
    name_->setText(name);
    tryAccept();
}

void FileChooserDialog::onCurrentRow(const QModelIndex &index)
{
    const QModelIndex first = index.siblingAtColumn(0);
    // Only a row of the kind being chosen fills the name box: folders in Folder mode, files
    // otherwise. Moving over a folder while saving therefore leaves the typed name alone. The
    // index is invalid when no row is current, and nothing is copied then.
    if (first.isValid() && first.data(FolderRole).toBool() == (mode_ == ChooserMode::Folder))
        name_->setText(first.data(NameRole).toString());
}

void FileChooserDialog::onTypeChosen(int index)
{
    patterns_ = pairs_.value(index).patterns;
    fill();
}

// Enter in the place box goes to the folder typed there, not to the default
// button (which takes it everywhere else but in the list).
bool FileChooserDialog::eventFilter(QObject *watched, QEvent *e)
{
    if (watched == place_ && e->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent *>(e)->key();
        if (key == Qt::Key_Return || key == Qt::Key_Enter) {
            onPlaceTyped();
            // Returning true stops the key here, before it can reach the dialog and its default
            // button.
            return true;
        }
    }
    return QDialog::eventFilter(watched, e);
}

void FileChooserDialog::onPlaceTyped()
{
    const QString typed = QDir::fromNativeSeparators(place_->text().trimmed());
    if (DiskFolderExists(typed)) {
        showFolder(typed);
        return;
    }
    dialogs_.message(this, NoFolderMessage(place_->text().trimmed()), windowTitle(), MsgIcon::Warning);
    // The box goes back to the folder still listed, so it does not go on naming one that could not
    // be shown.
    place_->setText(QDir::toNativeSeparators(folder_));
}

void FileChooserDialog::goUp()
{
    if (folder_ == QLatin1String("/"))
        return;
    // Taken before showFolder() changes folder_. From /data/lists this keeps "lists", shows /data
    // and then makes the row "lists" current; when the new list has no such name, no row is
    // picked.
    const QString was = QFileInfo(folder_).fileName();
    showFolder(QFileInfo(folder_).absolutePath());
    // The folder we came from stays chosen, so Enter goes back into it.
    const int row = int(listed().indexOf(was));
    if (row >= 0)
        list_->setCurrentIndex(model_->index(row, 0));
}
