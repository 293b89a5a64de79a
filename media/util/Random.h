// The game's one random generator: seedable, so runs and replays repeat exactly.
#pragma once

#include <cstdint>

class GameRandom {
public:
    explicit GameRandom(uint64_t seed = 1) { Seed(seed); }

    void Seed(uint64_t seed) {
        state_ = 0;
        inc_ = (seed << 1u) | 1u;
        Next();
        state_ += seed;
        Next();
    }

    // 0 .. n-1 (0 when n <= 0), like the runtime's Random(n).
    int Random(int n) {
        if (n <= 0) return 0;
        return static_cast<int>((static_cast<uint64_t>(Next()) * static_cast<uint64_t>(n)) >> 32);
    }

    // PCG32 (O'Neill): small, fast and the same on every machine.
    uint32_t Next() {
        uint64_t old = state_;
        state_ = old * 6364136223846793005ULL + inc_;
        uint32_t xorshifted = static_cast<uint32_t>(((old >> 18u) ^ old) >> 27u);
        uint32_t rot = static_cast<uint32_t>(old >> 59u);
        return (xorshifted >> rot) | (xorshifted << ((32 - rot) & 31));
    }

    // The generator's whole state, for the per-frame state hash.
    uint64_t StateWord() const { return state_; }
    uint64_t IncrementWord() const { return inc_; }

private:
    uint64_t state_ = 0;
    uint64_t inc_ = 1;
};

// The generator every part of the game draws from.
GameRandom& Rng();
