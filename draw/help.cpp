// The help's pages and how they are laid out and drawn. The pages teach the game as it
// plays here: the deck and the capture values, capturing fifteen, laying and the steal,
// the sweeps, the points, the two rules, pairs, and the touches and keys.
#include "draw/help.h"

#include <cstdio>
#include <string>

#include "draw/backdrop.h"
#include "draw/boxes.h"
#include "draw/canvas.h"
#include "draw/controls.h"
#include "draw/images.h"
#include "draw/messages.h"
#include "draw/text.h"

namespace {

// The figure index 0 is only a filler here: layOutHelpPage reads it for picture blocks alone, so a
// text block never reaches a figure through it.
constexpr HelpBlock paragraph(Text text)
{
    return HelpBlock{HelpBlock::Paragraph, text, 0};
}
constexpr HelpBlock list(Text text)
{
    return HelpBlock{HelpBlock::List, text, 0};
}
// `figure` counts within the page's own figures, not over all pages. Text::Count stands where
// there is no text and must not be looked up; the layout leaves a picture block before it reads
// the paragraph.
constexpr HelpBlock picture(int figure)
{
    return HelpBlock{HelpBlock::Picture, Text::Count, figure};
}
// A card without a caption: Text::Count fills the field, and placeFigure looks at `captioned`
// before it asks for the words. x is a screen column, while top counts down from the picture's top
// edge.
constexpr HelpCard card(int suit, int rank, int x, int top, bool marked)
{
    return HelpCard{suit, rank, x, top, marked, false, Text::Count};
}
constexpr HelpCard card(int suit, int rank, int x, int top, bool marked, Text caption)
{
    return HelpCard{suit, rank, x, top, marked, true, caption};
}

// Each page gives its title, its blocks and their number, then its figures; a figure gives its
// height, its cards and their number, its boxes and their number. The numbers are written by hand
// and bound the layout's loops, so a block, card or box added without raising its number is not
// shown. Ranks count from 0: on the second page the marked ranks 4, 2 and 6 are a five, a three
// and a seven, which make fifteen.
const HelpPage Pages[HelpPageCount] = {
    {Text::Help1Title,
     {paragraph(Text::Help1Deck), paragraph(Text::Help1Values), picture(0), paragraph(Text::Help1Corners)},
     4,
     {{82,
       {card(Coins, 0, 20, 4, false, Text::Help1Ace), card(Cups, 6, 62, 4, false, Text::Help1Seven),
        card(Swords, 7, 150, 4, false, Text::Help1Jack), card(Clubs, 8, 200, 4, false, Text::Help1Knight),
        card(Coins, 9, 250, 4, false, Text::Help1King)},
       5,
       {},
       0}}},
    {Text::Help2Title,
     {paragraph(Text::Help2Capture), paragraph(Text::Help2Table), picture(0), paragraph(Text::Help2Example),
      paragraph(Text::Help2ByTouch), paragraph(Text::Help2Hint)},
     6,
     {{68,
       {card(Cups, 4, 50, 2, true), card(Swords, 2, 86, 2, true), card(Coins, 5, 122, 2, false),
        card(Clubs, 6, 236, 2, true, Text::Help2YourCard)},
       4,
       {},
       0}}},
    {Text::Help3Title,
     {paragraph(Text::Help3Laying), paragraph(Text::Help3Careful), picture(0), paragraph(Text::Help3Example),
      paragraph(Text::Help3Advice)},
     5,
     {{74,
       {card(Cups, 1, 20, 6, false), card(Clubs, 3, 56, 6, false), card(Coins, 8, 120, 6, true, Text::Help3YouLay)},
       3,
       {},
       0}}},
    {Text::Help4Title,
     {paragraph(Text::Help4Sweep), paragraph(Text::Help4DealerSweep), picture(0), paragraph(Text::Help4Example),
      paragraph(Text::Help4Deals)},
     5,
     {{60,
       {card(Cups, 0, 20, 4, true), card(Coins, 2, 56, 4, true), card(Swords, 4, 92, 4, true),
        card(Clubs, 5, 128, 4, true)},
       4,
       {},
       0}}},
    // The seven of coins stands beside the list of the points, right of its lines.
    {Text::Help5Title,
     {picture(0), paragraph(Text::Help5Counted), list(Text::Help5Points), paragraph(Text::Help5Ties),
      paragraph(Text::Help5Summary), paragraph(Text::Help5Waits)},
     6,
     {{0, {card(Coins, 6, 250, 4, false, Text::Help5Velo)}, 1, {}, 0}}},
    {Text::Help6Title,
     {paragraph(Text::Help6Choose), list(Text::Help6Simple), list(Text::Help6Complete), picture(0),
      paragraph(Text::Help6Sevens), paragraph(Text::Help6Same)},
     6,
     {{62,
       {card(Coins, 6, 20, 6, false), card(Cups, 6, 56, 6, false), card(Swords, 6, 92, 6, false),
        card(Clubs, 6, 128, 6, false)},
       4,
       {},
       0}}},
    // The four seats as the match screen has them: the partner at the top, the rivals
    // right and left, the human at the bottom.
    {Text::Help7Title,
     {paragraph(Text::Help7Pairs), picture(0), paragraph(Text::Help7Tally), paragraph(Text::Help7Alone)},
     4,
     {{102,
       {},
       0,
       {{{120, 8, 80, 18}, Text::SeatPartner},
        {{40, 38, 64, 18}, Text::SeatRival},
        {{216, 38, 64, 18}, Text::SeatRival},
        {{120, 68, 80, 18}, Text::SeatYou}},
       4}}},
    {Text::Help8Title,
     {paragraph(Text::Help8Touch), paragraph(Text::Help8Controls), paragraph(Text::Help8TitleScreen),
      paragraph(Text::Help8Keyboard), paragraph(Text::Help8Others)},
     5,
     {}},
};

// The fourth member of these colours has no effect, since draw passes on only red, green and blue.
constexpr SDL_Color TitleColour = {255, 212, 56, 0};
constexpr SDL_Color TextColour = {255, 255, 255, 0};
constexpr SDL_Color CaptionColour = {200, 230, 200, 0};
constexpr ButtonColours DimButton = {{96, 96, 104}, {48, 48, 56}};

void draw(const char* line, int x, int y, SDL_Color colour)
{
    drawText(canvas.screen, line, x, y, colour.r, colour.g, colour.b);
}

// A picture's cards, captions and boxes at their places, its top at y.
void placeFigure(const HelpFigure& figure, int y, HelpLayout& layout, std::vector<HelpLine>& captions)
{
    // Captions go to a list of their own, because the caller puts them behind all the paragraph
    // lines, whichever block the picture is in.
    for (int i = 0; i < figure.cardCount; ++i) {
        const HelpCard& c = figure.cards[i];
        layout.cards.push_back(PlacedHelpCard{c.suit, c.rank, c.x, y + c.top, c.marked});
        if (c.captioned) {
            const char* caption = text(c.caption);
            // Centred on the card: a caption wider than the card gives a negative half difference
            // and reaches past it on both sides.
            captions.push_back(
                HelpLine{caption, c.x + (CardWidth - textWidth(caption)) / 2, y + c.top + CardHeight + HelpCaptionGap});
        }
    }
    for (int i = 0; i < figure.boxCount; ++i) {
        // A copy, as the page table is constant; only its top moves, since the boxes' left edges
        // are already screen columns.
        Area area = figure.boxes[i].area;
        area.top += y;
        layout.boxes.push_back(PlacedHelpBox{area, text(figure.boxes[i].word)});
    }
}

void drawCard(const PlacedHelpCard& card)
{
    Card shown = {card.suit, card.rank, card.marked ? 1 : 0};
    blitPicture(images.cardFaces[cardIndex(shown)], card.x, card.y);
    // The shade goes over the face, so it has to be drawn after it.
    if (card.marked)
        blitPicture(images.selectionShade, card.x, card.y);
}

void drawBox(const PlacedHelpBox& box)
{
    drawDarkBox(makeRect(box.area.left, box.area.top, box.area.width, box.area.height));
    int x = box.area.left + (box.area.width - textWidth(box.word)) / 2;
    // Centres a text nine pixels high, then moves it one down: in a box 18 high it starts at (18 -
    // 9) / 2 + 1 = 5 rows below the top.
    draw(box.word, x, box.area.top + (box.area.height - 9) / 2 + 1, TextColour);
}

// Pages count from 0; a number below the first gives the first, and one past the end gives the
// last, so the table is never read outside its bounds.
int shownPage(int page)
{
    return page < 0 ? 0 : page >= HelpPageCount ? HelpPageCount - 1 : page;
}

}  // namespace

