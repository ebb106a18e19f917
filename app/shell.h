// The main loop's parts: start-up, one pass with its event dispatch, and the exit.
#pragma once

#include <SDL.h>

#include "app/session.h"

// Finds the pictures and font, brings up SDL's video (never its audio), the screen or
// window, the font, the achievements and the pictures. Returns -1 when all went well,
// otherwise the exit status the program must end with (after one line on stderr).
int startUp(Session& session);
// What the game never reads stays out of SDL's event queue from the start: the pointer's
// motions (the game samples the pointer itself), the pointer crossing the window's edge,
// button presses (a touch acts on its release) and key releases. A burst of them then
// cannot fill the queue between two passes and push out a close request or a key.
// The event filter the program installs at start-up: 1 keeps the event.
int keepEventsTheGameReads(const SDL_Event* event);
// Handles one input event according to the screen that is showing. A touch made while a
// held screen shows is dropped; keys and the close request act at once.
void dispatchEvent(Session& session, const SDL_Event& event);
// One pass of the main loop: sample the pointer, drain every event, play the match on
// (its held screens, then the rules), and draw the frame unless it is the one already
// showing. Waiting happens only between passes, never inside one.
void runPass(Session& session);
// The main loop runs at most this many passes a second; a pass that finishes early sleeps
// until the next one is due, or until a held screen's time is up if that comes first.
constexpr int PassesPerSecond = 60;
void waitForNextPass(Session& session);
// Leaves the game: hands over the achievements still waiting to be shown, frees the
// pictures and replaces the process with the console menu.
int shutDown(Session& session);
