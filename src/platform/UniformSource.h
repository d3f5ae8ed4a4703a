#pragma once
// The random numbers of a seat change: uniform draws in [0, 1) from a source
// that is handed in, so a test can script every draw or seed the real one.

#include <QtGlobal>
#include <algorithm>
#include <random>

class UniformSource {
public:
    virtual ~UniformSource() = default;
    virtual void seed(quint64 value) = 0;
    virtual double next() = 0;
};

// The real source: a Mersenne Twister, seeded once per run from the clock.
class SeededSource : public UniformSource {
public:
    void seed(quint64 value) override { gen_.seed(value); }
    double next() override
    {
        // 53 random bits scaled by 2^-53: never 1.0, unlike some
        // generate_canonical implementations.
        return double(gen_() >> 11) * 0x1.0p-53;
    }

private:
    std::mt19937_64 gen_{5489u};
};

// One draw as a whole number 0..n-1, each equally likely. A draw outside
// [0, 1) from a faulty source still gives a number in range.
inline int DrawBelow(UniformSource &source, int n)
{
    if (n <= 1)
        return 0;
    const double u = source.next();
    if (!(u >= 0)) // also catches NaN
        return 0;
    return std::min(int(u * n), n - 1);
}
