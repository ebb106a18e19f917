// Kept blends: compared with the screen under them, copied onto it, or made on a copy of
// the screen's pixels with SDL's own blending.
#include "draw/blend.h"

#include <algorithm>
#include <cstdint>
#include <cstring>

namespace {

// The pixel format the kept blends are in.
struct BlendFormat {
    Uint8 bytes;
    Uint32 r, g, b, a;
};
BlendFormat blendFormat = {0, 0, 0, 0, 0};

Uint8* pixelsAt(SDL_Surface* surface, const SDL_Rect& rect)
{
    return static_cast<Uint8*>(surface->pixels) + rect.y * surface->pitch + rect.x * surface->format->BytesPerPixel;
}

size_t rowBytesOf(const SDL_Surface* surface, const SDL_Rect& rect)
{
    return size_t(rect.w) * surface->format->BytesPerPixel;
}

// Where the rows of rect on the surface go in kept pixels: as far past a 4-byte boundary
// as on the surface.
void layOut(SDL_Surface* surface, const SDL_Rect& rect, KeptBlend& kept)
{
    kept.lead = reinterpret_cast<uintptr_t>(pixelsAt(surface, rect)) & 3u;
    kept.stride = (kept.lead + rowBytesOf(surface, rect) + 3u) & ~size_t(3);
}

// The rows of rect on the surface against, from or into kept pixels laid out by layOut.
bool sameRows(SDL_Surface* surface, const SDL_Rect& rect, const KeptBlend& kept, const std::vector<Uint8>& pixels)
{
    size_t rowBytes = rowBytesOf(surface, rect);
    if (pixels.size() != kept.stride * rect.h || kept.lead + rowBytes > kept.stride)
        return false;
    const Uint8* row = pixelsAt(surface, rect);
    for (int y = 0; y < rect.h; ++y, row += surface->pitch)
        if (std::memcmp(row, pixels.data() + y * kept.stride + kept.lead, rowBytes) != 0)
            return false;
    return true;
}

void copyRowsOut(SDL_Surface* surface, const SDL_Rect& rect, const KeptBlend& kept, std::vector<Uint8>& pixels)
{
    size_t rowBytes = rowBytesOf(surface, rect);
    pixels.resize(kept.stride * rect.h);
    const Uint8* row = pixelsAt(surface, rect);
    for (int y = 0; y < rect.h; ++y, row += surface->pitch)
        std::memcpy(pixels.data() + y * kept.stride + kept.lead, row, rowBytes);
}

void copyRowsIn(SDL_Surface* surface, const SDL_Rect& rect, const KeptBlend& kept, const std::vector<Uint8>& pixels)
{
    size_t rowBytes = rowBytesOf(surface, rect);
    Uint8* row = pixelsAt(surface, rect);
    for (int y = 0; y < rect.h; ++y, row += surface->pitch)
        std::memcpy(row, pixels.data() + y * kept.stride + kept.lead, rowBytes);
}

// Draws from a kept blend over the pixels target has at place, when there is one.
bool drawFromKept(SDL_Surface* target, const SDL_Rect& place, std::vector<KeptBlend>& blends)
{
    for (size_t i = 0; i < blends.size(); ++i)
        if (sameRows(target, place, blends[i], blends[i].under)) {
            copyRowsIn(target, place, blends[i], blends[i].drawn);
            std::rotate(blends.begin(), blends.begin() + long(i), blends.begin() + long(i) + 1);
            return true;
        }
    return false;
}

// Blends on a surface of target's format holding the pixels under place: the very pixels
// blending on target there would give, as SDL's blending reads only the two pixels it mixes.
bool makeBlend(SDL_Surface* target, const SDL_Rect& place, KeptBlend& made,
               const std::function<void(SDL_Surface*)>& blend)
{
    const SDL_PixelFormat* f = target->format;
    SDL_Surface* scratch =
        SDL_CreateRGBSurface(SDL_SWSURFACE, place.w, place.h, f->BitsPerPixel, f->Rmask, f->Gmask, f->Bmask, f->Amask);
    if (!scratch)
        return false;
    layOut(target, place, made);
    copyRowsOut(target, place, made, made.under);
    size_t rowBytes = rowBytesOf(target, place);
    Uint8* row = static_cast<Uint8*>(scratch->pixels);
    for (int y = 0; y < place.h; ++y, row += scratch->pitch)
        std::memcpy(row, made.under.data() + y * made.stride + made.lead, rowBytes);
    blend(scratch);
    made.drawn.resize(made.under.size());
    row = static_cast<Uint8*>(scratch->pixels);
    for (int y = 0; y < place.h; ++y, row += scratch->pitch)
        std::memcpy(made.drawn.data() + y * made.stride + made.lead, row, rowBytes);
    SDL_FreeSurface(scratch);
    return true;
}

}  // namespace

