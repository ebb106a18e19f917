// Cards that move: a motion's path and timing worked out without drawing (where a card is
// at a given time, how long each kind lasts at each pace, what a move, a capture, a sweep
// and a deal move and where to); then the frames drawn over the kept still picture, which
// must give the pixels of the whole screen drawn afresh, showing only the rows that changed.
#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>

#include "draw/canvas.h"
#include "draw/frame.h"
#include "draw/images.h"
#include "draw/motion.h"
#include "draw/moving.h"
#include "draw/text.h"
#include "game/deal.h"
#include "game/moves.h"
#include "tests/support/rules_support.h"
#include "tests/support/test_screen.h"

namespace {

bool operator==(const Point& a, const Point& b)
{
    return a.x == b.x && a.y == b.y;
}

CardMotion flightOf(Point from, Point to, int start, int duration)
{
    CardMotion motion;
    motion.card = card(Coins, 3);
    motion.from = from;
    motion.to = to;
    motion.startMs = start;
    motion.durationMs = duration;
    return motion;
}

// The one event of kind the rules reported while playing move, and the game before it.
struct Played {
    GameState before;
    GameEvent event;
};
Played play(GameState& game, const Move& move, EventKind kind = EventKind::MovePlayed)
{
    Played played{game, {}};
    Recorder seen;
    applyMove(game, seen.sink(), move);
    const GameEvent* event = seen.first(kind);
    EXPECT_NE(event, nullptr);
    if (event)
        played.event = *event;
    return played;
}

}  // namespace

TEST(MotionPath, ACardLeavesOnTimeEasesAlongAndArrivesExactly)
{
    CardMotion m = flightOf({100, 40}, {200, 140}, 50, 200);
    struct Case {
        int t;
        Point at;
    } cases[] = {
        {0, {100, 40}}, {50, {100, 40}}, {150, {150, 90}}, {250, {200, 140}}, {900, {200, 140}},
    };
    for (const Case& c : cases)
        EXPECT_TRUE(motionPosition(m, c.t) == c.at) << "t " << c.t;
    // Eased: slower near the ends than in the middle, always on the straight line.
    Point early = motionPosition(m, 70), middle = motionPosition(m, 160);
    EXPECT_LT(early.x - 100, 10) << "a tenth of the time, less than a tenth of the way";
    EXPECT_GT(middle.x - 150, 0);
    for (int t = 50; t <= 250; t += 7) {
        Point at = motionPosition(m, t);
        EXPECT_EQ(at.x - 100, at.y - 40) << "on the diagonal at " << t;
        EXPECT_TRUE(at.x >= 100 && at.x <= 200);
    }
    EXPECT_FALSE(motionArrived(m, 249));
    EXPECT_TRUE(motionArrived(m, 250));
    EXPECT_TRUE(motionPosition(flightOf({1, 2}, {3, 4}, 0, 0), 0) == (Point{3, 4})) << "no time: there at once";
}

TEST(MotionPath, ACardTurnedFaceDownTurnsUpHalfwayOnlyWhenItIsToBeSeen)
{
    CardMotion m = flightOf({0, 0}, {10, 10}, 100, 200);
    EXPECT_TRUE(motionShowsFace(m, 0));
    m.faceDown = true;
    EXPECT_FALSE(motionShowsFace(m, 199));
    EXPECT_FALSE(motionShowsFace(m, 300));
    m.turnsUp = true;
    EXPECT_FALSE(motionShowsFace(m, 199));
    EXPECT_TRUE(motionShowsFace(m, 200));
    m.hiddenBefore = m.hiddenAfter = true;
    EXPECT_FALSE(motionDrawn(m, 99));
    EXPECT_TRUE(motionDrawn(m, 100));
    EXPECT_TRUE(motionDrawn(m, 299));
    EXPECT_FALSE(motionDrawn(m, 300));
}