const HelpPage& helpPage(int page)
{
    return Pages[shownPage(page)];
}

// Walks the blocks from the top down with y as the next free row, and only places things;
// drawHelpPage does the drawing. Wrapping and centring measure texts in the game's font, so
// canvas.font must be set first: without it every width is 0 and lines break only at "\n".
HelpLayout layOutHelpPage(int page)
{
    const HelpPage& shown = helpPage(page);
    HelpLayout layout;
    layout.title = text(shown.title);
    std::vector<HelpLine> captions;
    int y = HelpTextTop;
    bool afterText = false;  // the last block was text: a paragraph keeps its gap from it
    for (int i = 0; i < shown.blockCount; ++i) {
        const HelpBlock& block = shown.blocks[i];
        if (block.kind == HelpBlock::Picture) {
            const HelpFigure& figure = shown.figures[block.figure];
            placeFigure(figure, y, layout, captions);
            // The height comes from the table and is not worked out from the cards. A height of 0,
            // as on the points page, leaves y where it was, so the text that follows starts level
            // with the picture and stands beside it.
            y += figure.height;
            afterText = false;
            continue;
        }
        // The gap goes before a block and depends on that block's kind, not on the one above. The
        // first block, and one right after a picture, get none.
        if (afterText)
            y += block.kind == HelpBlock::List ? HelpListGap : HelpParagraphGap;
        // An empty text still gives one empty line, and so takes up a line's height.
        for (const std::string& line : wrappedLines(text(block.paragraph), HelpTextWidth)) {
            layout.lines.push_back(HelpLine{line, HelpMargin, y});
            y += HelpLineHeight;
        }
        afterText = true;
    }
    // Must be taken before the captions are appended: it is the border in `lines` between
    // paragraphs and captions, by which drawHelpPage chooses their colours.
    layout.paragraphLines = layout.lines.size();
    layout.lines.insert(layout.lines.end(), captions.begin(), captions.end());
    return layout;
}

