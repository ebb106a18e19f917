// The signed-in game's "saves" directory, for a game that keeps its own files (options,
// statistics, a saved match) as safely as the service keeps the achievements: opened
// relative to the game directory the service has held open since sign-in, never through
// a link, so that the game stores and reads there with storage/safewrite.h and
// storage/files.h.
#pragma once

#include "storage/files.h"

// Opens "saves" inside the signed-in game's directory into `saves` (closing what it
// held), making it first when it is missing. 1 when open; 0 before a sign-in, or when it
// cannot be made, or is a link or no directory (`saves.error` says why).
int expOpenSavesDirectory(Directory& saves);