TEST(MotionPace, EveryKindScalesByTheOneSpeedFactor)
{
    struct Case {
        int ms, slow, normal, fast;
    } cases[] = {
        {MoveMs, 345, 230, 115}, {FlipMs, 270, 180, 90}, {DealMs, 2250, 1500, 750}, {SweepFlashMs, 300, 200, 100}};
    for (const Case& c : cases) {
        EXPECT_EQ(scaledMs(c.ms, 0), c.slow);
        EXPECT_EQ(scaledMs(c.ms, 1), c.normal);
        EXPECT_EQ(scaledMs(c.ms, 2), c.fast);
    }
}

class MotionEvents : public ::testing::Test {
protected:
    GameState game = startingGameState();
    void SetUp() override
    {
        game.settings.playerCount = 3;
        game.currentPlayer = 1;
        game.deck.nextCard = 20;
    }
};

// A computer player's capture: its card turns face up on its way to the first card it
// takes, then it and the taken cards slide together to its pile, where they vanish.
TEST_F(MotionEvents, ACaptureJoinsTheTakenCardsThenAllSlideToTheTakersPile)
{
    setTable(game, {card(Cups, 4), card(Swords, 9), card(Clubs, 5)});
    setHand(game, 1, {card(Coins, 1), card(Cups, 6)});
    Played p = play(game, Move{1, 0b101});  // 6 + 4 + 5
    for (int speed : {0, 1, 2}) {
        Animation a = eventAnimation(p.before, p.event, speed);
        int move = scaledMs(MoveMs, speed);
        ASSERT_EQ(a.count, 4) << "two taken, and the played card's two legs";
        EXPECT_EQ(a.lengthMs, 2 * move);
        EXPECT_EQ(a.flashStartMs, -1) << "no sweep";
        Point pile = takenPilePlace(game.settings, 1);
        const CardMotion& first = a.cards[2];
        EXPECT_TRUE(first.from == handCardPlace(game.settings, 1, 1));
        EXPECT_TRUE(first.to == (Point{tableCardPosition(0).x + 4, tableCardPosition(0).y + 4}));
        EXPECT_TRUE(sameCard(first.card, card(Cups, 6)));
        EXPECT_FALSE(motionShowsFace(first, 0));
        EXPECT_TRUE(motionShowsFace(first, move / 2 + 1)) << "face up on the way";
        const CardMotion& second = a.cards[3];
        EXPECT_TRUE(second.from == first.to && second.to == pile);
        EXPECT_EQ(second.startMs, move);
        for (int i : {0, 1}) {
            EXPECT_EQ(a.cards[i].startMs, move) << "the taken cards wait for the played one";
            EXPECT_TRUE(a.cards[i].to == pile);
            EXPECT_TRUE(motionDrawn(a.cards[i], 0)) << "on the table until they go";
            EXPECT_FALSE(motionDrawn(a.cards[i], 2 * move)) << "in the pile once there";
        }
        EXPECT_TRUE(a.cards[0].from == tableCardPosition(0));
        EXPECT_TRUE(a.cards[1].from == tableCardPosition(2));
    }
}

