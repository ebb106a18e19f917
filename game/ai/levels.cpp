// The players of the levels, the seats of a match at a level, and the match's seed.
#include "game/ai/levels.h"

#include "game/ai/generator.h"
#include "game/computer.h"

namespace {

// The easy and hard players reach a seat as a plain function plus a pointer to the match's shared
// LevelPlayers. Both ignore the random source they are handed and work from the seed found there.
Move chooseAsEasy(void* context, const Observation& seen, const RandomSource&)
{
    return chooseEasyMove(seen, static_cast<LevelPlayers*>(context)->seed);
}

Move chooseAsHard(void* context, const Observation& seen, const RandomSource&)
{
    const LevelPlayers& players = *static_cast<LevelPlayers*>(context);
    return chooseHardMove(seen, HardSearch{players.seed, players.hardBudget});
}

}  // namespace

SeatPlayer levelPlayer(int level, LevelPlayers& players)
{
    switch (level) {
    case EasyLevel:
        return SeatPlayer{chooseAsEasy, &players};
    case HardLevel:
        return SeatPlayer{chooseAsHard, &players};
    default:
        return computerPlayer();
    }
}

Seats seatsAtLevel(int level, LevelPlayers& players)
{
    Seats seats{};
    // Every other seat up to MaxPlayers is filled, whatever the number of players in the match.
    seats.seat[0] = InputPlayer;
    for (int seat = 1; seat < MaxPlayers; ++seat)
        seats.seat[seat] = levelPlayer(level, players);
    return seats;
}

uint32_t matchSeedOf(const MatchRecord& record)
{
    if (record.hands.empty())
        return 0;
    uint32_t seed = 0x3C6EF372u;
    for (const Card& c : record.hands.front().deal.cards)
        seed = mixHash(seed, static_cast<uint32_t>(cardIndex(c)));
    return seed;
}

Move chooseEasyMove(const Observation& seen, uint32_t seed)
{
    // Seeded from the match and the observation alone, so asking again in the same position gives
    // the same move.
    Generator g = seededGenerator(mixHash(seed, observationHash(seen)));
    SlotMask steal = seen.state.lastLaidSlot == NoSlot ? 0 : findSteal(seen.state);
    if (steal != 0 && below(g, 2) == 0)
        return stealOf(steal);
    // On a full table a card cannot be laid while a capture exists: every card is seen.
    GameState noticed = seen.state;
    if (firstFreeSlot(noticed) >= 0)
        for (Card& c : noticed.table.slots)
            if (isOccupied(c) && below(g, 14) == 0)
                emptySlot(c);
    // Overlooked cards were emptied in place in the copy, so the slots of the capture found are
    // the same slots on the real table.
    Capture best = findBestCapture(noticed, seen.seat);
    if (best.handSlot >= 0)
        return Move{best.handSlot, best.taken};
    // The lay is chosen from the whole observation, not from the thinned copy.
    return Move{chooseCardToLay(seen, randomSourceOf(g)), 0};
}
