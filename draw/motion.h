// Cards that move: a motion's path and timing as plain values, worked out from the game
// before and after an event of the rules. Each card flies in a straight line from where
// it was to where it goes, easing in and out; a kind of motion lasts its own time (a
// move, a flip, a whole deal) times the one speed factor of the pace. The game has moved
// first: the picture follows it, each card from its old place. Nothing here draws.
#pragma once

#include "draw/layout.h"
#include "game/events.h"
#include "game/state.h"

// How long each kind lasts at the normal pace, in milliseconds: a card's flight, a card
// turning over, a whole deal (its cards leave the deck one after another), the table's
// flash at a sweep.
constexpr int MoveMs = 230;
constexpr int FlipMs = 180;
constexpr int DealMs = 1500;
constexpr int SweepFlashMs = 200;
// The pace's factor on every duration, as on the held screens: half as long again (slow),
// as is (normal), half as long (fast). speed is a Speed of app/holds.h (0 to 2).
int scaledMs(int ms, int speed);

// One card's flight. Before startMs it lies at from; after startMs + durationMs at to.
struct CardMotion {
    Card card;
    Point from, to;  // the card's top-left corner
    int startMs = 0;  // from the animation's start
    int durationMs = 0;
    bool faceDown = false;  // it shows its back when it leaves
    bool turnsUp = false;  // and its face from halfway (a computer player's played card)
    bool hiddenBefore = false;  // not drawn before it leaves (a dealt card: the deck shows it)
    bool hiddenAfter = false;  // not drawn once arrived (a taken card: the pile shows it)
    int hiddenFromMs = -1;  // not drawn from then on (a played card going on, by another motion)
    bool markedBefore = false;  // shaded as selected until it leaves (a card being taken)
    bool markedAfter = false;  // and once arrived (a laid card, while the move is shown)
};

// Every card of one event that moves, drawn in this order (later ones over earlier
// ones), and the table's flash of a sweep.
constexpr int MaxCardMotions = 24;  // a deal of four players is 16 cards, the most taken 22
struct Animation {
    CardMotion cards[MaxCardMotions];
    int count = 0;
    int lengthMs = 0;  // when the last card has arrived and the flash is over
    int flashStartMs = -1;  // the sweep's flash of the table, or -1
    int flashMs = 0;
};

// Where the card is at t milliseconds into its animation (eased; exact at both ends).
Point motionPosition(const CardMotion& motion, int t);
// Whether it shows its face at t, whether it is drawn at all, and whether shaded.
bool motionShowsFace(const CardMotion& motion, int t);
bool motionDrawn(const CardMotion& motion, int t);
bool motionMarked(const CardMotion& motion, int t);
// Whether it has left its place, and whether it has arrived.
inline bool motionStarted(const CardMotion& motion, int t)
{
    return t >= motion.startMs;
}
inline bool motionArrived(const CardMotion& motion, int t)
{
    return t >= motion.startMs + motion.durationMs;
}
// Whether the table flashes at t.
bool flashing(const Animation& animation, int t);

// Where a seated player's cards, its taken pile and the dealer's deck lie: the top-left
// corner a whole card has when it stands over the pile (kept on the screen).
Point handCardPlace(const GameSettings& settings, int seat, int slot);
Point takenPilePlace(const GameSettings& settings, int seat);
Point deckPlace(const GameSettings& settings, int dealer);

// The deal that `dealt` has just had: every card dealt since dealtFrom (the deck's
// position before the deal), in dealing order, from the dealer's deck to its hand slot
// or table slot; the other seats' cards as backs, the human's and the table's faces.
Animation dealAnimation(const GameState& dealt, int dealtFrom, int dealer, int speed);
// The motion of a move, a steal, the dealer's sweep or the last cards, from the game as
// it stood before the event (before) to the event's end: a played card flies from its
// hand slot to the table (a computer player's turning face up on the way); a capture's
// played card joins the first card it takes, then all the taken cards slide together to
// the taker's pile; a steal's, the dealer's sweep's and the last cards' slide there. The
// taken cards stay marked on the table for pauseMs before they go (a laid card stays
// marked where it landed for pauseMs), so that the move can be followed. A sweep ends
// with the table's flash. No motion (count 0) for any other event.
Animation eventAnimation(const GameState& before, const GameEvent& event, int speed, int pauseMs = 0);
