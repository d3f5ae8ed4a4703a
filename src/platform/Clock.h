/*
 * Time is read through a virtual now(), so a FixedClock can replace the system time and moves only
 * when set or advanced.
 */
#pragma once
#include <QDateTime>

// The program's idea of "now". Tests set it.
class Clock {
public:
    virtual ~Clock() = default;
    virtual QDateTime now() const { return QDateTime::currentDateTime(); }
};

class FixedClock : public Clock {
public:
    explicit FixedClock(QDateTime t = {}) : t_(t) {}
    QDateTime now() const override { return t_; }
    void set(const QDateTime &t) { t_ = t; }
    void advanceSecs(int s) { t_ = t_.addSecs(s); }

private:
    QDateTime t_;
};