// With a pause, the played card rests on the cards it takes, which stay marked on the
// table; then all go together. A laid card rests marked where it landed.
TEST_F(MotionEvents, APauseKeepsTheMoveOnTheTableMarked)
{
    setTable(game, {card(Cups, 4), card(Swords, 9), card(Clubs, 5)});
    setHand(game, 1, {card(Coins, 1), card(Cups, 6)});
    GameState start = game;
    Played p = play(game, Move{1, 0b101});
    const int pause = 1000;
    Animation a = eventAnimation(p.before, p.event, 1, pause);
    EXPECT_EQ(a.lengthMs, 2 * MoveMs + pause);
    const CardMotion &taken = a.cards[0], &landing = a.cards[2], &going = a.cards[3];
    for (int t : {0, MoveMs, MoveMs + pause - 1}) {
        EXPECT_TRUE(motionMarked(taken, t) && motionDrawn(taken, t)) << t;
        EXPECT_TRUE(motionPosition(taken, t) == tableCardPosition(0)) << t;
    }
    for (int t : {MoveMs, MoveMs + pause / 2, MoveMs + pause - 1}) {
        EXPECT_TRUE(motionDrawn(landing, t) && !motionDrawn(going, t)) << "resting on the cards it takes at " << t;
        EXPECT_TRUE(motionShowsFace(landing, t));
    }
    EXPECT_TRUE(!motionDrawn(landing, MoveMs + pause) && motionDrawn(going, MoveMs + pause)) << "then it goes on";
    EXPECT_FALSE(motionMarked(taken, MoveMs + pause)) << "unmarked once moving";

    game = start;
    Played laid = play(game, Move{0, 0});
    a = eventAnimation(laid.before, laid.event, 1, pause);
    EXPECT_EQ(a.lengthMs, MoveMs + pause);
    EXPECT_FALSE(motionMarked(a.cards[0], MoveMs - 1)) << "not while it flies";
    EXPECT_TRUE(motionMarked(a.cards[0], MoveMs)) << "marked where it landed";
}

TEST_F(MotionEvents, ALaidCardFliesToItsSlotAndASweepEndsWithAFlash)
{
    setTable(game, {card(Cups, 4), card(Swords, 9)});
    setHand(game, 1, {card(Coins, 1)});
    Played laid = play(game, Move{0, 0});
    Animation a = eventAnimation(laid.before, laid.event, 1);
    ASSERT_EQ(a.count, 1);
    EXPECT_TRUE(a.cards[0].to == tableCardPosition(laid.event.laidSlot));
    EXPECT_TRUE(motionDrawn(a.cards[0], a.lengthMs)) << "it stays where it was laid";
    EXPECT_EQ(a.lengthMs, MoveMs);

    game.currentPlayer = 2;
    setTable(game, {card(Cups, 4), card(Swords, 5)});
    setHand(game, 2, {card(Coins, 6)});
    Played sweep = play(game, Move{0, 0b11});
    ASSERT_TRUE(sweep.event.sweep);
    a = eventAnimation(sweep.before, sweep.event, 1);
    EXPECT_EQ(a.flashStartMs, 2 * MoveMs) << "once the cards are in the pile";
    EXPECT_EQ(a.lengthMs, 2 * MoveMs + SweepFlashMs);
    EXPECT_FALSE(flashing(a, a.flashStartMs - 1));
    EXPECT_TRUE(flashing(a, a.flashStartMs));
    EXPECT_FALSE(flashing(a, a.lengthMs));
}

// The deal: every card dealt, in dealing order, from the dealer's deck to where the game
// now holds it; the other seats' as backs, the human's and the table's turning up; the
// last lands as the deal's time is up.
TEST_F(MotionEvents, TheDealSendsEveryCardFromTheDealersDeckInDealingOrder)
{
    for (int players : {2, 3, 4}) {
        SCOPED_TRACE(players);
        game.settings.playerCount = players;
        game.currentPlayer = 0;
        std::srand(3);
        SeededRandom seeded{5};
        newHand(game, shuffledDeck(seeded.source()));
        int dealer = players - 1;
        Animation a = dealAnimation(game, 0, dealer, 1);
        ASSERT_EQ(a.count, 3 * players + 4);
        EXPECT_EQ(a.lengthMs, DealMs);
        for (int i = 0; i < a.count; ++i) {
            const CardMotion& m = a.cards[i];
            EXPECT_TRUE(sameCard(m.card, game.deck.cards[i]));
            EXPECT_TRUE(m.from == deckPlace(game.settings, dealer));
            EXPECT_FALSE(motionDrawn(m, m.startMs - 1)) << "in the deck until it leaves";
            if (i > 0) {
                EXPECT_GT(m.startMs, a.cards[i - 1].startMs);
            }
            bool human = false, table = false;
            for (int slot = 0; slot < HandSlots; ++slot)
                if (sameCard(game.hands[0].slots[slot], m.card)) {
                    human = true;
                    EXPECT_TRUE(m.to == handCardPlace(game.settings, 0, slot));
                }
            for (int slot = 0; slot < 4; ++slot)
                if (sameCard(game.table.slots[slot], m.card)) {
                    table = true;
                    EXPECT_TRUE(m.to == tableCardPosition(slot));
                }
            EXPECT_EQ(motionShowsFace(m, a.lengthMs), human || table) << "card " << i;
        }
        // A refill deals no table cards: only what left the deck since.
        int before = game.deck.nextCard;
        for (int seat = 0; seat < players; ++seat)
            setHand(game, seat, {});
        refillHands(game, NoEvents);
        EXPECT_EQ(dealAnimation(game, before, dealer, 2).count, 3 * players);
        EXPECT_EQ(dealAnimation(game, before, dealer, 2).lengthMs, DealMs / 2);
    }
}

