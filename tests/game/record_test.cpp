// The match record: each hand's deal and every event after it, kept from the events.
#include <algorithm>
#include <numeric>

#include "game/computer.h"
#include "game/record.h"
#include "game/scoring.h"
#include "game/turns.h"
#include "tests/support/rules_support.h"

namespace {

// A whole match of computer players, recorded.
MatchRecord playRecordedMatch(int players, unsigned seed, GameState& state)
{
    // The one generator seeded here is behind the opening deal, each later deal and the computers'
    // choices, so the same seed and player count replay the same match.
    SeededRandom random(seed);
    state = startingGameState();
    state.settings.playerCount = players;
    state.settings.targetScore = 21;
    MatchRecord record;
    // The sink writes into record while the match runs, so record must stay alive and in place
    // until the last event has been sent.
    EventSink sink = recordingSink(record);
    Seats seats{};
    for (SeatPlayer& seat : seats.seat)
        seat = computerPlayer();
    startMatch(state, sink, openingDeal(random.source(), state.settings.playerCount));
    // runTurns can stop before the match is over, so it is called again on the same state until it
    // says MatchOver. The caller's state then holds the final totals, which the test compares with
    // the recorded winner.
    while (runTurns(state, seats, sink, random.source()) != TurnStop::MatchOver) {
    }
    return record;
}

}  // namespace

TEST(MatchRecord, EveryHandHoldsItsDealAndAllThirtySixCardsPlayed)
{
    for (int players = 2; players <= 4; ++players) {
        SCOPED_TRACE(std::to_string(players) + " players");
        GameState end;
        MatchRecord record = playRecordedMatch(players, 40 + players, end);
        EXPECT_EQ(record.settings.playerCount, players);
        ASSERT_GT(record.hands.size(), 0u);
        // Kept outside the loop over the hands because it is a running sum. Points are added by
        // side but compared by player: with four players only entries 0 and 1 grow, so seats 2 and
        // 3 are expected to stay at zero.
        int totals[MaxPlayers] = {};
        for (size_t h = 0; h < record.hands.size(); ++h) {
            const HandRecord& hand = record.hands[h];
            if (h > 0) {
                EXPECT_EQ(hand.opener, (record.hands[h - 1].opener + 1) % players) << "the opening passes on";
            }
            // Marking by index catches a duplicate too: a card dealt twice sets one flag twice and
            // leaves another unset, so the sum falls below DeckSize.
            bool inDeal[DeckSize] = {};
            for (const Card& c : hand.deal.cards)
                inDeal[cardIndex(c)] = true;
            EXPECT_EQ(std::accumulate(inDeal, inDeal + DeckSize, 0), DeckSize) << "the deal is a whole deck";
            int played = 0, handEnds = 0, lastDeals = 0;
            for (const GameEvent& e : hand.events) {
                played += e.kind == EventKind::MovePlayed ? 1 : 0;
                lastDeals += e.kind == EventKind::CardsDealt && e.lastDeal ? 1 : 0;
                if (e.kind == EventKind::HandEnd) {
                    handEnds += 1;
                    for (int side = 0; side < e.points.sides; ++side)
                        totals[side] += sidePointsTotal(e.points.side[side]);
                    for (int p = 0; p < players; ++p)
                        EXPECT_EQ(e.totals[p], totals[p]) << "the totals are the hands' points added up";
                }
            }
            // 36 is the deck of 40 less the four cards that open the table.
            EXPECT_EQ(played, 36) << "hand " << h + 1 << ": every card dealt into a hand was played";
            EXPECT_EQ(handEnds, 1);
            EXPECT_EQ(lastDeals, 1);
        }
        EXPECT_EQ(record.winner, findMatchWinner(end));
        const std::vector<GameEvent>& last = record.hands.back().events;
        auto over =
            std::find_if(last.begin(), last.end(), [](const GameEvent& e) { return e.kind == EventKind::MatchEnd; });
        // This has to be an ASSERT, since the iterator is dereferenced just after and must not be
        // the end.
        ASSERT_NE(over, last.end()) << "the last hand ends the match";
        EXPECT_EQ(over->player, record.winner);
    }
}
