// Input that belongs to no turn: what arrives while the screen is held.
#pragma once

// Takes the touches (mouse-button events) and the pointer's motions out of the event
// queue, after fetching what the system has; keys and the request to close the window
// stay where they are, in order.
void discardHeldInput();
