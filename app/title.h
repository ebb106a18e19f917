// The title and options screen's touches and keys: the options, exit and play.
#pragma once

#include "platform/platform.h"

#include "app/session.h"

// Acts on a touch released at (pointerX, pointerY) while the title screen shows. "Jugar"
// with a match kept to be continued asks first whether to give it up (ShellState's
// leaveAsked, on the title): "Sí" starts the new match, any other touch keeps the match.
void handleTitleTouch(Session& session);
// A key while that question shows: Return (the key that asked) or S gives the kept match
// up for a new one, any other key keeps it. False when no question shows.
bool answerTitleQuestion(Session& session, int key);
// A key pressed while the title screen shows: Up and Down choose an option row (the
// players, the points, the rules, the pace), Left, Right and Space change it, Return
// plays (asking first when a match is kept). Other keys do nothing.
void handleTitleKey(Session& session, int key);
