// The coach's and the hint's words: cards named as a sentence names them, and for each
// reason the judge gives, what the player is told of the better move.
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "draw/advice.h"
#include "draw/language.h"
#include "tests/support/rules_support.h"

namespace {

// Two players, the human to move: the table 3 and 5 of cups, 7 of coins; in hand the 7 of
// clubs, the 8 of swords and the ace of swords.
GameState position()
{
    GameState state = startingGameState();
    state.settings.playerCount = 2;
    state.currentPlayer = 0;
    // The order of the cards fixes the masks used below: bit 0 of a move's second number is the 3,
    // bit 1 the 5 and bit 2 the seven of coins.
    setTable(state, {card(Cups, 3), card(Cups, 5), card(Coins, 7)});
    // A move's first number is the place in this list: 0 the 7, 1 the sota (8), 2 the ace.
    // Captures add up to 15, so the 7 takes 3 + 5, the sota takes the seven of coins, and the ace
    // takes nothing.
    setHand(state, 0, {card(Clubs, 7), card(Swords, 8), card(Swords, 1)});
    return state;
}

// Fills in a judgement by hand, so the words are tested without running the judge: the played move
// at index 0, the better one at 1, and as loss the difference of their values, 1.0 - 0.0.
Judgement judged(const Move& played, const Move& best, LossReason reason)
{
    Judgement j;
    j.judged = true;
    j.count = 2;
    j.moves[0] = JudgedMove{played, 0.0};
    j.moves[1] = JudgedMove{best, 1.0};
    j.played = 0;
    j.best = 1;
    j.loss = 1.0;
    j.grade = Grade::SeriousMistake;
    j.reason = reason;
    return j;
}

// Puts the lines into one string, so a single comparison checks their wording, number and order.
// No lines give an empty string, and one line has no separator.
std::string joined(const std::vector<std::string>& lines)
{
    std::string text;
    for (const std::string& line : lines)
        text += (text.empty() ? "" : " / ") + line;
    return text;
}

}  // namespace

