// Dark boxes under texts drawn over the table, and the widths of texts.
#include "draw/boxes.h"

#include <string>
#include <unordered_map>

#include "draw/canvas.h"
#include "draw/text.h"

namespace {

Uint32 mapped(SDL_Color colour)
{
    return SDL_MapRGB(canvas.screen->format, colour.r, colour.g, colour.b);
}

// The widths measured so far, for the font they were measured in: a frame measures the
// same few dozen texts again and again, and SDL_ttf works each out glyph by glyph.
struct MeasuredWidths {
    TTF_Font* font = nullptr;
    std::unordered_map<std::string, int> widths;
};

} // namespace

void drawDarkBox(SDL_Rect rect)
{
    fillRoundedRect(rect, mapped(DarkBoxEdge));
    fillRoundedRect(makeRect(rect.x + 1, rect.y + 1, rect.w - 2, rect.h - 2), mapped(DarkBoxBody));
}

int textWidth(const char* text)
{
    constexpr size_t Room = 512;
    static MeasuredWidths measured;
    if (!canvas.font || !text)
        return 0;
    if (measured.font != canvas.font) {
        measured.widths.clear();
        measured.font = canvas.font;
    }
    const auto known = measured.widths.find(text);
    if (known != measured.widths.end())
        return known->second;
    int w = 0, h = 0;
    if (TTF_SizeText(canvas.font, text, &w, &h) != 0)
        return 0;
    if (measured.widths.size() >= Room)
        measured.widths.clear();
    measured.widths.emplace(text, w);
    return w;
}

void drawBoxedText(const char* text, int x, int y)
{
    int height = canvas.font ? TTF_FontHeight(canvas.font) : 9;
    // One more pixel right and below for the text's shadow.
    drawDarkBox(makeRect(x - TextBoxPadX, y - TextBoxPadY, textWidth(text) + 2 * TextBoxPadX + 1,
                         height + 2 * TextBoxPadY + 1));
    drawText(canvas.screen, text, x, y, 255, 255, 255);
}