bool insideClip(const SDL_Surface* surface, const SDL_Rect& rect)
{
    const SDL_Rect& clip = surface->clip_rect;
    return rect.x >= clip.x && rect.y >= clip.y && rect.x + rect.w <= clip.x + clip.w &&
           rect.y + rect.h <= clip.y + clip.h;
}

bool sameBlendFormat(const SDL_Surface* target)
{
    const SDL_PixelFormat* f = target->format;
    BlendFormat now = {f->BytesPerPixel, f->Rmask, f->Gmask, f->Bmask, f->Amask};
    bool same = now.bytes == blendFormat.bytes && now.r == blendFormat.r && now.g == blendFormat.g &&
                now.b == blendFormat.b && now.a == blendFormat.a;
    blendFormat = now;
    return same;
}

bool drawKeptBlend(SDL_Surface* target, const SDL_Rect& place, std::vector<KeptBlend>& blends, size_t keep,
                   const std::function<void(SDL_Surface*)>& blend)
{
    int bytes = target->format->BytesPerPixel;
    if ((bytes != 2 && bytes != 4) || place.w == 0 || place.h == 0 || !insideClip(target, place))
        return false;
    if (SDL_MUSTLOCK(target) && SDL_LockSurface(target) < 0)
        return false;
    bool drawn = drawFromKept(target, place, blends);
    if (!drawn) {
        KeptBlend made;
        drawn = makeBlend(target, place, made, blend);
        if (drawn) {
            copyRowsIn(target, place, made, made.drawn);
            if (blends.size() >= keep)
                blends.resize(keep > 0 ? keep - 1 : 0);
            if (keep > 0)
                blends.insert(blends.begin(), std::move(made));
        }
    }
    if (SDL_MUSTLOCK(target))
        SDL_UnlockSurface(target);
    return drawn;
}

void drawKeptOver(SDL_Surface* target, const SDL_Rect& bounds, std::vector<KeptBlend>& blends, size_t keep,
                  const std::function<void()>& draw)
{
    int bytes = target->format->BytesPerPixel;
    if ((bytes != 2 && bytes != 4) || bounds.w == 0 || bounds.h == 0 || !insideClip(target, bounds) || keep == 0 ||
        (SDL_MUSTLOCK(target) && SDL_LockSurface(target) < 0)) {
        draw();
        return;
    }
    // Kept for another pixel format: none of them can be right.
    if (!blends.empty() && blends.front().drawn.size() != blends.front().stride * bounds.h)
        blends.clear();
    bool drawn = drawFromKept(target, bounds, blends);
    KeptBlend made;
    if (!drawn) {
        layOut(target, bounds, made);
        copyRowsOut(target, bounds, made, made.under);
    }
    if (SDL_MUSTLOCK(target))
        SDL_UnlockSurface(target);
    if (drawn)
        return;
    draw();
    if (SDL_MUSTLOCK(target) && SDL_LockSurface(target) < 0)
        return;
    copyRowsOut(target, bounds, made, made.drawn);
    if (SDL_MUSTLOCK(target))
        SDL_UnlockSurface(target);
    if (blends.size() >= keep)
        blends.resize(keep - 1);
    blends.insert(blends.begin(), std::move(made));
}
