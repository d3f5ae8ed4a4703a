#pragma once
// WAIT: the countdown before a run. A white window without a title bar, in a
// fixed single border, that shows one picture a second, counting down, and
// closes itself after the last one. Nothing the user does affects it.

#include <QFrame>

struct AppContext;
class QLabel;
class QTimer;

class CountdownWindow : public QFrame {
    Q_OBJECT
public:
    explicit CountdownWindow(AppContext &ctx, QWidget *parent = nullptr);

    // Sizes the picture by OptWsize, centres the window and starts the timer.
    void prepare();
    // The draw number the class picked, along the bottom over the pictures
    // ("番号：042917"); "" shows none, as before any is given.
    void showNumber(const QString &caption);
    QLabel *numberLabel() const { return number_; }

    qint16 step() const { return step_; }
    QLabel *picture() const { return picture_; }
    QTimer *timer() const { return timer_; }
    // The picture file shown now ("" until the first picture is loaded).
    QString shownFile() const { return shownFile_; }

public slots:
    // One second of the countdown.
    void tick();

protected:
    void closeEvent(QCloseEvent *event) override;

private:
    void placeNumber();

    AppContext &ctx_;
    QLabel *picture_ = nullptr;
    QLabel *number_ = nullptr;
    QTimer *timer_ = nullptr;
    qint16 step_ = 0;
    QString shownFile_;
    bool closing_ = false;
};
