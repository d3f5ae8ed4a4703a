#pragma once
// The registrant list ICHIRAN: the roster ten names at a time, always on top
// beside the conditions editor, the source from which members are dragged
// onto the seats. It has no close box; it closes with the editor.

#include <QWidget>
#include <array>

struct AppContext;
class QCheckBox;
class QLabel;
class QPoint;
class QScrollBar;
class QString;

// The window members are dragged onto: the conditions editor.
class RegistrantDropTarget {
public:
    virtual ~RegistrantDropTarget() = default;
    // The control index of the name box under a global position, or -1.
    virtual int nameBoxAt(const QPoint &global) const = 0;
    // A member dropped on the name box of control index k.
    virtual void dropMember(int k, const QString &name, qint16 sex) = 0;
    // The hint the target's status line shows.
    virtual void showHint(const QString &text) = 0;
};

class RegistrantList : public QWidget {
    Q_OBJECT
public:
    // The target must outlive the list.
    RegistrantList(AppContext &ctx, RegistrantDropTarget *target, QWidget *parent = nullptr);
    ~RegistrantList() override;

    // Places the window (centred beside the editor or at I_Top / I_Left) and shows page 0.
    void open();

    // Shows the page of scroll value v.
    void Tourokusha(int v);

    QLabel *cell(int j) const { return cells_[j]; }
    QCheckBox *tick(int j) const { return ticks_[j]; }
    QScrollBar *scrollBar() const { return scroll_; }

    bool dragging() const { return dragging_; }
    int DragMemberIndex = 0;

    // Writes the window's top and left to I_Top / I_Left in the settings store only.
    void storePosition();

    // The list has no close box and refuses every other request to close.
    void closeWithEditor();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void closeEvent(QCloseEvent *event) override;

private:
    void startDrag(int j);
    void dragMove(const QPoint &global);
    void dragDrop(const QPoint &global);
    void endDrag();
    int cellAt(const QPoint &global) const;
    void hoverCell(int j);

    AppContext &ctx_;
    RegistrantDropTarget *target_ = nullptr;
    std::array<QLabel *, 10> cells_{};
    std::array<QCheckBox *, 10> ticks_{};
    QScrollBar *scroll_ = nullptr;
    bool dragging_ = false;
    int dragCell_ = -1;
    bool overValid_ = true;
    bool closeAllowed_ = false;
};
