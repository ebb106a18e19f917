// Dark boxes under texts drawn over the table, and the widths of texts.
#include "draw/boxes.h"

#include <cstdint>
#include <cstring>
#include <string>

#include "draw/canvas.h"
#include "draw/text.h"

namespace {

Uint32 mapped(SDL_Color colour)
{
    return SDL_MapRGB(canvas.screen->format, colour.r, colour.g, colour.b);
}

// The widths measured so far, for the font they were measured in: a frame measures the
// same few dozen texts again and again, and SDL_ttf works each out glyph by glyph. A
// table of texts by a hash of their bytes, each compared whole before its width is used.
struct MeasuredText {
    uint32_t hash = 0;
    std::string text;
    int width = -1;  // -1: no text measured in this place
};
constexpr size_t MeasuredPlaces = 256;
struct MeasuredWidths {
    TTF_Font* font = nullptr;
    MeasuredText places[MeasuredPlaces];
};

uint32_t hashOf(const char* text)
{
    uint32_t h = 2166136261u;
    for (const char* c = text; *c; ++c)
        h = (h ^ static_cast<unsigned char>(*c)) * 16777619u;
    return h;
}

}  // namespace

void drawDarkBox(SDL_Rect rect)
{
    if (recordingDrawings())
        noteDrawn(DrawnItem::Box, nullptr, rect);
    fillRoundedRect(rect, mapped(DarkBoxEdge));
    fillRoundedRect(makeRect(rect.x + 1, rect.y + 1, rect.w - 2, rect.h - 2), mapped(DarkBoxBody));
}

int textWidth(const char* text)
{
    static MeasuredWidths measured;
    if (!canvas.font || !text)
        return 0;
    if (measured.font != canvas.font) {
        for (MeasuredText& place : measured.places)
            place.width = -1;
        measured.font = canvas.font;
    }
    // A text takes its hash's place; another text with the same place takes it over.
    const uint32_t hash = hashOf(text);
    MeasuredText& place = measured.places[hash % MeasuredPlaces];
    if (place.width >= 0 && place.hash == hash && std::strcmp(place.text.c_str(), text) == 0)
        return place.width;
    int w = 0, h = 0;
    if (TTF_SizeText(canvas.font, text, &w, &h) != 0)
        return 0;
    place.hash = hash;
    place.text = text;
    place.width = w;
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

std::vector<std::string> wrappedLines(const char* text, int width)
{
    std::vector<std::string> lines;
    std::string paragraph;
    auto wrapParagraph = [&] {
        std::string line;
        size_t start = 0;
        while (start <= paragraph.size()) {
            size_t end = paragraph.find(' ', start);
            std::string word = paragraph.substr(start, end == std::string::npos ? std::string::npos : end - start);
            std::string longer = line.empty() ? word : line + " " + word;
            if (!line.empty() && textWidth(longer.c_str()) > width) {
                lines.push_back(line);
                line = word;
            } else {
                line = longer;
            }
            if (end == std::string::npos)
                break;
            start = end + 1;
        }
        lines.push_back(line);
    };
    for (const char* c = text ? text : "";; ++c) {
        if (*c == '\n' || *c == '\0') {
            wrapParagraph();
            paragraph.clear();
            if (*c == '\0')
                break;
        } else {
            paragraph += *c;
        }
    }
    return lines;
}
