// The messages written over the match screen: which there are, and what each one says in
// the language shown. Where each is written is in draw/layout.h.
#pragma once

#include "draw/texts.h"
#include "game/state.h"

enum class Message {
    DealerSweep,  // "Escoba de mano."
    LastDeal,  // "Ultimas cartas."
    NewHand,  // "Nueva mano. Barajando..."
    Winner,  // "Has ganado la partida." / who else won, named by seat
    Sweep,  // "Escoba."
    NoCapture,  // "No hay captura." (the hint found nothing)
    NoFifteen,  // "No suman quince." (a capture tried with cards that do not make it)
    GoOn,  // "Toca para seguir." (the screen waits for the player)
};

// The text of a message; for Winner, the human's own win.
const char* messageText(Message kind);
// Who won, as the player sees the table: the human (or the human's pair), or the other
// side named as its seat is everywhere else (the one rival, the rival pair, the player on
// the right or at the top).
const char* winnerText(const GameSettings& settings, int winningSide);
// How the summary and the results name a side: with four players by pair, with three by
// seat, with two "Rival" as the rival's panel says.
const char* sideName(const GameSettings& settings, int side);
// How a seat's panel is labelled: "Tú" for the human (who is told "Tu turno" on the
// human's move), "Compañero" for the partner, "Rival" for the others.
const char* seatLabel(const GameSettings& settings, int seat, bool yourTurn);
// The names of the paces, of the title's speed row.
const char* speedName(int speed);
