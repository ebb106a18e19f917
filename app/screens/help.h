// The help screen in the shell: opened from the title (its Ayuda button, F1) or from a
// match (F1, the Ayuda control in the human's panel), which stands still meanwhile;
// turned page by page, and left for the screen it was opened from.
#pragma once

#include "platform/platform.h"

#include <cstdint>

#include "app/session.h"

// Shows the help at the page last read (the first, the first time). A match in progress
// stands still under it: its held screen's time stops.
void openHelp(Session& session, uint32_t now);
// Back to the screen the help was opened from; a match goes on where it stood.
void closeHelp(Session& session, uint32_t now);
// A touch on the help: "<" and ">" turn the pages; a touch anywhere else closes it.
void handleHelpTouch(Session& session, uint32_t now);
// A key on the help: Left and Right (Up, Down, Page Up, Page Down, Space) turn the pages;
// Escape, F1, Return and Backspace close it. Other keys do nothing.
void handleHelpKey(Session& session, int key, uint32_t now);
