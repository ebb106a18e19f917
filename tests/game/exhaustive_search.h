// The capture and steal searches as the game first made them, trying every subset of the
// table in mask order: the reference the fast searches are compared with.
#pragma once

#include "game/captures.h"

Capture exhaustiveBestCapture(const GameState& state, int player);
SlotMask exhaustiveSteal(const GameState& state);
