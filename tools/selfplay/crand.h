// The C library's rand() sequence for a seed, computed inline: the additive feedback
// generator r[i] = r[i-3] + r[i-31] (seeded by 16807 x mod 2^31-1, 310 values dropped),
// each result r[i] >> 1. Core-mode self-play draws millions of numbers (10,000
// exchanges per shuffle); this makes each a few instructions instead of a locked call.
// Where the C library's rand is another generator, usesSameSequenceAsRand says so and
// the caller keeps rand itself.
#pragma once

#include <cstdint>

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
// Whether std::rand, seeded with seed, gives this generator's first numbers. Leaves
// std::rand seeded with seed.
bool usesSameSequenceAsRand(unsigned seed);
