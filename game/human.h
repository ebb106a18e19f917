// The human's move: table cards are selected one by one, then a hand card is played
// against the selection.
#pragma once

#include "game/events.h"
#include "game/state.h"

// Selects or deselects the table card in slot, when there is one.
void toggleTableCard(GameState& state, int slot);
// Plays the human's hand card in handSlot against the table selection: laid when nothing
// is selected, a capture when the selection and the card make fifteen, and otherwise
// withdrawn, keeping the selection for another try. A card laid or a capture is played
// by applyMove and reported through sink.
void playHandCard(GameState& state, const EventSink& sink, int handSlot);
// The sum of the selected table cards' values (0 when none is selected).
int selectionSum(const GameState& state);
// The move the hint suggests to the human: the capture the computer player's search
// would make with the human's hand (its hand card and table cards). handSlot -1 when
// there is nothing to suggest: the hand can capture nothing.
Move hintMove(const GameState& state);
// Selects on the table exactly the table cards of taken, dropping any other selection.
void selectTableCards(GameState& state, SlotMask taken);