namespace {

void drawHelpPage(int page)
{
    // Clamped here as well as in helpPage, so that the page number and the dimmed controls agree
    // with the page laid out.
    page = shownPage(page);
    HelpLayout layout = layOutHelpPage(page);
    SDL_FillRect(canvas.screen, nullptr, SDL_MapRGB(canvas.screen->format, 12, 28, 12));
    draw(layout.title, HelpMargin, HelpTitleY, TitleColour);
    char number[16];
    std::snprintf(number, sizeof number, "%d/%d", page + 1, HelpPageCount);
    // Set from its right end, so the number keeps the same margin there however wide its digits
    // are.
    draw(number, 320 - HelpMargin - textWidth(number), HelpTitleY, TitleColour);
    for (size_t i = 0; i < layout.paragraphLines; ++i)
        draw(layout.lines[i].text.c_str(), layout.lines[i].x, layout.lines[i].y, TextColour);
    for (const PlacedHelpCard& card : layout.cards)
        drawCard(card);
    // The captions, from the border on; drawn after the cards, so one that touches a card stays
    // readable over it.
    for (size_t i = layout.paragraphLines; i < layout.lines.size(); ++i)
        draw(layout.lines[i].text.c_str(), layout.lines[i].x, layout.lines[i].y, CaptionColour);
    for (const PlacedHelpBox& box : layout.boxes)
        drawBox(box);
    // The first page has nothing before it, the last nothing after: their controls dim.
    drawButton("<", HelpPreviousButton, page > 0 ? BlueButton : DimButton);
    // Kept buttons are matched by their colours too, so the dim and the blue form of a control are
    // kept apart.
    drawButton(">", HelpNextButton, page < HelpPageCount - 1 ? BlueButton : DimButton);
    const char* foot = text(Text::HelpFoot);
    draw(foot, (320 - textWidth(foot)) / 2, HelpFootY, CaptionColour);
}

}  // namespace

void drawHelpScreen(int page)
{
    // Clamped before the page goes into `what`, so that numbers out of range share the first or
    // last page's kept picture.
    page = page < 0 ? 0 : page >= HelpPageCount ? HelpPageCount - 1 : page;
    // A page is the same every time: it is drawn once while it shows.
    std::string what;
    addToWhat(what, page);
    showStillScreen(HelpBackdrop, what, [page] { drawHelpPage(page); });
}
