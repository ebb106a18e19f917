// glibc's rand() sequence for a seed, on every platform: the additive feedback generator
// r[i] = r[i-3] + r[i-31] (seeded by 16807 x mod 2^31-1, 310 values dropped), each
// result r[i] >> 1. One seed deals the same cards wherever the game runs: a browser's C
// library has another rand. Computed inline it is also a few instructions a number where
// rand is a locked call (core-mode self-play draws millions: 10,000 exchanges a shuffle).
#pragma once

#include <cstdint>

#include "game/random.h"

struct CRand {
    int32_t ring[34];
    int next;  // ring position of the next value to make
};

CRand seededCRand(unsigned seed);
inline int nextCRand(CRand& g)
{
    int i = g.next;
    int32_t value = static_cast<int32_t>(static_cast<uint32_t>(g.ring[(i + 3) % 34]) +
                                         static_cast<uint32_t>(g.ring[(i + 31) % 34]));
    g.ring[i] = value;
    g.next = (i + 1) % 34;
    return static_cast<int>(static_cast<uint32_t>(value) >> 1);
}

// The program's random source, glibc's sequence from seed: where the C library is glibc,
// its own rand, seeded here (so nothing changes where the game always dealt from it);
// elsewhere the sequence computed in state, which must outlive the source.
RandomSource glibcRandom(CRand& state, unsigned seed);

// Whether std::rand, seeded with seed, gives this generator's first numbers. Leaves
// std::rand seeded with seed.
bool usesSameSequenceAsRand(unsigned seed);
