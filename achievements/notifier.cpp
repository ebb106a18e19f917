// The notification overlay: a queue of banners and their animation at the bottom of the
// screen. A 24x24 badge rises from the bottom edge (150 ms), a green box grows out of it
// to both sides (150 ms), the title shows (2150 ms), then the description on up to two
// lines (2150 ms), and the box sinks out of view (200 ms). A phase without text is
// skipped. Only the head of the queue is drawn; the next one's clock starts when the
// head is removed.
#include "achievements/internal/notifier.h"
#include "achievements/internal/embedded.h"

#include <algorithm>
#include <chrono>
#include <cstring>

namespace {

constexpr uint32_t RiseEnd = 150;
constexpr uint32_t GrowEnd = 300;
constexpr uint32_t ShowLength = 2150;
constexpr uint32_t SinkLength = 200;
constexpr size_t LineBytes = 48;
constexpr int FontPoints = 8;

constexpr int BoxTop = 210;
constexpr int BoxFillLeft = 46;
constexpr int BoxFillWidth = 248;
constexpr int BoxHeight = 24;
constexpr int BadgeLeft = 24;
constexpr int CapLeft = 294;
constexpr int TextLeft = 50;
constexpr int TextRaise = 2;  // text tops sit 2 pixels above the box's top
constexpr int LineSpacing = 10;

NotifierClock clockSource = nullptr;

// Without a clock given, milliseconds of the steady clock since the first look (a game
// gives the time of the frame being drawn).
uint32_t now()
{
    if (clockSource != nullptr)
        return clockSource();
    static const auto start = std::chrono::steady_clock::now();
    auto since = std::chrono::steady_clock::now() - start;
    return static_cast<uint32_t>(std::chrono::duration_cast<std::chrono::milliseconds>(since).count());
}

// A 16-bit copy of an embedded BMP, magenta (255, 0, 255) keyed as transparent in the
// target's pixel format.
SDL_Surface* loadKeyedBitmap(const unsigned char* data, size_t size, SDL_Surface* target)
{
    SDL_Surface* loaded = SDL_LoadBMP_RW(SDL_RWFromConstMem(data, static_cast<int>(size)), 1);
    if (loaded == nullptr)
        return nullptr;
    SDL_Surface* keyed = SDL_CreateRGBSurface(SDL_SRCCOLORKEY, loaded->w, loaded->h, 16, 0, 0, 0, 0);
    if (keyed != nullptr) {
        SDL_BlitSurface(loaded, nullptr, keyed, nullptr);
        // Run-length encoded: drawn at every step of a banner, it copies its runs of
        // pixels and skips the transparent ones, the same pixels as a keyed blit.
        SDL_SetColorKey(keyed, SDL_SRCCOLORKEY | SDL_RLEACCEL, SDL_MapRGB(target->format, 255, 0, 255));
    }
    SDL_FreeSurface(loaded);
    return keyed;
}

void freeSurface(SDL_Surface*& surface)
{
    if (surface != nullptr)
        SDL_FreeSurface(surface);
    surface = nullptr;
}

void blitAt(SDL_Surface* image, int x, int y)
{
    SDL_Surface* target = notifierState().target;
    if (image == nullptr || target == nullptr)
        return;
    SDL_Rect where{static_cast<Sint16>(x), static_cast<Sint16>(y), 0, 0};
    SDL_BlitSurface(image, nullptr, target, &where);
}

// The box's colour over x to x + width - 1, rows y to y + BoxHeight - 1, within the
// target: a 16-bit target is filled row by row here (the fill is drawn at every step of
// a banner), any other by SDL.
void fillBox(int x, int y, int width)
{
    SDL_Surface* target = notifierState().target;
    if (target == nullptr)
        return;
    SDL_Rect box{static_cast<Sint16>(x), static_cast<Sint16>(y), static_cast<Uint16>(width), BoxHeight};
    const Uint32 pixel = SDL_MapRGB(target->format, 101, 143, 101);
    const SDL_Rect& clip = target->clip_rect;
    const int left = std::max<int>(x, clip.x), right = std::min<int>(x + width, clip.x + clip.w);
    const int top = std::max<int>(y, clip.y), bottom = std::min<int>(y + BoxHeight, clip.y + clip.h);
    if (target->format->BytesPerPixel != 2 || (SDL_MUSTLOCK(target) && SDL_LockSurface(target) < 0)) {
        SDL_FillRect(target, &box, pixel);
        return;
    }
    for (int row = top; row < bottom; ++row) {
        Uint16* at = reinterpret_cast<Uint16*>(static_cast<Uint8*>(target->pixels) + row * target->pitch);
        std::fill(at + left, at + std::max(left, right), static_cast<Uint16>(pixel));
    }
    if (SDL_MUSTLOCK(target))
        SDL_UnlockSurface(target);
}

void drawText(const std::string& text, int x, int y)
{
    const NotifierState& state = notifierState();
    drawNotifierText(state.target, text.c_str(), x, y, 255, 255, 0, state.font);
}

// The full-width box with its badge and cap, its top at `top`.
void drawBox(int top)
{
    const NotifierState& state = notifierState();
    fillBox(BoxFillLeft, top, BoxFillWidth);
    blitAt(state.badge, BadgeLeft, top);
    blitAt(state.cap, CapLeft, top);
}

void drawRise(uint32_t e, const Notification& head)
{
    blitAt(notifierState().badge, 148, static_cast<int>(240 - (30 * e) / head.riseEnd));
}

void drawGrow(uint32_t e, const Notification& head)
{
    const NotifierState& state = notifierState();
    const int d = static_cast<int>((124 * (e - head.riseEnd)) / (head.growEnd - head.riseEnd));
    const int bx = 148 - d;
    fillBox(bx + 22, BoxTop, 296 - 2 * bx);
    blitAt(state.badge, bx, BoxTop);
    blitAt(state.cap, 318 - bx, BoxTop);
}

void drawSink(uint32_t e, const Notification& head)
{
    const int y = BoxTop + static_cast<int>((30 * (e - head.textEnd)) / (head.sinkEnd - head.textEnd));
    drawBox(y);
    if (!head.line1.empty()) {
        drawText(head.line1, TextLeft, y);
        drawText(head.line2, TextLeft, y + LineSpacing);
    } else {
        drawText(head.heading, TextLeft, y);
    }
}

// Draws the head at `e` ms after its start; 0 once it has finished.
int drawHead(uint32_t e, const Notification& head)
{
    if (e < head.riseEnd) {
        drawRise(e, head);
    } else if (e < head.growEnd) {
        drawGrow(e, head);
    } else if (e < head.titleEnd) {
        drawBox(BoxTop);
        drawText(head.heading, TextLeft, BoxTop - TextRaise);
    } else if (e < head.textEnd) {
        drawBox(BoxTop);
        drawText(head.line1, TextLeft, BoxTop - TextRaise);
        drawText(head.line2, TextLeft, BoxTop - TextRaise + LineSpacing);
    } else if (e < head.sinkEnd) {
        drawSink(e, head);
    } else {
        return 0;
    }
    return 1;
}

void removeHead(uint32_t tick)
{
    std::vector<Notification>& queue = notifierState().queue;
    queue.erase(queue.begin());
    if (!queue.empty())
        queue.front().start = tick;
}

}  // namespace

