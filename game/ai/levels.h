// The computer players of the three levels and the seats of a match at a level: the easy
// player (the game's own player, overlooking some captures), the normal one (the game's
// own player, exactly), and the hard one (a search, game/ai/hard.h). The easy and hard
// players draw their numbers from generators of their own, seeded from the match's seed,
// so that the deals and the normal players draw exactly what they would at any level.
#pragma once

#include <cstdint>

#include "game/ai/hard.h"
#include "game/players.h"
#include "game/record.h"

// What the computer players of a match share: the match's seed and the hard player's
// budget. The seats point at it, so it lives as long as they are used.
struct LevelPlayers {
    uint32_t seed = 0;
    int hardBudget = HardMoveBudget;
};

// The player of a level (EasyLevel, NormalLevel, HardLevel; any other value is normal).
SeatPlayer levelPlayer(int level, LevelPlayers& players);
// The program's seats at a level: seat 0 answered by input, every other seat at level.
Seats seatsAtLevel(int level, LevelPlayers& players);
// The match's seed, for its computer players: drawn from the deck of its first hand as
// dealt, which the match's randomness decided (0 before a hand is dealt). A match kept
// with its record gets the same seed back.
uint32_t matchSeedOf(const MatchRecord& record);

// The easy player's move: a steal it notices half the time, then the best capture among
// the table cards it notices (each is overlooked one time in fourteen, unless the table is
// full), or else the card the game's lay rules choose.
Move chooseEasyMove(const Observation& seen, uint32_t seed);
