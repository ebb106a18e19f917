// Drawing the taken piles, the deck by its dealer and the rivals' counter boxes.
#include "draw/piles.h"

#include <cstdio>

#include "draw/boxes.h"
#include "draw/canvas.h"
#include "draw/images.h"
#include "draw/text.h"

namespace {

Uint32 mapped(Uint8 r, Uint8 g, Uint8 b)
{
    return SDL_MapRGB(canvas.screen->format, r, g, b);
}

void fill(int x, int y, int w, int h, Uint32 pixel)
{
    SDL_Rect rect = makeRect(x, y, w, h);
    SDL_FillRect(canvas.screen, &rect, pixel);
}

// A count in the piles' pale gold (the score lines are white), centred on centre.x.
void drawCount(int count, Point centre)
{
    char text[12];
    std::snprintf(text, sizeof text, "%d", count);
    drawText(canvas.screen, text, centre.x - textWidth(text) / 2, centre.y, 236, 220, 150);
}

// The dealer's mark: a gold square with its corners cut, as a dealer's button.
void drawDealerMark(Point at)
{
    Uint32 gold = mapped(255, 212, 56);
    fill(at.x + 1, at.y, DealerMarkSize - 2, DealerMarkSize, gold);
    fill(at.x, at.y + 1, DealerMarkSize, DealerMarkSize - 2, gold);
}

// The two piles' pictures over each panel colour (waiting green, current red), kept for
// the screen they were made for: a pile is then one copy of rows.
struct PilePictures {
    SDL_Surface* screen = nullptr;
    SDL_Surface* pictures[2][2] = {};  // [face down][on the current player's panel]
};
PilePictures kept;

void fillOn(SDL_Surface* surface, int x, int y, int w, int h, Uint32 pixel)
{
    SDL_Rect rect = makeRect(x, y, w, h);
    SDL_FillRect(surface, &rect, pixel);
}

// Three small cards, each a pixel down and right of the one under it, over the panel.
void drawPileOn(SDL_Surface* surface, bool faceDown, Uint32 panel)
{
    Uint32 edge = faceDown ? mapped(240, 224, 180) : mapped(70, 60, 50);
    Uint32 body = faceDown ? mapped(170, 30, 36) : mapped(246, 240, 222);
    fillOn(surface, 0, 0, PileWidth, PileHeight, panel);
    for (int card = 0; card < 3; ++card) {
        fillOn(surface, card, card, PileCardWidth, PileCardHeight, edge);
        fillOn(surface, card + 1, card + 1, PileCardWidth - 2, PileCardHeight - 2, body);
    }
}

SDL_Surface* pilePicture(bool faceDown, bool current)
{
    SDL_Surface* screen = canvas.screen;
    if (kept.screen != screen) {
        forgetKeptPiles();
        kept.screen = screen;
    }
    SDL_Surface*& picture = kept.pictures[faceDown][current];
    if (!picture) {
        const SDL_PixelFormat* f = screen->format;
        picture = SDL_CreateRGBSurface(SDL_SWSURFACE, PileWidth, PileHeight, f->BitsPerPixel, f->Rmask, f->Gmask,
                                       f->Bmask, f->Amask);
        if (picture)
            drawPileOn(picture, faceDown, current ? mapped(128, 32, 32) : mapped(32, 64, 32));
    }
    return picture;
}

void redrawShownFaces(const GameState& state, int player, const Seat& seat)
{
    for (int slot = 0; slot < HandSlots; ++slot) {
        const Card& card = state.hands[player].slots[slot];
        if (isOccupied(card) && card.selected)
            blitPicture(images.cardFaces[cardIndex(card)], seat.firstCard.x + seat.stepX * slot,
                        seat.firstCard.y + seat.stepY * slot);
    }
}

}  // namespace

void drawPile(Point at, bool faceDown, bool current)
{
    if (SDL_Surface* picture = pilePicture(faceDown, current))
        blitPicture(picture, at.x, at.y);
}

void forgetKeptPiles()
{
    for (auto& row : kept.pictures)
        for (SDL_Surface*& picture : row) {
            SDL_FreeSurface(picture);
            picture = nullptr;
        }
    kept.screen = nullptr;
}

void drawPiles(const GameState& state, int dealer)
{
    int players = state.settings.playerCount;
    for (int seat = 0; seat < players; ++seat) {
        PilePlaces at = pilePlaces(seatPlace(players, seat));
        bool current = seat == state.currentPlayer;
        int taken = state.tallies[seat].cards;
        if (taken > 0) {
            drawPile(at.taken, false, current);
            drawCount(taken, at.takenCount);
        }
        if (seat != dealer)
            continue;
        int left = DeckSize - state.deck.nextCard;
        if (left > 0) {
            drawPile(at.deck, true, current);
            drawCount(left, at.deckCount);
        }
        drawDealerMark(at.dealerMark);
    }
}

void drawRivalCounterBoxes(const GameState& state)
{
    if (state.settings.playerCount != 4)
        return;
    drawDarkBox(makeRect(RightRivalCounterBox.left, RightRivalCounterBox.top, RightRivalCounterBox.width,
                         RightRivalCounterBox.height));
    drawDarkBox(makeRect(LeftRivalCounterBox.left, LeftRivalCounterBox.top, LeftRivalCounterBox.width,
                         LeftRivalCounterBox.height));
}

int rivalCardUnderBox(const GameSettings& settings, int seat)
{
    if (settings.playerCount != 4)
        return -1;
    return seat == 1 ? 0 : seat == 3 ? HandSlots - 1 : -1;  // the right rival's first, the left one's last
}

void drawRivalShownFaces(const GameState& state)
{
    if (state.settings.playerCount != 4)
        return;
    redrawShownFaces(state, 1, RightSeat);
    redrawShownFaces(state, 3, LeftSeat);
}
