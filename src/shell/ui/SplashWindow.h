#pragma once
#include <QDialog>

class QTimer;

// The splash window INITDISP: the program's name on grey, shown for five
// seconds at start-up. Only its own timer closes it.
class SplashWindow : public QDialog {
    Q_OBJECT
public:
    explicit SplashWindow(QWidget *parent = nullptr);

    static constexpr int DurationMs = 5000;
    QTimer *closeTimer() const { return timer_; }

    void reject() override; // Esc does not close it

public slots:
    // What the timer does when the five seconds are up.
    void finish();

protected:
    void paintEvent(QPaintEvent *event) override;
    void closeEvent(QCloseEvent *event) override;
    void showEvent(QShowEvent *event) override;

private:
    QTimer *timer_;
    bool finished_ = false;
};
