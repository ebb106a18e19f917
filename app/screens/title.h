// The title and options screen's touches and keys: the options, exit and play.
#pragma once

#include "platform/platform.h"

#include "app/session.h"

// Acts on a touch released at (pointerX, pointerY) while the title screen shows. "Jugar"
// with a match kept to be continued asks first whether to give it up (the question
// GiveUpKeptMatchQuestion, app/screens/confirm.h): "Sí" starts the new match, anything else keeps it.
void handleTitleTouch(Session& session);
// A key pressed while the title screen shows: Up and Down choose an option row (the
// players, the points, the rules, the pace, the level, the language), Left, Right and
// Space change it, Return plays (asking first when a match is kept). Other keys do nothing.
void handleTitleKey(Session& session, int key);
