// The texts of the messages over the match screen, the seats' labels and the sides'
// names, in the language shown (draw/texts.h).
#include "draw/messages.h"

const char* messageText(Message kind)
{
    switch (kind) {
    case Message::DealerSweep:
        return text(Text::DealerSweep);
    case Message::LastDeal:
        return text(Text::LastDeal);
    case Message::NewHand:
        return text(Text::NewHand);
    case Message::Winner:
        return text(Text::YouWon);
    case Message::Sweep:
        return text(Text::Sweep);
    case Message::NoCapture:
        return text(Text::NoCapture);
    case Message::NoFifteen:
        return text(Text::NoFifteen);
    case Message::GoOn:
        return text(Text::GoOn);
    }
    return "";
}

const char* winnerText(const GameSettings& settings, int winningSide)
{
    if (winningSide == sideOf(settings, 0))
        return messageText(Message::Winner);
    if (playsInPairs(settings))
        return text(Text::RivalPairWon);
    if (settings.playerCount == 2)
        return text(Text::RivalWon);
    return text(winningSide == 1 ? Text::RightPlayerWon : Text::TopPlayerWon);
}

const char* sideName(const GameSettings& settings, int side)
{
    bool ours = side == sideOf(settings, 0);
    if (playsInPairs(settings))
        return text(ours ? Text::SideYourPair : Text::SideRivals);
    if (ours)
        return text(Text::SideYou);
    if (settings.playerCount == 2)
        return text(Text::SideRival);
    return text(side == 1 ? Text::SideRight : Text::SideTop);
}

const char* seatLabel(const GameSettings& settings, int seat, bool yourTurn)
{
    if (seat == 0)
        return text(yourTurn ? Text::SeatYourTurn : Text::SeatYou);
    if (seat == partnerOf(settings, 0))
        return text(Text::SeatPartner);
    return text(Text::SeatRival);
}

const char* speedName(int speed)
{
    static const Text names[] = {Text::SpeedSlow, Text::SpeedNormal, Text::SpeedFast};
    return text(speed >= 0 && speed < 3 ? names[speed] : names[1]);
}
