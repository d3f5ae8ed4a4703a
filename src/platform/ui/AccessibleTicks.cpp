/*
 * Replaces a view's selection model with one that flips the check state of a checkable item when
 * asked to select just that item; other requests go on to Qt's own select().
 */
#include "platform/ui/AccessibleTicks.h"

#include <QAbstractItemView>
#include <QItemSelectionModel>

namespace {

class TickingSelection : public QItemSelectionModel {
public:
    using QItemSelectionModel::QItemSelectionModel;
    using QItemSelectionModel::select;

    void select(const QItemSelection &selection, QItemSelectionModel::SelectionFlags command) override
    {
        // The command must equal Select exactly, so one that also carries Clear or Current is
        // handled as a normal selection.
        if (command == QItemSelectionModel::Select && selection.size() == 1
            && selection.first().topLeft() == selection.first().bottomRight()) {
            const QModelIndex index = selection.first().topLeft();
            const Qt::ItemFlags flags = index.flags();
            if ((flags & Qt::ItemIsUserCheckable) && (flags & Qt::ItemIsEnabled) && !(flags & Qt::ItemIsSelectable)) {
                const bool ticked = index.data(Qt::CheckStateRole).toInt() == Qt::Checked;
                model()->setData(index, ticked ? Qt::Unchecked : Qt::Checked, Qt::CheckStateRole);
                return;
            }
        }
        QItemSelectionModel::select(selection, command);
    }
};

} // namespace

void LetReaderTickItems(QAbstractItemView *view)
{
    // Call this after the view's setModel(), which installs a plain selection model again.
    QItemSelectionModel *old = view->selectionModel();
    view->setSelectionModel(new TickingSelection(view->model(), view));
    delete old;
}
