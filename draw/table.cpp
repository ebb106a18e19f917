// Drawing the felt, the cards on it and the players' panels with their hands.
// The human's cards show their faces; a computer player's cards show their backs,
// except the card it is playing, which is marked selected while the move is shown.
#include "draw/table.h"

#include "app/images.h"
#include "app/shell.h"
#include "draw/text.h"
#include "game/state.h"

namespace {

// Where a seat's panel lies and where its three cards go.
struct Seat {
    SDL_Rect panel;
    int firstCardX, firstCardY;
    int stepX, stepY;
};

const Seat HumanSeat = {{50, 185, 270, 55}, 123, 190, 34, 0};
const Seat TopSeat = {{0, 0, 270, 55}, 123, 1, 34, 0};
const Seat RightSeat = {{275, 0, 45, 180}, 287, 20, 0, 52};
const Seat LeftSeat = {{0, 60, 45, 180}, 1, 65, 0, 52};

void blitAt(SDL_Surface* picture, int x, int y)
{
    SDL_Rect place = makeRect(x, y, 0, 0);
    SDL_BlitSurface(picture, nullptr, shell.screen, &place);
}

SDL_Surface* faceOf(const Card& card)
{
    return images.cardFaces[card.suit * 10 + card.rank];
}

Uint32 panelPixel(int player)
{
    if (player == game.currentPlayer)
        return SDL_MapRGB(shell.screen->format, 128, 32, 32);
    return SDL_MapRGB(shell.screen->format, 32, 64, 32);
}

// A face-up card, with the selection shade over it when it is selected.
void drawOpenCard(const Card& card, int x, int y)
{
    blitAt(faceOf(card), x, y);
    if (card.selected)
        blitAt(images.selectionShade, x, y);
}

void drawHumanHand()
{
    fillSmallRoundedRect(HumanSeat.panel, panelPixel(0));
    for (int slot = 0; slot < HandSlots; ++slot) {
        const Card& card = game.hands[0].slots[slot];
        if (isOccupied(card))
            drawOpenCard(card, HumanSeat.firstCardX + HumanSeat.stepX * slot, HumanSeat.firstCardY);
    }
}

// A computer player's hand: backs, and the face of the card it is playing.
void drawComputerHand(int player, const Seat& seat)
{
    fillSmallRoundedRect(seat.panel, panelPixel(player));
    for (int slot = 0; slot < HandSlots; ++slot) {
        const Card& card = game.hands[player].slots[slot];
        if (!isOccupied(card))
            continue;
        int x = seat.firstCardX + seat.stepX * slot;
        int y = seat.firstCardY + seat.stepY * slot;
        blitAt(card.selected ? faceOf(card) : images.cardBack, x, y);
    }
}

} // namespace

void drawTable()
{
    fillRoundedRect(makeRect(50, 60, 220, 120), SDL_MapRGB(shell.screen->format, 0, 128, 0));
    for (int slot = 0; slot < 12; ++slot) {
        const Card& card = game.table.slots[slot];
        if (isOccupied(card))
            drawOpenCard(card, 62 + 33 * (slot % 6), 70 + 51 * (slot / 6));
    }
}

void drawHands()
{
    int players = game.settings.playerCount;
    drawHumanHand();
    drawComputerHand(1, players == 2 ? TopSeat : RightSeat);
    if (players >= 3)
        drawComputerHand(2, TopSeat);
    if (players == 4)
        drawComputerHand(3, LeftSeat);
}
