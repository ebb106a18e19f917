// The coach's, the hint's and the review's sentences, put together from the cards of the
// moves and what the judge found the loss came from.
#include "draw/advice.h"

#include "game/moves.h"

namespace {

const char* const SuitNames[SuitCount] = {"oros", "copas", "espadas", "bastos"};

int takenCount(const Move& move)
{
    int count = 0;
    for (int slot = 0; slot < TableSlots; ++slot)
        count += (move.taken >> slot) & 1u;
    return count;
}

std::string cardsCount(int count)
{
    return std::to_string(count) + (count == 1 ? " carta" : " cartas");
}

const Card& playedCard(const GameState& state, const Move& move)
{
    return state.hands[state.currentPlayer].slots[move.handSlot];
}

// Whom cards given away go to: the rival of two players, or the rivals.
const char* rivals(const GameState& state)
{
    return state.settings.playerCount == 2 ? "al rival" : "a los rivales";
}

// A table worth 5 to 14 after a lay is swept by the one card that makes fifteen.
bool laidTableSweepable(const GameState& state, const Move& move)
{
    int sum = tableSum(state) + cardValue(playedCard(state, move));
    return sum >= CaptureSum - 10 && sum < CaptureSum;
}

std::string capitalised(std::string text)
{
    if (!text.empty() && text[0] >= 'a' && text[0] <= 'z')
        text[0] = static_cast<char>(text[0] - 'a' + 'A');
    return text;
}

} // namespace

std::string cardWords(const Card& card)
{
    if (!isOccupied(card) || card.rank < 0 || card.rank >= RankCount)
        return "";
    if (isSevenOfCoins(card))
        return "el siete de oros";
    std::string suit = SuitNames[card.suit];
    switch (card.rank) {
    case 0:
        return "el as de " + suit;
    case 7:
        return "la sota de " + suit;
    case 8:
        return "el caballo de " + suit;
    case 9:
        return "el rey de " + suit;
    default:
        return "el " + std::to_string(card.rank + 1) + " de " + suit;
    }
}

std::string moveWords(const GameState& state, const Move& move)
{
    if (isSteal(move))
        return "robar " + cardsCount(takenCount(move));
    std::string card = cardWords(playedCard(state, move));
    if (move.taken == 0)
        return "echar " + card;
    return "llevarte " + cardsCount(takenCount(move)) + " con " + card;
}

std::vector<std::string> adviceLines(const GameState& before, const Judgement& judgement)
{
    if (!judgement.judged || judgement.best == judgement.played || judgement.reason == LossReason::None)
        return {};
    const Move& best = judgement.moves[judgement.best].move;
    std::string better = "Mejor: " + moveWords(before, best) + ".";
    bool bestCaptures = best.taken != 0 && !isSteal(best);
    std::string with = bestCaptures ? "Con " + cardWords(playedCard(before, best)) : "";
    switch (judgement.reason) {
    case LossReason::SweepMissed:
        if (bestCaptures && sweepsTable(before, best.taken))
            return {with + " hac\xed" "as escoba."};
        return {"As\xed perd\xed" "as una escoba.", better};
    case LossReason::SweepHandedOn:
        return {"As\xed dejabas escoba al siguiente.", better};
    case LossReason::SevenOfCoinsMissed:
        if (takesSevenOfCoins(before, best))
            return {bestCaptures ? with + " te llevabas el siete de oros." : "Te llevabas el siete de oros.", better};
        return {"As\xed perd\xed" "as el siete de oros.", better};
    case LossReason::SevenOfCoinsLeft:
        return {std::string("As\xed dejabas el siete de oros ") + rivals(before) + ".", better};
    case LossReason::CaptureMissed:
        if (bestCaptures)
            return {with + " te llevabas " + cardsCount(takenCount(best)) + "."};
        return {capitalised(moveWords(before, best)) + " era mejor."};
    case LossReason::CardsGivenAway:
        return {std::string("As\xed dabas cartas ") + rivals(before) + ".", better};
    case LossReason::CoinsGivenAway:
        return {std::string("As\xed dabas oros ") + rivals(before) + ".", better};
    case LossReason::SevensGivenAway:
        return {std::string("As\xed dabas sietes ") + rivals(before) + ".", better};
    default:
        return {better, "Sumaba m\xe1s al final de la mano."};
    }
}

std::string hintReason(const GameState& state, const Move& move)
{
    if (move.handSlot < 0)
        return "";
    std::string card = cardWords(playedCard(state, move));
    if (move.taken == 0)
        return "Echa " + card + (laidTableSweepable(state, move) ? "." : ": no deja escoba.");
    if (sweepsTable(state, move.taken))
        return "Escoba con " + card + ".";
    if (takesSevenOfCoins(state, move))
        return isSevenOfCoins(playedCard(state, move)) ? "El siete de oros se lleva " + cardsCount(takenCount(move)) + "."
                                                       : "El siete de oros con " + card + ".";
    return cardsCount(takenCount(move)) + " con " + card + ".";
}

const char* gradeWords(Grade grade)
{
    static const char* const words[GradeCount] = {"Mejor jugada", "Buena", "Imprecisa", "Error", "Error grave",
                                                  "Obligada"};
    return words[static_cast<int>(grade)];
}
