// The messages written over the match screen: which there are, and what each one says.
// Where each is written is in draw/layout.h.
#pragma once

#include "game/state.h"

enum class Message {
    DealerSweep,  // "Escoba de mano."
    LastDeal,     // "Ultimas cartas."
    NewHand,      // "Nueva mano. Barajando..."
    Winner,       // "Has ganado la partida." / who else won, named by seat
    Sweep,        // "Escoba."
    NoCapture,    // "No hay captura." (the hint found nothing)
};

// The text of a message; for Winner, the human's own win.
const char* messageText(Message kind);
// Who won, as the player sees the table: the human (or the human's pair), or the other
// side named by its seat (or as the rival pair).
const char* winnerText(const GameSettings& settings, int winningSide);
