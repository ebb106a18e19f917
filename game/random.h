// Where the rules get their random numbers: the caller's source (the program passes the
// C library's rand, seeded once), so that a seed replays a whole game.
#pragma once

struct RandomSource {
    int (*next)(void* context);  // a non-negative number, as rand() gives
    void* context;
};

inline int nextRandom(const RandomSource& random)
{
    return random.next(random.context);
}