namespace {

// The frames of an animation over the still picture, against the whole screen drawn
// afresh from the game as the motion shows it.
class MovingFrames : public ScreenTest {
protected:
    std::vector<Uint8> screenBytes()
    {
        SDL_Surface* s = canvas.screen;
        const Uint8* p = static_cast<const Uint8*>(s->pixels);
        return std::vector<Uint8>(p, p + size_t(s->pitch) * s->h);
    }
    MovingPicture picture;
    void TearDown() override
    {
        forgetStillPicture(picture);
    }
};

}  // namespace

// A laid card, frame by frame: each frame is the still picture with the card where the
// motion has it, and shows only rows the card was in or is in now; the last frame is
// the match screen of the game after the move, pixel for pixel.
TEST_F(MovingFrames, EachFrameIsTheStillPictureWithTheCardWhereItIsNow)
{
    game.settings.playerCount = 2;
    game.currentPlayer = 1;
    game.deck.nextCard = 20;
    setTable({card(Cups, 4), card(Swords, 9)});
    setHand(1, {card(Coins, 1), card(Clubs, 2)});
    Played laid = play(game, Move{0, 0});
    Animation a = eventAnimation(laid.before, laid.event, 1);
    MatchLook look;
    drawMatchScreen(game, look);
    std::vector<Uint8> end = screenBytes();
    GameState still = game;  // the game after the move, the card not yet where it lands
    emptySlot(still.table.slots[laid.event.laidSlot]);
    drawMatchScreen(still, look);
    ASSERT_TRUE(keepStillPicture(picture));
    Point last = a.cards[0].from;
    for (int t = 0; t <= a.lengthMs; t += 23) {
        ChangedRows rows = drawMovingFrame(picture, a, t);
        Point at = motionPosition(a.cards[0], t);
        std::vector<Uint8> drawn = screenBytes();
        drawMatchScreen(still, look);
        blitPicture(motionShowsFace(a.cards[0], t) ? images.cardFaces[cardIndex(a.cards[0].card)] : images.cardBack,
                    at.x, at.y);
        EXPECT_TRUE(drawn == screenBytes()) << "t " << t;
        int top = std::min(at.y, last.y), bottom = std::max(at.y, last.y) + CardHeight;
        EXPECT_TRUE(rows.top >= top && rows.bottom <= bottom) << "t " << t;
        if (!(at == last)) {
            EXPECT_LT(rows.top, rows.bottom) << "t " << t;
        }
        // Put the frame back as drawn for the next one.
        SDL_Surface* s = canvas.screen;
        std::memcpy(s->pixels, drawn.data(), drawn.size());
        last = at;
    }
    drawMovingFrame(picture, a, a.lengthMs);
    EXPECT_TRUE(screenBytes() == end) << "the end state is the game's own frame";
    ChangedRows none = drawMovingFrame(picture, a, a.lengthMs + 100);
    EXPECT_GE(none.top, none.bottom) << "nothing changes once it is over";
}
