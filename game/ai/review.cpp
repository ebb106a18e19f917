// Finding a seat's decisions in a match's record and summing up their judgements.
#include "game/ai/review.h"

#include <algorithm>

#include "game/moves.h"
#include "game/turns.h"

namespace {

// Replays a match's record through the rules to recover one seat's decisions, has them judged one
// at a time, and adds up the grades hand by hand. A decision keeps the whole game as it stood
// before the move, and its judgement and judged flag sit at the same index in their own vectors,
// so the three must grow together. The summing up relies on that shared index too.
HandDeal dealOf(const HandRecord& hand)
{
    return HandDeal{hand.deal, hand.opener};
}

// Moves the game on to the next move (refills; the next hand, dealt as the record says):
// false when the rules cannot get there.
bool reachTheMove(GameState& state, const MatchRecord& record, size_t& hand)
{
    for (;;) {
        TurnStop stop = advanceToMove(state, NoEvents);
        if (stop == TurnStop::PlayerToMove)
            return true;
        // Only a deal that is due, with another hand in the record, lets the replay go on.
        if (stop != TurnStop::DealDue || hand + 1 >= record.hands.size())
            return false;
        hand += 1;
        if (!dealNextHand(state, NoEvents, dealOf(record.hands[hand])))
            return false;
    }
}

}  // namespace

std::vector<Decision> decisionsOf(const MatchRecord& record, int seat)
{
    std::vector<Decision> decisions;
    if (record.hands.empty())
        return decisions;
    GameState state = startingGameState();
    state.settings = record.settings;
    startMatch(state, NoEvents, dealOf(record.hands[0]));
    size_t hand = 0;
    for (size_t h = 0; h < record.hands.size(); ++h)
        for (const GameEvent& event : record.hands[h].events) {
            if (event.kind != EventKind::MovePlayed && event.kind != EventKind::Steal)
                continue;
            // A new deal can come before a steal, as before any turn.
            if (!reachTheMove(state, record, hand))
                return decisions;
            // Checked before the move is applied: the replay must have reached the hand this event
            // is recorded under, with the same player to move. Otherwise what was found so far is
            // returned.
            if (hand != h || event.player != state.currentPlayer || !isLegalMove(state, event.move))
                return decisions;
            if (event.player == seat)
                decisions.push_back(Decision{static_cast<int>(h), state, event.move});
            // The other seats' moves are applied too, or the next position would be wrong.
            applyMove(state, NoEvents, event.move);
        }
    return decisions;
}

Judgement judgeDecision(const Decision& decision, uint32_t seed, int moveBudget, bool steals)
{
    // The decision holds every hand; the judge gets only what the player to move could see.
    Observation seen = observe(decision.before, decision.before.currentPlayer);
    return judgeMove(seen, decision.move, JudgeSearch{seed, moveBudget, steals});
}

ReviewWork startReview(const MatchRecord& record, int seat, uint32_t seed, bool steals)
{
    ReviewWork work;
    work.seat = seat;
    work.seed = seed;
    work.steals = steals;
    work.decisions = decisionsOf(record, seat);
    work.judgements.resize(work.decisions.size());
    work.judged.resize(work.decisions.size(), false);
    return work;
}

void noteDecision(ReviewWork& work, const GameState& before, const Move& move, int hand)
{
    work.decisions.push_back(Decision{hand, before, move});
    // An empty judgement holds the place until the decision is judged.
    work.judgements.emplace_back();
    work.judged.push_back(false);
}

namespace {

void judgeAt(ReviewWork& work, size_t i)
{
    work.judgements[i] = judgeDecision(work.decisions[i], work.seed, work.moveBudget, work.steals);
    // Set even when the judge could not judge the move, so that it is not tried again; reviewOf
    // leaves such a judgement out.
    work.judged[i] = true;
}

}  // namespace

bool judgeLatestDecision(ReviewWork& work)
{
    if (work.decisions.empty() || work.judged.back())
        return false;
    judgeAt(work, work.decisions.size() - 1);
    return true;
}

bool judgeNextDecision(ReviewWork& work)
{
    // Scanning from the start picks up what judgeLatestDecision jumped over: with only the last of
    // three judged, the first comes next, then the second.
    for (size_t i = 0; i < work.decisions.size(); ++i)
        if (!work.judged[i]) {
            judgeAt(work, i);
            return true;
        }
    return false;
}

const Judgement* lastJudgement(const ReviewWork& work)
{
    if (work.decisions.empty() || !work.judged.back())
        return nullptr;
    return &work.judgements.back();
}

int accuracyOf(const HandReview& hand)
{
    if (hand.graded == 0)
        return 100;
    int good = hand.grades[static_cast<int>(Grade::Best)] + hand.grades[static_cast<int>(Grade::Good)];
    // Two good moves of three give 403 / 6 = 67; one of eight gives 208 / 16 = 13, a half going
    // up.
    return (200 * good + hand.graded) / (2 * hand.graded);  // rounded to the nearest
}

MatchReview reviewOf(const MatchRecord& record, const std::vector<Decision>& decisions,
                     const std::vector<Judgement>& judgements, int worst)
{
    MatchReview review;
    review.hands.resize(record.hands.size());
    std::vector<int> mistakes;
    for (size_t i = 0; i < decisions.size() && i < judgements.size(); ++i) {
        const Judgement& j = judgements[i];
        size_t hand = static_cast<size_t>(decisions[i].hand);
        if (!j.judged || hand >= review.hands.size())
            continue;
        HandReview& h = review.hands[hand];
        h.grades[static_cast<int>(j.grade)] += 1;
        // Forced moves stay in the count by grade but out of the accuracy and the loss. Forced is
        // also the highest grade value, so without this it would pass the mistake test below.
        if (j.grade == Grade::Forced)
            continue;
        h.graded += 1;
        h.loss += j.loss;
        if (static_cast<int>(j.grade) >= static_cast<int>(Grade::Mistake))
            mistakes.push_back(static_cast<int>(i));
    }
    std::sort(mistakes.begin(), mistakes.end(), [&](int a, int b) {
        double la = judgements[size_t(a)].loss, lb = judgements[size_t(b)].loss;
        // Equal losses fall back on the index because std::sort does not keep the order of equals.
        return la > lb || (la == lb && a < b);
    });
    // A negative limit is taken as zero and empties the list.
    if (static_cast<int>(mistakes.size()) > worst)
        mistakes.resize(static_cast<size_t>(std::max(worst, 0)));
    review.worst = mistakes;
    return review;
}