NotifierState& notifierState()
{
    static NotifierState state;
    // Made after the state, so gone before it: frees the kept lines' surfaces at exit.
    static struct LinesFreedAtExit {
        ~LinesFreedAtExit()
        {
            for (RenderedNotifierLine& line : state.lines)
                SDL_FreeSurface(line.surface);
            state.lines.clear();
        }
    } linesFreedAtExit;
    return state;
}

void notifierInit(SDL_Surface* screen)
{
    NotifierState& state = notifierState();
    state.target = screen;
    freeSurface(state.badge);
    freeSurface(state.cap);
    if (screen != nullptr) {
        state.badge = loadKeyedBitmap(expBadgeBmp, expBadgeBmpSize, screen);
        state.cap = loadKeyedBitmap(expCapBmp, expCapBmpSize, screen);
    }
    if (state.font == nullptr && TTF_Init() == 0) {
        state.font = TTF_OpenFontRW(SDL_RWFromConstMem(expFontData, static_cast<int>(expFontDataSize)), 1, FontPoints);
        if (state.font == nullptr)
            TTF_Quit();
    }
}

void splitDescription(const char* text, std::string& line1, std::string& line2)
{
    line1.clear();
    line2.clear();
    const std::string whole = text;
    if (whole.size() <= LineBytes) {
        line1 = whole;
        return;
    }
    for (size_t i = LineBytes; i >= 1; --i) {
        if (whole[i] == ' ') {
            line1 = whole.substr(0, i);
            line2 = whole.substr(i + 1);
            return;
        }
    }
}

