// The browser back end (the page, web/): its table, the end of a run, which the page's
// animation frames reach rather than main, and the page's key names in the game's terms.
#pragma once

#include "platform/platform.h"

const Platform& browserPlatform();
// What the run keeps at its end, called once the pass that ends it has run (drive never
// returns in the browser).
void browserWhenEnded(void (*ended)());
// A KeyboardEvent.key value (the keypad's prefixed "Numpad", as "NumpadEnter") as the
// game's key: a letter, one of the keys the game reads, or KeyOther.
int browserKey(const char* name);
