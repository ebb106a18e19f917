// Drawing the felt, the cards on it and the players' panels with their hands.
// The human's cards show their faces; a computer player's cards show their backs,
// except the card it is playing, which is marked selected while the move is shown.
#include "draw/table.h"

#include "draw/backdrop.h"
#include "draw/canvas.h"
#include "draw/images.h"
#include "draw/layout.h"
#include "draw/text.h"

namespace {

SDL_Surface* faceOf(const Card& card)
{
    return images.cardFaces[cardIndex(card)];
}

SDL_Rect rectOf(const Area& area)
{
    return makeRect(area.left, area.top, area.width, area.height);
}

Uint32 waitingPanelPixel() { return SDL_MapRGB(canvas.screen->format, 32, 64, 32); }
Uint32 currentPanelPixel() { return SDL_MapRGB(canvas.screen->format, 128, 32, 32); }

// A face-up card, with the selection shade over it when it is selected.
void drawOpenCard(const Card& card, Point at)
{
    blitPicture(faceOf(card), at.x, at.y);
    if (card.selected)
        blitPicture(images.selectionShade, at.x, at.y);
}

void drawHumanHand(const GameState& state)
{
    for (int slot = 0; slot < HandSlots; ++slot) {
        const Card& card = state.hands[0].slots[slot];
        if (isOccupied(card))
            drawOpenCard(card, humanCardPosition(slot));
    }
}

// A computer player's hand: backs, and the face of the card it is playing.
void drawComputerHand(const GameState& state, int player, const Seat& seat)
{
    for (int slot = 0; slot < HandSlots; ++slot) {
        const Card& card = state.hands[player].slots[slot];
        if (!isOccupied(card))
            continue;
        int x = seat.firstCard.x + seat.stepX * slot;
        int y = seat.firstCard.y + seat.stepY * slot;
        blitPicture(card.selected ? faceOf(card) : images.cardBack, x, y);
    }
}

// The seat of each seated player, in drawing order.
int seatsOf(const GameState& state, const Seat* seats[MaxPlayers])
{
    int players = state.settings.playerCount;
    seats[0] = &HumanSeat;
    seats[1] = players == 2 ? &TopSeat : &RightSeat;
    seats[2] = &TopSeat;
    seats[3] = &LeftSeat;
    return players;
}

} // namespace

void drawFelt()
{
    fillRoundedRect(rectOf(FeltArea), SDL_MapRGB(canvas.screen->format, 0, 128, 0));
}

void drawTableCards(const GameState& state)
{
    for (int slot = 0; slot < DrawnTableSlots; ++slot) {
        const Card& card = state.table.slots[slot];
        if (isOccupied(card))
            drawOpenCard(card, tableCardPosition(slot));
    }
}

void drawTable(const GameState& state)
{
    drawFelt();
    drawTableCards(state);
}

void drawWaitingPanels(const GameState& state)
{
    const Seat* seats[MaxPlayers];
    int players = seatsOf(state, seats);
    for (int player = 0; player < players; ++player)
        fillSmallRoundedRect(rectOf(seats[player]->panel), waitingPanelPixel());
}

void drawCurrentPanel(const GameState& state)
{
    const Seat* seats[MaxPlayers];
    int players = seatsOf(state, seats);
    if (state.currentPlayer >= 0 && state.currentPlayer < players)
        fillSmallRoundedRect(rectOf(seats[state.currentPlayer]->panel), currentPanelPixel());
}

void showCurrentPanel(const GameState& state)
{
    const Seat* seats[MaxPlayers];
    int players = seatsOf(state, seats);
    if (state.currentPlayer < 0 || state.currentPlayer >= players)
        return;
    // Copied from a backdrop of every seat's panel red: over the match's backdrop, where a
    // panel's rectangle holds nothing but the panel on black, that is drawing it.
    SDL_Rect panel = rectOf(seats[state.currentPlayer]->panel);
    uint64_t key = uint64_t(players);
    auto drawRedPanels = [&] {
        for (int player = 0; player < players; ++player)
            fillSmallRoundedRect(rectOf(seats[player]->panel), currentPanelPixel());
    };
    if (drawnBackdrop(turnBackdrop(), key, drawRedPanels))
        copyBackdropArea(turnBackdrop(), panel);
    else
        fillSmallRoundedRect(panel, currentPanelPixel());
}

void drawPanels(const GameState& state)
{
    drawWaitingPanels(state);
    drawCurrentPanel(state);
}

void drawHandCards(const GameState& state)
{
    const Seat* seats[MaxPlayers];
    int players = seatsOf(state, seats);
    drawHumanHand(state);
    for (int player = 1; player < players; ++player)
        drawComputerHand(state, player, *seats[player]);
}

void drawHands(const GameState& state)
{
    drawPanels(state);
    drawHandCards(state);
}
