#pragma once

#include <cstdint>

// The program's one random generator, with the contract of the classic C runtime:
// Seed() like srand, Next() gives 0 to 32767 like rand. Handed to whatever draws numbers.
class CRandom {
public:
    static constexpr int Max = 32767;
    explicit CRandom(uint32_t seed = 1) : m_state(seed) {}
    void Seed(uint32_t seed) { m_state = seed; }
    int Next()
    {
        m_state = m_state * 214013u + 2531011u;
        return int((m_state >> 16) & 0x7fff);
    }
    // 0 .. bound-1, as rand() % bound; a bound below 1 gives 0.
    int Below(int bound) { return bound > 0 ? Next() % bound : 0; }

private:
    uint32_t m_state;
};
