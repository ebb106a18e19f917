// Seeding glibc's rand sequence, the program's random source of it, and checking that the
// C library's rand is that sequence.
#include "game/crand.h"

#include <cstdlib>

namespace {

#ifdef __GLIBC__
int cLibraryRand(void*)
{
    return std::rand();
}
#else
int computedRand(void* state)
{
    return nextCRand(*static_cast<CRand*>(state));
}
#endif

}  // namespace

CRand seededCRand(unsigned seed)
{
    int32_t r[344];
    r[0] = seed == 0 ? 1 : static_cast<int32_t>(seed);
    for (int i = 1; i < 31; ++i) {
        // 16807 * r[i-1] mod (2^31 - 1), without overflow
        int32_t hi = r[i - 1] / 127773, lo = r[i - 1] % 127773;
        int32_t word = 16807 * lo - 2836 * hi;
        r[i] = word < 0 ? word + 2147483647 : word;
    }
    for (int i = 31; i < 34; ++i)
        r[i] = r[i - 31];
    for (int i = 34; i < 344; ++i)
        r[i] = static_cast<int32_t>(static_cast<uint32_t>(r[i - 31]) + static_cast<uint32_t>(r[i - 3]));
    CRand g{};
    // The ring holds r[310..343]; position k of the ring holds r[k'] with k' = 310 + k,
    // so the next value r[344] goes where r[310] was: position 0.
    for (int k = 0; k < 34; ++k)
        g.ring[k] = r[310 + k];
    g.next = 0;
    return g;
}

RandomSource glibcRandom(CRand& state, unsigned seed)
{
#ifdef __GLIBC__
    (void)state;
    std::srand(seed);
    return RandomSource{cLibraryRand, nullptr};
#else
    state = seededCRand(seed);
    return RandomSource{computedRand, &state};
#endif
}

bool usesSameSequenceAsRand(unsigned seed)
{
    CRand g = seededCRand(seed);
    std::srand(seed);
    bool same = true;
    for (int i = 0; i < 1000 && same; ++i)
        same = nextCRand(g) == std::rand();
    std::srand(seed);
    return same;
}
