// The texts of the messages over the match screen, the seats' labels and the words of
// the shell's controls. Every text is Latin-1, as the game's font draws it: a letter
// beyond ASCII is written as its byte ("\xed" is "í"), split from a following letter
// that could be read as part of it.
#include "draw/messages.h"

const char SpeedLabel[] = "Velocidad";
const char HelpWord[] = "Ayuda";
const char HintWord[] = "Pista";
const char LeaveQuestion[] = "\xbf" "Abandonar la partida?";
const char NewMatchQuestion[] = "\xbf" "Empezar otra?";
const char KeptMatchLost[] = "La partida guardada se perder\xe1";
const char GuestWarning[] = "Otra copia de Morlavia usa este perfil: esta partida no se guardar\xe1";
const char YesWord[] = "S\xed";
const char NoWord[] = "No";
const char ResultsHeading[] = "Fin de la partida";
const char PlayAgainWord[] = "Jugar otra vez";
const char BackToTitleWord[] = "Volver al t\xedtulo";
const char ReviewWord[] = "Revisi\xf3n";
const char SummaryLegend[] = "(n) cu\xe1ntas  = empate  - perdido  Mano: puntos de la mano";
const char HelpFoot[] = "Esc o toca fuera de las flechas: volver";

const char* messageText(Message kind)
{
    switch (kind) {
    case Message::DealerSweep:
        return "Escoba de mano.";
    case Message::LastDeal:
        return "Ultimas cartas.";
    case Message::NewHand:
        return "Nueva mano. Barajando...";
    case Message::Winner:
        return "Has ganado la partida.";
    case Message::Sweep:
        return "Escoba.";
    case Message::NoCapture:
        return "No hay captura.";
    case Message::NoFifteen:
        return "No suman quince.";
    case Message::GoOn:
        return "Toca para seguir.";
    }
    return "";
}

const char* winnerText(const GameSettings& settings, int winningSide)
{
    if (winningSide == sideOf(settings, 0))
        return messageText(Message::Winner);
    if (playsInPairs(settings))
        return "Ha ganado la pareja rival.";
    if (settings.playerCount == 3 && winningSide == 1)
        return "Ha ganado el jugador de la derecha.";
    return "Ha ganado el jugador de arriba.";
}

const char* sideName(const GameSettings& settings, int side)
{
    bool ours = side == sideOf(settings, 0);
    if (playsInPairs(settings))
        return ours ? "Tu pareja" : "Rivales";
    if (ours)
        return "T\xfa";
    return settings.playerCount == 3 && side == 1 ? "Derecha" : "Arriba";
}

const char* seatLabel(const GameSettings& settings, int seat, bool yourTurn)
{
    if (seat == 0)
        return yourTurn ? "Tu turno" : "T\xfa";
    if (seat == partnerOf(settings, 0))
        return "Compa\xf1" "ero";
    return "Rival";
}

const char* speedName(int speed)
{
    static const char* const names[] = {"Lenta", "Normal", "R\xe1pida"};
    return speed >= 0 && speed < 3 ? names[speed] : names[1];
}
