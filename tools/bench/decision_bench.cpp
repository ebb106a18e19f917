// The hard computer player's decisions as a match asks for them: whole matches of the hard
// level against the normal one (2 players, or a hard pair against a normal pair), rules
// alone, one line for every decision of a hard seat with what it weighed. Each decision
// runs between two calls of marker functions whose addresses the program prints first,
// so that an instruction count of the whole run (qemu's log of executed blocks, or
// callgrind) can be cut into decisions (scripts/bench-strength does both). With --judge
// the markers hold the judge's judgement of each of those moves instead (the move as the
// player is told why it cost points), the hard decision made outside them.
//
//   morlavia-decision-bench [--players 2|4] [--seed N] [--matches M] [--target 11|21|31] [--judge]
//   morlavia-decision-bench --marks        the markers' addresses alone
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "game/ai/hard.h"
#include "game/ai/judge.h"
#include "game/ai/levels.h"
#include "game/captures.h"
#include "game/computer.h"
#include "game/record.h"
#include "game/scoring.h"
#include "game/turns.h"

extern "C" {
// Called as a decision begins and as it ends; they do nothing but mark the moment.
__attribute__((noinline)) void decisionBegins()
{
    asm volatile("" ::: "memory");
}
__attribute__((noinline)) void decisionEnds()
{
    asm volatile("" ::: "memory");
}
}

namespace {

struct Bench {
    uint32_t seed = 0;  // the match's seed, for its hard players
    int decisions = 0;
    bool judge = false;
};

// The judge's judgement of the move, between the markers; its line.
void judgeMeasured(Bench& bench, const Observation& seen, const Move& move)
{
    decisionBegins();
    Judgement j = judgeMove(seen, move, JudgeSearch{bench.seed, JudgeMoveBudget, true});
    decisionEnds();
    std::printf("judgement %d: players %d, table %d, moves %d, worlds %d, simulated %d, loss %.3f\n", bench.decisions,
                seen.state.settings.playerCount, tableCardCount(seen.state), j.count, j.worlds, j.simulatedMoves,
                j.loss);
}

Move chooseMeasured(void* context, const Observation& seen, const RandomSource&)
{
    Bench& bench = *static_cast<Bench*>(context);
    HardSearch search{bench.seed, HardMoveBudget};
    HardDecision decision{Move{-1, 0}, 0, 0, 0};
    if (!bench.judge)
        decisionBegins();
    SlotMask steal = seen.state.lastLaidSlot == NoSlot ? 0 : findSteal(seen.state);
    if (steal != 0)
        decision.move = stealOf(steal);
    else
        decision = decideHardTurn(seen, search);
    if (!bench.judge)
        decisionEnds();
    bench.decisions += 1;
    int left = DeckSize - seen.state.deck.nextCard;
    for (int count : seen.handCounts)
        left += count;
    std::printf("decision %d: players %d, cards left %d, table %d, %s, candidates %d, worlds %d, simulated %d\n",
                bench.decisions, seen.state.settings.playerCount, left, tableCardCount(seen.state),
                steal != 0 ? "steal" : "turn", decision.candidates, decision.worlds, decision.simulatedMoves);
    if (bench.judge)
        judgeMeasured(bench, seen, decision.move);
    return decision.move;
}

// A deterministic source for the deals (the C library's rand is not needed here).
int nextDeal(void* context)
{
    uint32_t& x = *static_cast<uint32_t*>(context);
    x = x * 1103515245u + 12345u;
    return static_cast<int>((x >> 1) & 0x7FFFFFFF);
}

}  // namespace

int main(int argc, char** argv)
{
    int players = 2, matches = 1, target = 21;
    unsigned seed = 1;
    Bench bench;
    if (argc == 2 && std::strcmp(argv[1], "--marks") == 0) {
        std::printf("marks %p %p\n", reinterpret_cast<void*>(&decisionBegins), reinterpret_cast<void*>(&decisionEnds));
        return 0;
    }
    for (int i = 1; i < argc; i += 2) {
        if (std::strcmp(argv[i], "--judge") == 0) {
            bench.judge = true;
            i -= 1;  // a flag without a value
        } else if (i + 1 == argc) {
            players = 0;  // a name without its value
        } else if (std::strcmp(argv[i], "--players") == 0)
            players = std::atoi(argv[i + 1]);
        else if (std::strcmp(argv[i], "--seed") == 0)
            seed = static_cast<unsigned>(std::strtoul(argv[i + 1], nullptr, 10));
        else if (std::strcmp(argv[i], "--matches") == 0)
            matches = std::atoi(argv[i + 1]);
        else if (std::strcmp(argv[i], "--target") == 0)
            target = std::atoi(argv[i + 1]);
    }
    if ((players != 2 && players != 4) || matches < 1 || (target != 11 && target != 21 && target != 31)) {
        std::fprintf(stderr, "usage: morlavia-decision-bench [--players 2|4] [--seed N] [--matches M] "
                             "[--target 11|21|31] [--judge]\n");
        return 2;
    }
    std::printf("marks %p %p\n", reinterpret_cast<void*>(&decisionBegins), reinterpret_cast<void*>(&decisionEnds));
    std::fflush(stdout);
    for (int m = 0; m < matches; ++m) {
        uint32_t dealing = seed + static_cast<unsigned>(m);
        RandomSource deals{nextDeal, &dealing};
        GameState state = startingGameState();
        state.settings.playerCount = players;
        state.settings.targetScore = target;
        state.settings.targetChoice = (target - 11) / 10;
        MatchRecord record;
        startMatch(state, recordingSink(record), openingDeal(deals, state.settings.playerCount));
        bench.seed = matchSeedOf(record);
        Seats seats{};
        for (int s = 0; s < players; ++s)
            seats.seat[s] = s % 2 == 0 ? SeatPlayer{chooseMeasured, &bench} : computerPlayer();
        while (runTurns(state, seats, NoEvents, deals) != TurnStop::MatchOver) {
        }
        std::printf("match %d: winner %d\n", m + 1, findMatchWinner(state));
    }
    return 0;
}
