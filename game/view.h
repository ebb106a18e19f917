// The one way out of the rules: a table of functions through which the game shows its
// moves, messages and hand summaries, holds the screen and reports achievements. Every
// member may be null; a null view costs nothing.
#pragma once

#include "game/points.h"
#include "game/state.h"

// The messages the rules show; the view decides where they go on the screen.
enum class Message {
    DealerSweep,  // "Escoba de mano."
    LastDeal,     // "Ultimas cartas."
    NewHand,      // "Nueva mano. Barajando..."
    Winner,       // "Has ganado la partida." / who else won, named by seat
    Sweep,        // "Escoba."
    NoCapture,    // "No hay captura." (the hint found nothing)
};

struct GameView {
    void* context;  // handed back to every member
    // Shows the state as a whole new frame.
    void (*showState)(void* context, const GameState& state);
    // Keeps what the screen shows for steps steps of 10 ms.
    void (*hold)(void* context, int steps);
    // A new frame of the state with text written over it, held for steps steps.
    void (*showMessage)(void* context, const GameState& state, Message kind, const char* text, int steps);
    // Writes text over what the screen shows now.
    void (*writeOver)(void* context, Message kind, const char* text);
    // An achievement earned, by number (1-11); repeats are for the listener to ignore.
    void (*report)(void* context, int achievement);
    // Around each whole computer turn, told the player.
    void (*beforeTurn)(void* context, const GameState& state, int player);
    void (*afterTurn)(void* context, const GameState& state, int player);
    // The end of a hand: a new frame of the state with the hand's points over it and,
    // when text is not null, text (a Message::NewHand) written over that; held for steps.
    void (*showHandEnd)(void* context, const GameState& state, const HandPoints& points, const char* text,
                        int steps);
};

// The view that shows nothing and hears nothing.
constexpr GameView NullView = {nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr};

// Calls of the view's members that do nothing when the member is null.
void viewShowState(const GameView& view, const GameState& state);
void viewHold(const GameView& view, int steps);
void viewShowMessage(const GameView& view, const GameState& state, Message kind, const char* text, int steps);
void viewWriteOver(const GameView& view, Message kind, const char* text);
void viewReport(const GameView& view, int achievement);
void viewBeforeTurn(const GameView& view, const GameState& state, int player);
void viewAfterTurn(const GameView& view, const GameState& state, int player);
void viewShowHandEnd(const GameView& view, const GameState& state, const HandPoints& points, const char* text,
                     int steps);
