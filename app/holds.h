// How long each held screen of a match stays: the one table of hold lengths, counted in
// steps, and the one place where steps become wall time.
#pragma once

#include <cstdint>

enum class Hold {
    ComputerMove,  // a computer player's steal, capture or laid card, its cards marked
    DealerSweep,   // "Escoba de mano." over the dealt table
    LastDeal,      // "Ultimas cartas."
    HandSummary,   // the hand's points, with "Nueva mano. Barajando..." unless the match ends
    Winner,        // the winner's line over the last summary
    Sweep,         // "Escoba." over the table the human swept
    NoCapture,     // "No hay captura.", the hint having found nothing
    Hint,          // the hint's hand card marked, at the hard level
};

// The hold's length in steps (a step is 10 ms in play).
inline int holdSteps(Hold hold)
{
    switch (hold) {
    case Hold::ComputerMove:
    case Hold::HandSummary:
    case Hold::Winner:
        return 150;
    case Hold::DealerSweep:
    case Hold::LastDeal:
    case Hold::Sweep:
    case Hold::NoCapture:
    case Hold::Hint:
        return 100;
    }
    return 100;
}

// The hold's wall time: its steps of stepMs milliseconds each.
inline uint32_t holdMilliseconds(Hold hold, int stepMs)
{
    return static_cast<uint32_t>(holdSteps(hold)) * static_cast<uint32_t>(stepMs > 0 ? stepMs : 0);
}
