// The null-safe calls of the game's view table.
#include "game/view.h"

// Forwards each call to the matching function pointer of the GameView, with the view's context as
// first argument, and does nothing when that pointer is null. Each member is tested by itself, so
// a view may fill in some and leave others null, and with NullView no call here has an effect.
void viewShowState(const GameView& view, const GameState& state)
{
    if (view.showState)
        view.showState(view.context, state);
}

void viewHold(const GameView& view, int steps)
{
    if (view.hold)
        view.hold(view.context, steps);
}

void viewShowMessage(const GameView& view, const GameState& state, Message kind, const char* text, int steps)
{
    if (view.showMessage)
        view.showMessage(view.context, state, kind, text, steps);
}

void viewWriteOver(const GameView& view, Message kind, const char* text)
{
    if (view.writeOver)
        view.writeOver(view.context, kind, text);
}

void viewReport(const GameView& view, int achievement)
{
    if (view.report)
        view.report(view.context, achievement);
}

void viewBeforeTurn(const GameView& view, const GameState& state, int player)
{
    if (view.beforeTurn)
        view.beforeTurn(view.context, state, player);
}

void viewAfterTurn(const GameView& view, const GameState& state, int player)
{
    if (view.afterTurn)
        view.afterTurn(view.context, state, player);
}

// A null text is passed on as it is: it means no new-hand message, not that the call is skipped.
void viewShowHandEnd(const GameView& view, const GameState& state, const HandPoints& points, const char* text,
                     int steps)
{
    if (view.showHandEnd)
        view.showHandEnd(view.context, state, points, text, steps);
}
