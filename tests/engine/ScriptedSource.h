#pragma once
// A random source for tests: hands out the draws it was given, in order, and
// records the seed. Running out of draws fails the test.

#include "engine/SeatAssignment.h"

#include <QList>
#include <QTest>

class ScriptedSource : public UniformSource {
public:
    explicit ScriptedSource(QList<double> draws = {}) : draws_(std::move(draws)) {}

    // Draws that give exactly these keys: floor(u * 999 + 1) = key.
    static ScriptedSource ForKeys(const QList<int> &keys)
    {
        QList<double> d;
        for (int k : keys)
            d << (k - 0.5) / 999.0;
        return ScriptedSource(d);
    }

    void seed(quint64 value) override
    {
        seeded = true;
        seedValue = value;
    }
    double next() override
    {
        ++used;
        if (draws_.isEmpty()) {
            exhausted = true;
            return 0;
        }
        return draws_.takeFirst();
    }
    int left() const { return int(draws_.size()); }

    bool seeded = false;
    quint64 seedValue = 0;
    int used = 0;
    bool exhausted = false;

private:
    QList<double> draws_;
};
