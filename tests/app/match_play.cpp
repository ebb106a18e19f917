// Whole matches played for the kept files' tests, and field-by-field comparisons.
#include "tests/app/match_play.h"

#include <cstring>

#include "game/computer.h"
#include "game/deal.h"
#include "game/moves.h"
#include "game/triggers.h"
#include "game/turns.h"

namespace {

// Now and then (every fourth event of the hand) the player misses a capture and lays a
// card, which the next player may steal.
Move playersChoice(PlayedMatch& match)
{
    // Both choices below work from seat 0's observation, not from the full state of the match.
    Observation seen = observe(match.state, 0);
    Capture best = findBestCapture(seen.state, 0);
    // Counts the events already in the current hand: at 0, 4 or 8 a capture is missed, at 5 it is
    // taken. With no free table slot (a negative result) there is nowhere to lay, so the capture
    // stands. The record must already hold a hand.
    bool missed = match.record.hands.back().events.size() % 4 == 0 && firstFreeSlot(match.state) >= 0;
    if (best.handSlot >= 0 && !missed)
        return Move{best.handSlot, best.taken};
    // An empty taken mask makes this a lay; the choice draws on the match's own generator, so a
    // copied match repeats it.
    return Move{chooseCardToLay(seen, match.random.source()), 0};
}

void runOthers(PlayedMatch& match)
{
    Seats seats = humanAgainstComputers();
    TurnStop stop = runTurns(match.state, seats, recordingSink(match.record), match.random.source());
    // Any other stop leaves the match open, for the player's move or another call.
    match.over = stop == TurnStop::MatchOver;
}

}  // namespace

PlayedMatch startPlayedMatch(int players, int rules, int target, unsigned seed)
{
    PlayedMatch match;
    // Seeded before the deal, since the deal and all later choices draw from this one generator in
    // turn.
    match.random = SeededRandom(seed);
    match.state.settings.playerCount = players;
    match.state.settings.rules = rules;
    match.state.settings.targetScore = target;
    // Targets 11, 21 and 31 give choices 0, 1 and 2.
    match.state.settings.targetChoice = (target - 11) / 10;
    startMatch(match.state, recordingSink(match.record),
               openingDeal(match.random.source(), match.state.settings.playerCount));
    runOthers(match);
    return match;
}

bool playerToMove(const PlayedMatch& match)
{
    return !match.over && match.state.currentPlayer == 0 && handCardCount(match.state, 0) > 0;
}

void playOneTurn(PlayedMatch& match, const std::function<void(const PlayedMatch&)>& afterMove)
{
    if (match.over)
        return;
    if (playerToMove(match)) {
        // Built on each call from this match's record, so a copied match writes to its own.
        EventSink sink = recordingSink(match.record);
        // As the last dealer still holding a king, each touch tells of it: two touches here.
        if (lastKingSlot(match.state, 0) >= 0) {
            checkLastKingHeld(match.state, sink);
            checkLastKingHeld(match.state, sink);
        }
        applyMove(match.state, sink, playersChoice(match));
        if (afterMove)
            afterMove(match);
    }
    // Runs even when the player had no move to make, so that the match still advances;
    // playToTheEnd relies on this to finish.
    runOthers(match);
}

void playToTheEnd(PlayedMatch& match)
{
    while (!match.over)
        playOneTurn(match);
}

bool sameGame(const GameState& a, const GameState& b)
{
    // Compares raw bytes, padding included, so a pointer member would compare by address and not
    // by content.
    return std::memcmp(&a, &b, sizeof a) == 0;
}

namespace {

std::string eventDifference(const GameEvent& a, const GameEvent& b)
{
    if (a.kind != b.kind)
        return "kind";
    if (a.player != b.player)
        return "player";
    if (!(a.move == b.move))
        return "move";
    if (std::memcmp(&a.played, &b.played, sizeof a.played) != 0)
        return "played card";
    // The whole array is compared, so entries beyond the cards taken must match too.
    if (a.taken != b.taken || std::memcmp(a.takenCards, b.takenCards, sizeof a.takenCards) != 0)
        return "taken cards";
    if (a.laidSlot != b.laidSlot || a.sweep != b.sweep || a.lastDeal != b.lastDeal)
        return "laid slot, sweep or last deal";
    if (std::memcmp(&a.points, &b.points, sizeof a.points) != 0 ||
        std::memcmp(a.totals, b.totals, sizeof a.totals) != 0)
        return "points or totals";
    if (a.achievement != b.achievement)
        return "achievement";
    return "";
}

}  // namespace

std::string recordDifference(const MatchRecord& a, const MatchRecord& b)
{
    if (std::memcmp(&a.settings, &b.settings, sizeof a.settings) != 0)
        return "settings";
    if (a.winner != b.winner)
        return "winner";
    // The loop indexes both records by the same h, so the counts must agree first.
    if (a.hands.size() != b.hands.size())
        return "hands: " + std::to_string(a.hands.size()) + " and " + std::to_string(b.hands.size());
    for (size_t h = 0; h < a.hands.size(); ++h) {
        const HandRecord& x = a.hands[h];
        const HandRecord& y = b.hands[h];
        std::string where = "hand " + std::to_string(h + 1) + ": ";
        if (std::memcmp(&x.deal, &y.deal, sizeof x.deal) != 0 || x.opener != y.opener)
            return where + "deal or opener";
        if (x.events.size() != y.events.size())
            return where + std::to_string(x.events.size()) + " and " + std::to_string(y.events.size()) + " events";
        for (size_t e = 0; e < x.events.size(); ++e) {
            // Only the first difference is reported, counted from 1: h = 1 and e = 4 give "hand 2:
            // event 5: move".
            std::string field = eventDifference(x.events[e], y.events[e]);
            if (!field.empty())
                return where + "event " + std::to_string(e + 1) + ": " + field;
        }
    }
    return "";
}