void notifierPush(int number, int points, const char* title, const char* description)
{
    Notification note;
    note.number = number;
    note.points = points;
    note.start = now();
    note.riseEnd = RiseEnd;
    note.growEnd = GrowEnd;
    if (title != nullptr)
        note.heading = title;
    note.titleEnd = note.heading.empty() ? GrowEnd : GrowEnd + ShowLength;
    if (description != nullptr)
        splitDescription(description, note.line1, note.line2);
    note.textEnd = note.line1.empty() ? note.titleEnd : note.titleEnd + ShowLength;
    note.sinkEnd = note.textEnd + SinkLength;
    notifierState().queue.push_back(note);
}

void notifierDraw()
{
    NotifierState& state = notifierState();
    const uint32_t tick = now();
    if (!state.started) {
        state.started = 1;
        if (!state.queue.empty())
            state.queue.front().start = tick;
    }
    if (state.queue.empty())
        return;
    if (!state.visible) {
        state.queue.erase(state.queue.begin());
        return;
    }
    if (!drawHead(tick - state.queue.front().start, state.queue.front()))
        removeHead(tick);
}

int notifierBusy()
{
    return notifierState().queue.empty() ? 0 : 1;
}

int notifierTopRow()
{
    return BoxTop - TextRaise;  // the raised text; the badge and the box start lower
}

void notifierSetVisible(int value)
{
    notifierState().visible = value;
}

void notifierRelease()
{
    NotifierState& state = notifierState();
    state.target = nullptr;
    freeSurface(state.badge);
    freeSurface(state.cap);
}

// A banner shows four lines at most; room for twice that keeps the next banner's too.
static constexpr size_t RenderedLineCapacity = 8;

static RenderedNotifierLine* renderedLine(TTF_Font* font, const char* text, SDL_Color colour)
{
    std::vector<RenderedNotifierLine>& lines = notifierState().lines;
    const uint32_t packed = uint32_t(colour.r) << 16 | uint32_t(colour.g) << 8 | colour.b;
    for (RenderedNotifierLine& line : lines)
        if (line.font == font && line.colour == packed && line.text == text)
            return &line;
    SDL_Surface* rendered = TTF_RenderText_Blended(font, text, colour);
    if (rendered == nullptr)
        return nullptr;
    if (lines.size() >= RenderedLineCapacity) {
        SDL_FreeSurface(lines.front().surface);
        lines.erase(lines.begin());
    }
    RenderedNotifierLine line;
    line.font = font;
    line.text = text;
    line.colour = packed;
    line.surface = rendered;
    lines.push_back(std::move(line));
    return &lines.back();
}

static void forgetRenderedLines()
{
    for (RenderedNotifierLine& line : notifierState().lines)
        SDL_FreeSurface(line.surface);
    notifierState().lines.clear();
}

static bool sameFormat(const SDL_PixelFormat& a, const SDL_PixelFormat& b)
{
    return a.BytesPerPixel == b.BytesPerPixel && a.Rmask == b.Rmask && a.Gmask == b.Gmask && a.Bmask == b.Bmask &&
           a.Amask == b.Amask;
}

