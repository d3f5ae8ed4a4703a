#pragma once
// The random numbers of a seat change: uniform draws in [0, 1) and whole
// numbers below a bound, from a source that is handed in, so a test can
// script every draw or seed the real one.

#include <QtGlobal>
#include <algorithm>
#include <array>

class UniformSource {
public:
    virtual ~UniformSource() = default;
    virtual void seed(quint64 value) = 0;
    virtual double next() = 0;
    // A whole number 0..n-1 (n >= 2), each equally likely. This one scales
    // a draw of next(), which is what a scripted source gives; the real
    // source draws it exactly.
    virtual int below(int n)
    {
        const double u = next();
        if (!(u >= 0)) // a faulty draw, NaN included, still gives a number in range
            return 0;
        return std::min(int(u * n), n - 1);
    }
};

// The real source, whose draws are fixed by its algorithm and its seed
// alone, so that a seed gives the same seating in every version:
// xoshiro256** 1.0 (Blackman and Vigna), its four words of state filled
// by four outputs of SplitMix64 started at the seed. next() is the top 53
// bits of one output times 2^-53; below(n) is Lemire's multiply-and-reject:
// the high word of output * n, an output whose low word is under
// 2^64 mod n drawn again, which makes every number exactly equally likely.
class SeededSource : public UniformSource {
public:
    SeededSource() { seed(0); }

    void seed(quint64 value) override
    {
        quint64 z = value;
        for (quint64 &word : s_)
            word = SplitMix64(z);
    }

    double next() override { return double(bits() >> 11) * 0x1.0p-53; }

    int below(int n) override
    {
        if (n <= 1)
            return 0;
        const quint64 range = quint64(n);
        unsigned __int128 m = static_cast<unsigned __int128>(bits()) * range;
        if (quint64(m) < range) {
            const quint64 threshold = (0 - range) % range; // 2^64 mod n
            while (quint64(m) < threshold)
                m = static_cast<unsigned __int128>(bits()) * range;
        }
        return int(m >> 64);
    }

    // One output of the generator.
    quint64 bits()
    {
        const quint64 result = Rotl(s_[1] * 5, 7) * 9;
        const quint64 t = s_[1] << 17;
        s_[2] ^= s_[0];
        s_[3] ^= s_[1];
        s_[1] ^= s_[2];
        s_[0] ^= s_[3];
        s_[2] ^= t;
        s_[3] = Rotl(s_[3], 45);
        return result;
    }

    // Sets the four words of state as they are (for the published test
    // vectors); seed() is how a run starts it.
    void setState(const std::array<quint64, 4> &state) { s_ = state; }

    // One step of SplitMix64 (Steele, Lea and Flood) on state z.
    static quint64 SplitMix64(quint64 &z)
    {
        quint64 r = (z += 0x9E3779B97F4A7C15ull);
        r = (r ^ (r >> 30)) * 0xBF58476D1CE4E5B9ull;
        r = (r ^ (r >> 27)) * 0x94D049BB133111EBull;
        return r ^ (r >> 31);
    }

private:
    static quint64 Rotl(quint64 x, int k) { return (x << k) | (x >> (64 - k)); }
    std::array<quint64, 4> s_{};
};

// One draw as a whole number 0..n-1, each equally likely.
inline int DrawBelow(UniformSource &source, int n) { return n <= 1 ? 0 : source.below(n); }
