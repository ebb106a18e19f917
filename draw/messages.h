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
    NoFifteen,    // "No suman quince." (a capture tried with cards that do not make it)
    GoOn,         // "Toca para seguir." (the screen waits for the player)
};

// The text of a message; for Winner, the human's own win.
const char* messageText(Message kind);
// Who won, as the player sees the table: the human (or the human's pair), or the other
// side named by its seat (or as the rival pair).
const char* winnerText(const GameSettings& settings, int winningSide);
// How the summary and the results name a side: by seat, or with four players by pair.
const char* sideName(const GameSettings& settings, int side);
// How a seat's panel is labelled: "Tú" for the human (who is told "Tu turno" on the
// human's move), "Compañero" for the partner, "Rival" for the others. Latin-1, as every
// text drawn in the game's font.
const char* seatLabel(const GameSettings& settings, int seat, bool yourTurn);
// The names of the paces, of the title's speed row.
const char* speedName(int speed);

// The words of the controls and screens, in Latin-1.
extern const char SpeedLabel[];       // "Velocidad"
extern const char HelpWord[];         // "Ayuda": the help's buttons
extern const char HintWord[];         // "Pista": the hint's control
extern const char LeaveQuestion[];    // "¿Abandonar la partida?"
extern const char NewMatchQuestion[]; // "¿Empezar otra?"
extern const char KeptMatchLost[];    // "La partida guardada se perderá"
extern const char GuestWarning[];     // "Otra copia de Morlavia usa este perfil: esta partida no se guardará"
extern const char YesWord[];          // "Sí"
extern const char NoWord[];           // "No"
extern const char ResultsHeading[];   // "Fin de la partida"
extern const char PlayAgainWord[];    // "Jugar otra vez"
extern const char BackToTitleWord[];  // "Volver al título"
extern const char ReviewWord[];       // "Revisión": the results' way to the review
extern const char SummaryLegend[];    // what "(n)", "=", "-" and "Mano" mean in the summary
extern const char HelpFoot[];         // how to leave the help
