// A program of another project using Morlavia's rules: a whole match of four computer
// players, counted from its events.
#include <cstdio>
#include <cstdlib>

#include "game/computer.h"
#include "game/record.h"
#include "game/turns.h"

namespace {

int fromRand(void*)
{
    return std::rand();
}

}  // namespace

int main()
{
    std::srand(5);
    RandomSource random{fromRand, nullptr};
    GameState state = startingGameState();
    state.settings.playerCount = 4;
    state.settings.targetScore = 11;
    MatchRecord record;
    EventSink sink = recordingSink(record);
    Seats seats{};
    for (SeatPlayer& seat : seats.seat)
        seat = computerPlayer();
    startMatch(state, sink, openingDeal(random, state.settings.playerCount));
    while (runTurns(state, seats, sink, random) != TurnStop::MatchOver) {
    }
    std::printf("side %d won after %zu hands\n", record.winner, record.hands.size());
    return record.winner >= 0 && !record.hands.empty() ? 0 : 1;
}
