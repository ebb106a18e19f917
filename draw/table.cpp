// Drawing the felt, the cards on it and the players' panels with their hands.
// The human's cards show their faces; a computer player's cards show their backs,
// except the card it is playing, which is marked selected while the move is shown.
#include "draw/table.h"

#include "draw/backdrop.h"
#include "draw/boxes.h"
#include "draw/canvas.h"
#include "draw/controls.h"
#include "draw/images.h"
#include "draw/layout.h"
#include "draw/messages.h"
#include "draw/piles.h"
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

Uint32 waitingPanelPixel()
{
    return SDL_MapRGB(canvas.screen->format, 32, 64, 32);
}
Uint32 currentPanelPixel()
{
    return SDL_MapRGB(canvas.screen->format, 128, 32, 32);
}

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

// A computer player's hand: backs, and the face of the card it is playing. A back under
// the rival's counter box (hidden: slot) is left out; the box is already there.
void drawComputerHand(const GameState& state, int player, const Seat& seat, int hidden)
{
    for (int slot = 0; slot < HandSlots; ++slot) {
        const Card& card = state.hands[player].slots[slot];
        if (!isOccupied(card) || (slot == hidden && !card.selected))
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

// The areas of a seat's panel: its own, and for the right seat while every side's
// counters show with three players its tab over the end of the top strip (the top
// seat's panel then stops short of it). Returns how many.
int panelAreas(const GameState& state, bool tallyDetail, int player, Area areas[2])
{
    const Seat* seats[MaxPlayers];
    seatsOf(state, seats);
    bool tab = tallyDetail && state.settings.playerCount == 3;
    areas[0] = seats[player]->panel;
    if (tab && seats[player] == &TopSeat)
        areas[0] = TopPanelBesideTab;
    if (tab && seats[player] == &RightSeat) {
        areas[1] = RightSeatTab;
        return 2;
    }
    return 1;
}

void fillPanel(const GameState& state, bool tallyDetail, int player, Uint32 pixel)
{
    Area areas[2];
    int count = panelAreas(state, tallyDetail, player, areas);
    for (int i = 0; i < count; ++i)
        fillSmallRoundedRect(rectOf(areas[i]), pixel);
}

// The computer seats' labels (the human's own says whose move it is: drawn per frame)
// and the human's two controls, on the panels of the backdrops.
void drawSeatLabelsAndControls(const GameState& state)
{
    const Seat* seats[MaxPlayers];
    int players = seatsOf(state, seats);
    for (int player = 1; player < players; ++player) {
        Point at = seatLabelPosition(state.settings, player);
        drawText(canvas.screen, seatLabel(state.settings, player, false), at.x, at.y, 255, 255, 255);
    }
    drawButton(text(Text::HintWord), HintControl, TealButton);
    drawButton(text(Text::HelpWord), MatchHelpControl, BlueButton);
}

}  // namespace

Point seatLabelPosition(const GameSettings& settings, int seat)
{
    int players = settings.playerCount;
    int width = textWidth(seatLabel(settings, seat, false));
    if (seat == 0)
        return HumanLabelPosition;
    if (players >= 3 && seat == 1)  // the right seat: centred above its cards
        return Point{RightSeat.panel.left + (RightSeat.panel.width - width) / 2, RightLabelY};
    if (seat == 3)  // the left seat: centred below its cards
        return Point{LeftSeat.panel.left + (LeftSeat.panel.width - width) / 2, LeftLabelY};
    return TopLabelPosition;  // above the top seat's total
}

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

void drawWaitingPanels(const GameState& state, bool tallyDetail)
{
    int players = state.settings.playerCount;
    for (int player = 0; player < players; ++player)
        fillPanel(state, tallyDetail, player, waitingPanelPixel());
    drawSeatLabelsAndControls(state);
}

void drawCurrentPanel(const GameState& state, bool tallyDetail)
{
    if (state.currentPlayer >= 0 && state.currentPlayer < state.settings.playerCount)
        fillPanel(state, tallyDetail, state.currentPlayer, currentPanelPixel());
}

void showCurrentPanel(const GameState& state, bool tallyDetail)
{
    int players = state.settings.playerCount;
    int current = state.currentPlayer;
    if (current < 0 || current >= players)
        return;
    // Copied from a backdrop of every seat's panel red, with the same labels and controls
    // on it: over the match's backdrop, where a panel's areas hold nothing but the panel
    // on black, that is drawing it.
    Area areas[2];
    int count = panelAreas(state, tallyDetail, current, areas);
    uint64_t key = uint64_t(players) | uint64_t(tallyDetail ? 1 : 0) << 8;
    auto drawRedPanels = [&] {
        for (int player = 0; player < players; ++player)
            fillPanel(state, tallyDetail, player, currentPanelPixel());
        drawSeatLabelsAndControls(state);
        if (tallyDetail)
            drawRivalCounterBoxes(state);
    };
    if (drawnBackdrop(turnBackdrop(), key, drawRedPanels)) {
        for (int i = 0; i < count; ++i)
            copyBackdropArea(turnBackdrop(), rectOf(areas[i]));
        return;
    }
    drawCurrentPanel(state, tallyDetail);
    drawSeatLabelsAndControls(state);
    if (tallyDetail)
        drawRivalCounterBoxes(state);
}

void drawPanels(const GameState& state)
{
    drawWaitingPanels(state);
    drawCurrentPanel(state);
}

void drawHumanLabel(const GameState& state, bool yourTurn)
{
    const char* label = seatLabel(state.settings, 0, yourTurn);
    if (yourTurn)
        drawText(canvas.screen, label, HumanLabelPosition.x, HumanLabelPosition.y, 255, 230, 80);
    else
        drawText(canvas.screen, label, HumanLabelPosition.x, HumanLabelPosition.y, 255, 255, 255);
}

void drawHandCards(const GameState& state, bool tallyDetail)
{
    const Seat* seats[MaxPlayers];
    int players = seatsOf(state, seats);
    drawHumanHand(state);
    for (int player = 1; player < players; ++player)
        drawComputerHand(state, player, *seats[player], tallyDetail ? rivalCardUnderBox(state.settings, player) : -1);
}

void drawHands(const GameState& state)
{
    drawPanels(state);
    drawHandCards(state);
}
