// The texts of the messages over the match screen.
#include "draw/messages.h"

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
