// The coach's, the hint's and the review's sentences, in the language shown: whole
// sentences of the texts' tables, their blanks filled with the cards of the moves, chosen
// by what the judge found the loss came from.
#include "draw/advice.h"

#include "draw/texts.h"
#include "game/moves.h"

namespace {

// Indexed by card.suit, so the order here must follow the suit numbers: coins 0, cups 1, swords 2,
// clubs 3.
const Text SuitNames[SuitCount] = {Text::SuitCoinsWord, Text::SuitCupsWord, Text::SuitSwordsWord, Text::SuitClubsWord};

// move.taken is a bit mask with one bit for each table slot, so the bits set are the cards taken:
// 0b1010 takes slots 1 and 3 and gives 2.
int takenCount(const Move& move)
{
    int count = 0;
    for (int slot = 0; slot < TableSlots; ++slot)
        count += (move.taken >> slot) & 1u;
    return count;
}

// One card has a text of its own for the singular; other counts, 0 too, fill the blank of the
// plural.
std::string cardsCount(int count)
{
    return count == 1 ? text(Text::OneCard) : sentence(Text::SomeCards, {std::to_string(count)});
}

// state must be the position before the move, while the card is still in the hand. handSlot is
// used as an index unchecked, so callers first rule out moves without a hand card (isSteal, or
// handSlot below 0).
const Card& playedCard(const GameState& state, const Move& move)
{
    return state.hands[state.currentPlayer].slots[move.handSlot];
}

// Whom cards given away go to: the rival of two players, or the rivals.
std::string rivals(const GameState& state)
{
    return text(state.settings.playerCount == 2 ? Text::ToTheRival : Text::ToTheRivals);
}

// A table worth 5 to 14 after a lay is swept by the one card that makes fifteen.
bool laidTableSweepable(const GameState& state, const Move& move)
{
    // With 6 on the table and a card worth 5 laid, the sum is 11 and a card worth 4 would sweep
    // it.
    int sum = tableSum(state) + cardValue(playedCard(state, move));
    return sum >= CaptureSum - 10 && sum < CaptureSum;
}

// A sentence begins with a capital, whatever word its first blank gave it.
std::string capitalised(std::string words)
{
    // Only plain a to z change; an accented Latin-1 first letter stays as it is.
    if (!words.empty() && words[0] >= 'a' && words[0] <= 'z')
        words[0] = static_cast<char>(words[0] - 'a' + 'A');
    return words;
}

}  // namespace

std::string cardWords(const Card& card)
{
    // An empty slot or a rank out of range gives no words; the suit is not checked before it
    // indexes SuitNames.
    if (!isOccupied(card) || card.rank < 0 || card.rank >= RankCount)
        return "";
    // Tested before the ranks, or this card would come out of the default case as a plain number
    // 7.
    if (isSevenOfCoins(card))
        return text(Text::CardSevenOfCoins);
    std::string suit = text(SuitNames[card.suit]);
    switch (card.rank) {
    case 0:
        return sentence(Text::CardAceOf, {suit});
    case 7:
        return sentence(Text::CardJackOf, {suit});
    case 8:
        return sentence(Text::CardKnightOf, {suit});
    case 9:
        return sentence(Text::CardKingOf, {suit});
    default:
        // Ranks count from 0, so rank 4 is named 5; ranks 1 to 6 come here as 2 to 7.
        return sentence(Text::CardNumberOf, {std::to_string(card.rank + 1), suit});
    }
}

std::string moveWords(const GameState& state, const Move& move)
{
    // Must come before playedCard, which needs a card from the hand.
    if (isSteal(move))
        return sentence(Text::MoveSteal, {cardsCount(takenCount(move))});
    std::string card = cardWords(playedCard(state, move));
    if (move.taken == 0)
        return sentence(Text::MoveLay, {card});
    return sentence(Text::MoveTake, {cardsCount(takenCount(move)), card});
}

std::vector<std::string> adviceLines(const GameState& before, const Judgement& judgement)
{
    // Past this test the best move differs from the one played and a reason is known, so there is
    // something to say.
    if (!judgement.judged || judgement.best == judgement.played || judgement.reason == LossReason::None)
        return {};
    const Move& best = judgement.moves[judgement.best].move;
    std::string better = sentence(Text::AdviceBetter, {moveWords(before, best)});
    bool bestCaptures = best.taken != 0 && !isSteal(best);
    // Stays empty for a lay or a steal; the cases below put it in a sentence only when
    // bestCaptures holds.
    std::string card = bestCaptures ? cardWords(playedCard(before, best)) : "";
    switch (judgement.reason) {
    case LossReason::SweepMissed:
        // This sentence already names the better move, so it stands alone without the second line.
        if (bestCaptures && sweepsTable(before, best.taken))
            return {sentence(Text::AdviceSweepWith, {card})};
        return {text(Text::AdviceSweepMissed), better};
    case LossReason::SweepHandedOn:
        return {text(Text::AdviceSweepHandedOn), better};
    case LossReason::SevenOfCoinsMissed:
        // A steal can take the seven too, but with no card to name, so it gets the text without
        // one.
        if (takesSevenOfCoins(before, best))
            return {bestCaptures ? sentence(Text::AdviceSevenWith, {card}) : text(Text::AdviceSevenThere), better};
        return {text(Text::AdviceSevenMissed), better};
    case LossReason::SevenOfCoinsLeft:
        return {sentence(Text::AdviceSevenLeft, {rivals(before)}), better};
    case LossReason::CaptureMissed:
        if (bestCaptures)
            return {sentence(Text::AdviceCapturesWith, {card, cardsCount(takenCount(best))})};
        // Here the best move is a lay or a steal, and its words open the sentence, hence the
        // capital.
        return {capitalised(sentence(Text::AdviceWasBetter, {moveWords(before, best)}))};
    case LossReason::CardsGivenAway:
        return {sentence(Text::AdviceCardsGiven, {rivals(before)}), better};
    case LossReason::CoinsGivenAway:
        return {sentence(Text::AdviceCoinsGiven, {rivals(before)}), better};
    case LossReason::SevensGivenAway:
        return {sentence(Text::AdviceSevensGiven, {rivals(before)}), better};
    default:
        return {better, text(Text::AdviceMorePoints)};
    }
}

std::string hintReason(const GameState& state, const Move& move)
{
    if (move.handSlot < 0)
        return "";
    std::string card = cardWords(playedCard(state, move));
    // The first match decides the sentence: a capture that both sweeps and takes the seven of
    // coins is told as a sweep.
    if (move.taken == 0)
        return sentence(laidTableSweepable(state, move) ? Text::HintLay : Text::HintLayNoSweep, {card});
    if (sweepsTable(state, move.taken))
        return sentence(Text::HintSweep, {card});
    // When the card played is itself the seven of coins, the sentence counts the cards it takes
    // instead of naming the seven twice.
    if (takesSevenOfCoins(state, move))
        return isSevenOfCoins(playedCard(state, move)) ? sentence(Text::HintSevenTakes, {cardsCount(takenCount(move))})
                                                       : sentence(Text::HintSevenWith, {card});
    return sentence(Text::HintTakes, {cardsCount(takenCount(move)), card});
}

const char* gradeWords(Grade grade)
{
    // Indexed by the grade's number, so the order must stay that of Grade.
    static const Text words[GradeCount] = {Text::GradeBest,    Text::GradeGood,    Text::GradeInaccurate,
                                           Text::GradeMistake, Text::GradeSerious, Text::GradeForced};
    return text(words[static_cast<int>(grade)]);
}