// The rows of rect on the surface against, from or into pixels packed row by row.
static bool rowsEqual(const SDL_Surface* surface, const SDL_Rect& rect, const std::vector<uint8_t>& kept)
{
    const size_t rowBytes = size_t(rect.w) * surface->format->BytesPerPixel;
    if (kept.size() != rowBytes * rect.h)
        return false;
    const uint8_t* row = static_cast<const uint8_t*>(surface->pixels) + rect.y * surface->pitch +
                         rect.x * surface->format->BytesPerPixel;
    for (int y = 0; y < rect.h; ++y, row += surface->pitch)
        if (std::memcmp(row, kept.data() + y * rowBytes, rowBytes) != 0)
            return false;
    return true;
}

static void copyRows(SDL_Surface* surface, const SDL_Rect& rect, std::vector<uint8_t>& kept, bool out)
{
    const size_t rowBytes = size_t(rect.w) * surface->format->BytesPerPixel;
    if (out)
        kept.resize(rowBytes * rect.h);
    uint8_t* row =
        static_cast<uint8_t*>(surface->pixels) + rect.y * surface->pitch + rect.x * surface->format->BytesPerPixel;
    for (int y = 0; y < rect.h; ++y, row += surface->pitch) {
        if (out)
            std::memcpy(kept.data() + y * rowBytes, row, rowBytes);
        else
            std::memcpy(row, kept.data() + y * rowBytes, rowBytes);
    }
}

// Draws the line at place from its blend over the pixels there, blending it anew (on a
// copy of those pixels, exactly as SDL blends it onto the surface) when they are not the
// ones it was last blended over. False when it cannot: the caller blits it as usual.
static bool drawKeptLine(SDL_Surface* surface, RenderedNotifierLine& line, const SDL_Rect& place)
{
    const SDL_PixelFormat* f = surface->format;
    const SDL_Rect& clip = surface->clip_rect;
    if ((f->BytesPerPixel != 2 && f->BytesPerPixel != 4) || place.x < clip.x || place.y < clip.y ||
        place.x + place.w > clip.x + clip.w || place.y + place.h > clip.y + clip.h)
        return false;
    if (SDL_MUSTLOCK(surface) && SDL_LockSurface(surface) < 0)
        return false;
    bool drawn = sameFormat(line.blendFormat, *f) && rowsEqual(surface, place, line.under);
    if (!drawn) {
        SDL_Surface* scratch = SDL_CreateRGBSurface(SDL_SWSURFACE, place.w, place.h, f->BitsPerPixel, f->Rmask,
                                                    f->Gmask, f->Bmask, f->Amask);
        if (scratch != nullptr) {
            SDL_Rect whole{0, 0, place.w, place.h};
            copyRows(surface, place, line.under, true);
            copyRows(scratch, whole, line.under, false);
            SDL_BlitSurface(line.surface, nullptr, scratch, &whole);
            copyRows(scratch, whole, line.blended, true);
            line.blendFormat = *f;
            SDL_FreeSurface(scratch);
            drawn = true;
        }
    }
    if (drawn)
        copyRows(surface, place, line.blended, false);
    if (SDL_MUSTLOCK(surface))
        SDL_UnlockSurface(surface);
    return drawn;
}

void drawNotifierText(SDL_Surface* surface, const char* text, int x, int y, uint8_t r, uint8_t g, uint8_t b,
                      TTF_Font* font)
{
    if (text == nullptr || text[0] == '\0' || font == nullptr || surface == nullptr)
        return;
    RenderedNotifierLine* line = renderedLine(font, text, SDL_Color{r, g, b, 0});
    if (line == nullptr)
        return;
    SDL_Rect where{static_cast<Sint16>(x), static_cast<Sint16>(y), static_cast<Uint16>(line->surface->w),
                   static_cast<Uint16>(line->surface->h)};
    if (!drawKeptLine(surface, *line, where))
        SDL_BlitSurface(line->surface, nullptr, surface, &where);
}

void notifierSetClock(NotifierClock clock)
{
    clockSource = clock;
}

void notifierReset()
{
    NotifierState& state = notifierState();
    notifierRelease();
    forgetRenderedLines();
    if (state.font != nullptr) {
        TTF_CloseFont(state.font);
        TTF_Quit();
    }
    state = NotifierState{};
    clockSource = nullptr;
}
