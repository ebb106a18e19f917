// Drawing cards that move over a kept picture: the rectangles the last frame drew are put
// back and the cards drawn where they now are, the cards that did not move left alone
// unless something moving touched them.
#include "draw/moving.h"

#include <cstring>

#include "draw/boxes.h"
#include "draw/canvas.h"
#include "draw/images.h"
#include "draw/layout.h"
#include "draw/text.h"

namespace {

bool overlaps(const SDL_Rect& a, const SDL_Rect& b)
{
    return a.w > 0 && b.w > 0 && a.x < b.x + b.w && b.x < a.x + a.w && a.y < b.y + b.h && b.y < a.y + a.h;
}

bool sameRect(const SDL_Rect& a, const SDL_Rect& b)
{
    return a.x == b.x && a.y == b.y && a.w == b.w && a.h == b.h;
}

void widen(ChangedRows& rows, const SDL_Rect& rect)
{
    if (rect.w == 0)
        return;
    int top = rect.y, bottom = rect.y + rect.h;
    if (rows.top >= rows.bottom) {
        rows.top = top;
        rows.bottom = bottom;
        return;
    }
    rows.top = top < rows.top ? top : rows.top;
    rows.bottom = bottom > rows.bottom ? bottom : rows.bottom;
}

SDL_Rect feltRect()
{
    return makeRect(FeltArea.left, FeltArea.top, FeltArea.width, FeltArea.height);
}

// The table lit for a sweep: the felt in a paler green, the cards on it as they are.
void drawFlash(const SDL_Rect& felt)
{
    fillRoundedRect(felt, SDL_MapRGB(canvas.screen->format, 90, 190, 90));
}

// Copies the canvas into a surface of its size and format, row by row.
bool keepCanvas(SDL_Surface* into)
{
    SDL_Surface* from = canvas.screen;
    if (!from || !into || from->w != into->w || from->h != into->h || from->pitch != into->pitch)
        return false;
    if (SDL_MUSTLOCK(from) && SDL_LockSurface(from) < 0)
        return false;
    std::memcpy(into->pixels, from->pixels, size_t(from->pitch) * size_t(from->h));
    if (SDL_MUSTLOCK(from))
        SDL_UnlockSurface(from);
    return true;
}

}  // namespace

bool keepStillPicture(MovingPicture& picture)
{
    for (SDL_Rect& rect : picture.drawn)
        rect = SDL_Rect{0, 0, 0, 0};
    picture.flashShown = false;
    picture.kept = prepareBackdrop(picture.still) && keepCanvas(picture.still.surface);
    return picture.kept;
}

ChangedRows drawMovingFrame(MovingPicture& picture, const Animation& animation, int t)
{
    ChangedRows rows;
    SDL_Rect now[MaxCardMotions];
    int look[MaxCardMotions];
    bool redraw[MaxCardMotions];
    int count = animation.count < MaxCardMotions ? animation.count : MaxCardMotions;
    bool over = t >= animation.lengthMs;  // the end state: nothing marked any more
    for (int i = 0; i < count; ++i) {
        const CardMotion& motion = animation.cards[i];
        Point at = motionPosition(motion, t);
        now[i] = motionDrawn(motion, t) ? makeRect(at.x, at.y, CardWidth, CardHeight) : SDL_Rect{0, 0, 0, 0};
        look[i] = (motionShowsFace(motion, t) ? 1 : 0) | (motionMarked(motion, t) && !over ? 2 : 0);
        redraw[i] = !sameRect(now[i], picture.drawn[i]) || (now[i].w > 0 && look[i] != picture.lookShown[i]);
    }
    bool flash = flashing(animation, t);
    bool flashChanged = flash != picture.flashShown;
    // A card that did not change is drawn again when anything put back or drawn touches
    // it, until nothing more is touched.
    for (bool more = true; more;) {
        more = false;
        for (int i = 0; i < count; ++i) {
            if (redraw[i] || now[i].w == 0)
                continue;
            bool touched = flashChanged && overlaps(now[i], feltRect());
            for (int j = 0; j < count && !touched; ++j)
                touched = redraw[j] && (overlaps(now[i], picture.drawn[j]) || overlaps(now[i], now[j]));
            if (touched)
                redraw[i] = more = true;
        }
    }
    if (picture.kept) {
        if (flashChanged)
            copyBackdropArea(picture.still, feltRect());  // the felt as it was, or to be lit
        for (int i = 0; i < count; ++i)
            if (redraw[i] && picture.drawn[i].w > 0) {
                copyBackdropArea(picture.still, picture.drawn[i]);
                widen(rows, picture.drawn[i]);
            }
    }
    if (flashChanged) {
        if (flash)
            drawFlash(feltRect());
        widen(rows, feltRect());
        picture.flashShown = flash;
    }
    for (int i = 0; i < count; ++i) {
        if (redraw[i] && now[i].w > 0) {
            const Card& card = animation.cards[i].card;
            bool face = (look[i] & 1) != 0 && isOccupied(card);
            blitPicture(face ? images.cardFaces[cardIndex(card)] : images.cardBack, now[i].x, now[i].y);
            if (look[i] & 2)
                blitPicture(images.selectionShade, now[i].x, now[i].y);
            widen(rows, now[i]);
        }
        picture.drawn[i] = now[i];
        picture.lookShown[i] = look[i];
    }
    return rows;
}

void forgetStillPicture(MovingPicture& picture)
{
    forgetBackdrop(picture.still);
    picture.kept = false;
}
