// How long each held screen of a match stays: the one table of hold lengths, counted in
// steps, and the one place where steps become wall time, at the pace the player chose;
// and the presentation's other choice, the coach.
#pragma once

#include <cstdint>

#include "game/state.h"

enum class Hold {
    ComputerMove,  // a computer player's steal, capture or laid card, its cards marked
    OwnMove,  // the human's own capture or laid card, before the next player's move
    DealerSweep,  // "Escoba de mano." over the dealt table
    LastDeal,  // "Ultimas cartas."
    Sweep,  // "Escoba." over the table the human swept
    NoCapture,  // "No hay captura.", the hint having found nothing
    NoFifteen,  // "No suman quince.", a capture tried with cards that do not make it
    Hint,  // why the hint's move is the one to play, over its marked cards
    Waiting,  // a screen that waits for the player (a hand's summary, the winner):
    //   the least time it stands before a touch or a key is taken for it
};

// The pace of the held screens, chosen on the title screen ("Velocidad"): every hold of
// the moves and messages lasts half as long again (Slow), as always (Normal) or half
// as long (Fast). A plain value of the presentation settings, 0 to 2.
enum Speed : int { SlowSpeed = 0, NormalSpeed = 1, FastSpeed = 2 };
constexpr int SpeedCount = 3;

// What the player chose for the presentation of a match; kept for the whole run.
// "Consejos", the coach: off, on, or never set by the player (then on at Fácil only).
enum Coach : int { CoachOff = 0, CoachOn = 1, CoachByLevel = 2 };

struct PresentationSettings {
    int speed = NormalSpeed;  // Speed
    int coach = CoachByLevel;  // Coach
    bool motion = true;  // cards move ("Animaciones: S\xed"), or jump as they always did
};

// "Consejos" as the title shows it and as a match at level follows it: on or off (never
// set: on at Fácil only).
inline bool coachShownOn(const PresentationSettings& presentation, int level)
{
    if (presentation.coach == CoachOff || presentation.coach == CoachOn)
        return presentation.coach == CoachOn;
    return level == EasyLevel;
}

// The hold's length in steps (a step is 10 ms in play), at the normal pace.
inline int holdSteps(Hold hold)
{
    switch (hold) {
    case Hold::ComputerMove:
    case Hold::Hint:
        return 150;
    case Hold::OwnMove:
    case Hold::Waiting:
        return 50;
    case Hold::DealerSweep:
    case Hold::LastDeal:
    case Hold::Sweep:
    case Hold::NoCapture:
    case Hold::NoFifteen:
        return 100;
    }
    return 100;
}

// The hold's steps at a pace: 3/2, 1 or 1/2 of them. A waiting screen's least time is
// the same at every pace (it only keeps a touch made just before it from being taken).
inline int holdStepsAt(Hold hold, int speed)
{
    int steps = holdSteps(hold);
    if (hold == Hold::Waiting)
        return steps;
    if (speed == SlowSpeed)
        return steps * 3 / 2;
    if (speed == FastSpeed)
        return steps / 2;
    return steps;
}

// The hold's wall time: its steps at the pace, of stepMs milliseconds each.
inline uint32_t holdMilliseconds(Hold hold, int stepMs, int speed = NormalSpeed)
{
    return static_cast<uint32_t>(holdStepsAt(hold, speed)) * static_cast<uint32_t>(stepMs > 0 ? stepMs : 0);
}
