// Blends kept in the screen's own format: something blended over the screen (a shadowed
// text line, a dimmed picture) is kept together with the pixels it was blended over, so
// that drawing it again over the same pixels is a copy of rows. The result is always
// the one SDL's blending gives there, whatever the background.
#pragma once

#include <SDL.h>

#include <functional>
#include <vector>

// One blend over one background: the pixels under the place, and the same pixels with
// the blend done, row by row in the screen's format. Each kept row starts as far past a
// 4-byte boundary (lead) as the screen's row does there, so that comparing and copying
// them goes a word at a time where the C library can (on ARM, four times as fast).
struct KeptBlend {
    std::vector<Uint8> under;
    std::vector<Uint8> drawn;
    size_t lead = 0, stride = 0;  // where a row starts, and from one row to the next
};

// Draws at place on target: from the kept blend (of blends, most recently used first)
// whose pixels under it are those target has there, or else by blend(scratch) run on a
// copy of those pixels (place's corner at 0, 0 of the copy); the new blend is kept
// first, at most keep of them. False when place is not wholly inside
// target's clipping rectangle, target's pixels are not 16 or 32 bits, or no copy can be
// made: the caller then blends straight onto target.
bool drawKeptBlend(SDL_Surface* target, const SDL_Rect& place, std::vector<KeptBlend>& blends, size_t keep,
                   const std::function<void(SDL_Surface* scratch)>& blend);
// Draws at bounds on target: from the kept drawing (of blends, most recently used first)
// whose pixels under it are those target has there, or else by draw() straight onto
// target, keeping the pixels there before and after (at most keep of them). draw() must
// change no pixel outside bounds. Where nothing can be kept (bounds not wholly inside the
// clipping rectangle, pixels not 16 or 32 bits) draw() just draws.
void drawKeptOver(SDL_Surface* target, const SDL_Rect& bounds, std::vector<KeptBlend>& blends, size_t keep,
                  const std::function<void()>& draw);
// Whether the kept blends were made for target's pixel format; when not, the caller
// forgets them (true from then on, for this format).
bool sameBlendFormat(const SDL_Surface* target);
// Whether rect lies wholly inside the surface's clipping rectangle.
bool insideClip(const SDL_Surface* surface, const SDL_Rect& rect);
