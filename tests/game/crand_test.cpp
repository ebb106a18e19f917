// The deals' generator: glibc's rand() sequence for a seed on every platform, compared
// with numbers glibc's own rand gave (positions 0-2, 33 past the ring's first turn, and
// 999), and natively with the C library's rand itself.
#include <gtest/gtest.h>

#include <cstdlib>

#include "game/crand.h"

namespace {

struct KnownSequence {
    unsigned seed;
    int first[3];
    int at33;
    int at999;
};

// srand(seed) then rand() on glibc 2.36; seed 0 is taken as 1, as glibc does.
const KnownSequence Known[] = {
    {0, {1804289383, 846930886, 1681692777}, 635723058, 1143565421},
    {1, {1804289383, 846930886, 1681692777}, 635723058, 1143565421},
    {2, {1505335290, 1738766719, 190686788}, 1575794802, 2057566690},
    {1735689600, {409218122, 205629542, 1110102281}, 2129639324, 860205014},
    {4294967295u, {254925627, 1205188300, 366127624}, 1971749470, 1892540048},
};

void expectKnownSequence(const RandomSource& random, const KnownSequence& known)
{
    for (int i = 0; i < 1000; ++i) {
        int value = nextRandom(random);
        int expected = i < 3 ? known.first[i] : i == 33 ? known.at33 : i == 999 ? known.at999 : -1;
        if (expected >= 0) {
            EXPECT_EQ(value, expected) << "position " << i;
        }
    }
}

int nextComputed(void* g)
{
    return nextCRand(*static_cast<CRand*>(g));
}

}  // namespace

TEST(CRandTest, GivesGlibcsSequenceForEachSeed)
{
    for (const KnownSequence& known : Known) {
        SCOPED_TRACE("seed " + std::to_string(known.seed));
        CRand computed = seededCRand(known.seed);
        expectKnownSequence(RandomSource{nextComputed, &computed}, known);
        CRand state{};
        expectKnownSequence(glibcRandom(state, known.seed), known);
    }
}

TEST(CRandTest, SeedingAgainRestartsTheSequence)
{
    CRand state{};
    RandomSource random = glibcRandom(state, 2);
    for (int i = 0; i < 50; ++i)
        nextRandom(random);
    random = glibcRandom(state, 2);
    EXPECT_EQ(nextRandom(random), 1505335290);
}

#ifdef __GLIBC__
TEST(CRandTest, IsTheCLibrarysOwnRandOnGlibc)
{
    for (unsigned seed : {1u, 7u, 123456789u})
        EXPECT_TRUE(usesSameSequenceAsRand(seed)) << "seed " << seed;
    // Where the C library is glibc, the source draws from rand itself: whoever seeds rand
    // seeds it.
    CRand state{};
    RandomSource random = glibcRandom(state, 9);
    std::srand(2);
    EXPECT_EQ(nextRandom(random), 1505335290);
}
#endif
