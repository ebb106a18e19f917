// From the rules' events to cards that move: the still picture a motion plays over (the
// game as the event left it, the cards still on their way not yet where they land, the
// taker's pile as it was) and the motion itself, timed at the player's pace. The
// presenter shows these instead of the held screens of moves while motion is on.
#pragma once

#include "draw/motion.h"
#include "draw/scene.h"
#include "game/events.h"
#include "game/state.h"

struct MotionShow {
    Scene still;  // drawn once, kept under the moving cards
    Animation motion;
};

// The motion of an event, from the game before it (before) and after it (after): a new
// hand's deal and every later deal, a move, a steal, the dealer's sweep, the last cards.
// dealer: the hand's dealer (its deck is where dealt cards come from); pauseMs: how long
// a move's cards rest marked on the table (app/holds.h gives it). False, and show left
// alone, for an event that moves nothing.
bool motionOfEvent(const GameState& before, const GameState& after, const GameEvent& event, int dealer, int speed,
                   int pauseMs, MotionShow& show);
