// The review's lines: a judged decision told with its cards, and the closing tally.
#include "tools/selfplay/review.h"

#include <string>

#include "tools/selfplay/invariants.h"

namespace {

std::string nameOf(const Card& c)
{
    return cardName(c.suit, c.rank);
}

// "takes E2 C6 with O7", "lays B5", "steals E2 C6 O7": the move as the seat to move in
// state would play it.
std::string moveText(const GameState& state, const Move& move)
{
    // Each name brings its own leading space, so the verb can be joined straight on; taken = 5
    // (bits 0 and 2) names slots 0 and 2, in that order.
    std::string taken;
    for (int slot = 0; slot < TableSlots; ++slot)
        if ((move.taken >> slot) & 1u)
            taken += " " + nameOf(state.table.slots[slot]);
    // Must come before handSlot is used as an index: a steal is told by its table cards alone.
    if (isSteal(move))
        return "steals" + taken;
    std::string played = nameOf(state.hands[state.currentPlayer].slots[move.handSlot]);
    return move.taken != 0 ? "takes" + taken + " with " + played : "lays " + played;
}

}  // namespace

const char* gradeName(Grade grade)
{
    // Indexed by the enum's value, so the order must follow Grade; a grade added without a name
    // here would leave a null pointer for the printing.
    static const char* const names[GradeCount] = {"best", "good", "inexact", "mistake", "serious", "forced"};
    return names[static_cast<int>(grade)];
}

const char* reasonName(LossReason reason)
{
    static const char* const names[LossReasonCount] = {
        "none",           "sweep-missed",     "sweep-handed-on",  "seven-of-coins-missed", "seven-of-coins-left",
        "capture-missed", "cards-given-away", "coins-given-away", "sevens-given-away",     "later-points"};
    return names[static_cast<int>(reason)];
}

// Call it before the move is applied: the cards are named from seen.state, where the played card
// must still be in the hand.
void reviewDecision(FILE* out, const Observation& seen, const Move& played, const JudgeSearch& search, int match,
                    int hand, ReviewTally& tally)
{
    Judgement j = judgeMove(seen, played, search);
    if (!j.judged)
        return;
    tally.grades[static_cast<int>(j.grade)] += 1;
    // Forced moves stay out of the mean: losses 0.2 and 0.4 plus one forced move give 2 decisions
    // and a mean of 0.300.
    if (j.grade != Grade::Forced) {
        tally.judged += 1;
        tally.totalLoss += j.loss;
    }
    std::fprintf(out, "review match %d hand %d: played %s, best %s, loss %.3f grade %s reason %s\n", match, hand,
                 moveText(seen.state, played).c_str(), moveText(seen.state, j.moves[j.best].move).c_str(), j.loss,
                 gradeName(j.grade), reasonName(j.reason));
}

void printReviewSummary(FILE* out, int seat, const ReviewTally& tally)
{
    // With nothing but forced moves, or none, the mean prints as 0.000 instead of dividing by
    // zero.
    std::fprintf(out, "review of seat %d: %ld decisions, mean loss %.3f;", seat, tally.judged,
                 tally.judged > 0 ? tally.totalLoss / tally.judged : 0.0);
    for (int grade = 0; grade < GradeCount; ++grade)
        std::fprintf(out, "%s %s %ld", grade == 0 ? "" : ",", gradeName(static_cast<Grade>(grade)),
                     tally.grades[grade]);
    std::fprintf(out, "\n");
}
