// Touches that belong to no turn: those released while the screen is held.
#pragma once

// Takes every mouse-button event out of the event queue (after fetching what the system
// has), leaving keys, motion and the request to close the window where they are.
void discardHeldTouches();
