// The computer players' own random numbers: a small generator (xorshift128) seeded from
// the match's seed and what the seat sees, never the source the deals are shuffled from.
// Only 32-bit shifts, exclusive ors and one multiply: cheap on the handheld's ARM.
#pragma once

#include <cstdint>

#include "game/random.h"

struct Generator {
    uint32_t word[4];
};

// Mixes a value into a hash (the finaliser of MurmurHash3 over their exclusive or, with a
// multiply between): small changes of either give unrelated results.
inline uint32_t mixHash(uint32_t hash, uint32_t value)
{
    uint32_t h = (hash ^ value) * 0x9E3779B1u;
    h ^= h >> 16;
    h *= 0x85EBCA6Bu;
    h ^= h >> 13;
    h *= 0xC2B2AE35u;
    h ^= h >> 16;
    return h;
}

inline Generator seededGenerator(uint32_t seed)
{
    Generator g{};
    uint32_t h = seed;
    for (uint32_t& word : g.word) {
        h = mixHash(h, 0x6A09E667u);
        word = h;
    }
    if ((g.word[0] | g.word[1] | g.word[2] | g.word[3]) == 0)
        g.word[0] = 1;  // the one state the generator never leaves
    return g;
}

inline uint32_t nextNumber(Generator& g)
{
    uint32_t t = g.word[0] ^ (g.word[0] << 11);
    g.word[0] = g.word[1];
    g.word[1] = g.word[2];
    g.word[2] = g.word[3];
    g.word[3] = g.word[3] ^ (g.word[3] >> 19) ^ t ^ (t >> 8);
    return g.word[3];
}

// A number from 0 to n - 1 (n from 1 to 2^31), by a multiply rather than a division.
inline int below(Generator& g, int n)
{
    return static_cast<int>((uint64_t(nextNumber(g)) * static_cast<uint32_t>(n)) >> 32);
}

// The generator as the rules' random source (non-negative numbers, as rand gives).
inline int nextNonNegative(void* context)
{
    return static_cast<int>(nextNumber(*static_cast<Generator*>(context)) >> 1);
}
inline RandomSource randomSourceOf(Generator& g)
{
    return RandomSource{nextNonNegative, &g};
}
