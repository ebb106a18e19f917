// The main loop's parts: start-up, one pass with its event dispatch, and the exit.
#pragma once

#include <cstdint>

#include "app/session.h"
#include "app/settings.h"
#include "platform/platform.h"

// Finds the pictures and font, opens the platform's screen or window (never any audio),
// the font, the achievements and the pictures, with the settings given. Returns -1 when
// all went well, otherwise the exit status the program must end with (after one line on
// stderr).
int startUp(Session& session, const Settings& settings, const Platform& platform);
// Handles one input event according to the screen that is showing. A touch made while a
// held screen shows is dropped; keys and the close request act at once.
void dispatchEvent(Session& session, const InputEvent& event);
// One pass of the main loop at the time now (the platform's clock, taken once): sample
// the pointer, drain every event, play the match on (its held screens, then the rules),
// and draw the frame unless it is the one already showing. A pass never waits; its answer
// says whether the run goes on and when the held screen's time is up.
PassAnswer runPass(Session& session, uint32_t now);
// The same at the platform's time now (tests and tools).
PassAnswer runPass(Session& session);
// Runs the whole game on the platform the settings name, as the program does, and
// returns its exit status.
int runGame(const Settings& settings);
// Leaves the game: hands over the achievements still waiting to be shown, frees the
// pictures and leaves through the platform (on the handheld, the console's menu).
int shutDown(Session& session);
