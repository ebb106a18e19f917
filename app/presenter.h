// The program's presentation of a match: every event of the rules decides what the screen
// shows and for how long, and the held screens wait in a queue that the main loop plays
// out while it goes on reading input and moving the achievement banner.
#pragma once

#include <cstdint>

#include "app/session.h"

// The sink of the session's rules: each event is recorded in the match record,
// presented, and passed to the session's watcher.
EventSink sessionSink(Session& session);
// What the event asks to show. A computer player's steal, capture or laid card shows with
// its cards marked, the dealer's sweep over the dealt table; these show before the
// achievements they earned are handed over. The human's sweep, the last deal, the hand's
// summary and the winner show the game as it then stands, after those achievements.
void presentEvent(Session& session, const GameState& state, const GameEvent& event);
// The game as it stands before the rules act on it: what the first event they report
// changed it from (every later event's is the state of the one before).
void presentFrom(Session& session);
// Adds a held screen of the program's own, after whatever waits.
void queueScene(Session& session, const Scene& scene, Hold hold);
// The same for a screen that waits for the player's touch or key.
void queueWaitingScene(Session& session, const Scene& scene);
// Plays out what is due by now: a held screen whose time is up gives way to the next,
// which is drawn and shown; achievements go to the service in their turn. A screen that
// waits for the player stays once its time is up, its foot saying so, until
// goOnFromWaiting. Nothing moves while paused. True while a held screen is still showing.
bool playPresentations(Session& session, uint32_t now);
// The player goes on from the screen that waits: the next one shows at the next pass.
// False, and nothing done, when no screen waits for the player (yet).
bool goOnFromWaiting(Session& session);
// A message over the table as it was (a capture that does not make fifteen, a hint that
// found none) gives way at once: dropped from the front of what shows, so that the touch
// that ends it acts on that table. True when one was dropped.
bool dismissTableMessage(Session& session);
// A key or touch while cards move: the motion is over at once (its end state shows at
// the next pass). False, and nothing done, when no motion shows.
bool finishMotion(Session& session);
// A motion's length in wall time (steps of other than 10 ms scale it as they scale the
// holds; app/session.h has how far the one showing has gone).
uint32_t motionMilliseconds(const Session& session, int motionMs);
// The match stands still while the help or a question shows over it: the held screen's
// time stops, and goes on when resumed with what it had left.
void pausePresentations(Session& session, uint32_t now);
void resumePresentations(Session& session, uint32_t now);
// Drops every held screen, handing the achievements that wait to the service at once,
// so that nothing earned is lost when a match is left or the program closes.
void clearPresentations(Session& session);
// Hands the achievements that wait their turn to the service at once (their banners show
// now), and leaves every held screen as it is: what a page being left keeps.
void unlockWaitingAchievements(Session& session);