TEST(Advice, CardsAreNamedAsASentenceNamesThem)
{
    struct Case {
        Card card;
        const char* words;
    } cases[] = {
        {card(Coins, 1), "el as de oros"},       {card(Cups, 5), "el 5 de copas"},
        {card(Swords, 8), "la sota de espadas"}, {card(Clubs, 9), "el caballo de bastos"},
        {card(Coins, 10), "el rey de oros"},     {card(Coins, 7), "el siete de oros"},
        {card(Cups, 7), "el 7 de copas"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(cardWords(c.card), c.words);
}

TEST(Advice, TheCoachSaysWhatTheBetterMoveDoesAndWhy)
{
    GameState state = position();
    GameState twoCards = state;  // 3 + 5: the 7 sweeps them
    setTable(twoCards, {card(Cups, 3), card(Cups, 5)});
    Move takesSeven{1, 0b100};  // the sota (8) takes the seven of coins
    Move layAce{2, 0}, laySota{1, 0};
    struct Case {
        const char* what;
        const GameState& state;
        Move played, best;
        LossReason reason;
        // One byte per accented letter. A hex escape runs on over any hex digit after it, so
        // "hac\xed" is cut off from "as": joined, the a would become part of the number.
        const char* said;
    } cases[] = {
        {"a sweep missed", twoCards, layAce, Move{0, 0b11}, LossReason::SweepMissed,
         "Con el 7 de bastos hac\xed"
         "as escoba."},
        {"a sweep handed on", state, laySota, layAce, LossReason::SweepHandedOn,
         "As\xed dejabas escoba al siguiente. / Mejor: echar el as de espadas."},
        {"the seven of coins missed", state, layAce, takesSeven, LossReason::SevenOfCoinsMissed,
         "Con la sota de espadas te llevabas el siete de oros. / Mejor: llevarte 1 carta con la sota de espadas."},
        {"the seven of coins left", state, laySota, layAce, LossReason::SevenOfCoinsLeft,
         "As\xed dejabas el siete de oros al rival. / Mejor: echar el as de espadas."},
        {"a capture missed", state, layAce, takesSeven, LossReason::CaptureMissed,
         "Con la sota de espadas te llevabas 1 carta."},
        {"coins given away", state, laySota, layAce, LossReason::CoinsGivenAway,
         "As\xed dabas oros al rival. / Mejor: echar el as de espadas."},
        {"later points", state, laySota, layAce, LossReason::LaterPoints,
         "Mejor: echar el as de espadas. / Sumaba m\xe1s al final de la mano."},
    };
    for (const Case& c : cases)
        EXPECT_EQ(joined(adviceLines(c.state, judged(c.played, c.best, c.reason))), c.said) << c.what;
    Judgement none = judged(layAce, layAce, LossReason::None);
    // Best and played now point at the same move, index 0, so there is no better one to describe.
    none.best = 0;
    EXPECT_TRUE(adviceLines(state, none).empty()) << "nothing to say of the best move";
    GameState three = state;
    three.settings.playerCount = 3;
    EXPECT_EQ(joined(adviceLines(three, judged(laySota, layAce, LossReason::CardsGivenAway))),
              "As\xed dabas cartas a los rivales. / Mejor: echar el as de espadas.");
}

TEST(Advice, TheHintSaysWhyItsMoveIsTheOneToPlay)
{
    GameState state = position();
    GameState twoCards = state;
    setTable(twoCards, {card(Cups, 3), card(Cups, 5)});
    setHand(twoCards, 0, {card(Clubs, 7), card(Swords, 8), card(Swords, 1)});
    GameState bare = state;
    // A lone 2 shows both kinds of lay: the ace leaves 3, and the 12 needed to reach 15 is above
    // the highest card's 10; the 7 leaves 9, which a 6 completes.
    setTable(bare, {card(Cups, 2)});
    setHand(bare, 0, {card(Clubs, 7), card(Swords, 8), card(Swords, 1)});
    // The same move gets different words: 0b11 is a sweep in the first case, where it empties the
    // table, and a count of 2 cards in the third, where the seven of coins stays.
    struct Case {
        const GameState& state;
        Move move;
        const char* reason;
    } cases[] = {
        {twoCards, Move{0, 0b11}, "Escoba con el 7 de bastos."},
        {state, Move{1, 0b100}, "El siete de oros con la sota de espadas."},
        {state, Move{0, 0b11}, "2 cartas con el 7 de bastos."},
        {bare, Move{2, 0}, "Echa el as de espadas: no deja escoba."},  // 2 + 1: no card takes 3
        {bare, Move{0, 0}, "Echa el 7 de bastos."},  // 2 + 7: a 6 sweeps it
    };
    for (const Case& c : cases)
        EXPECT_EQ(hintReason(c.state, c.move), c.reason);
}

// In English, the same sentences in English words: the cards, the better move, the hint.
TEST(Advice, InEnglishTheSameSentencesInEnglish)
{
    useLanguage(Language::English);
    GameState state = position();
    GameState twoCards = state;
    setTable(twoCards, {card(Cups, 3), card(Cups, 5)});
    EXPECT_EQ(cardWords(card(Swords, 8)), "the jack of swords");
    EXPECT_EQ(cardWords(card(Cups, 5)), "the 5 of cups");
    EXPECT_EQ(cardWords(card(Coins, 7)), "the seven of coins");
    Move layAce{2, 0}, laySota{1, 0};
    EXPECT_EQ(joined(adviceLines(state, judged(laySota, layAce, LossReason::SweepHandedOn))),
              "That left a sweep for the next player. / Better: lay the ace of swords.");
    EXPECT_EQ(joined(adviceLines(twoCards, judged(layAce, Move{0, 0b11}, LossReason::SweepMissed))),
              "With the 7 of clubs you would have swept the table.");
    // The reason says a capture was missed, but the better move here has an empty mask, so the
    // sentence speaks of laying the card and not of taking any.
    EXPECT_EQ(joined(adviceLines(state, judged(layAce, laySota, LossReason::CaptureMissed))),
              "It was better to lay the jack of swords.");
    EXPECT_EQ(hintReason(state, Move{0, 0b11}), "2 cards with the 7 of clubs.");
    EXPECT_STREQ(gradeWords(Grade::SeriousMistake), "Blunder");
    // The chosen language outlasts this test, and the tests above expect Spanish. The checks
    // before this line are EXPECTs, which carry on after a failure, so a failed one does not skip
    // it.
    useLanguage(Language::Spanish);
}
