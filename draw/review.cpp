// Drawing the review's pages: the hands' table and the worst moves with their positions
// drawn at half size.
#include "draw/review.h"

#include <SDL.h>

#include <cmath>
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "draw/advice.h"
#include "draw/backdrop.h"
#include "draw/boxes.h"
#include "draw/canvas.h"
#include "draw/controls.h"
#include "draw/images.h"
#include "draw/layout.h"
#include "draw/text.h"
#include "draw/texts.h"

namespace {

// These size only the coloured mark around a card; blitHalf takes half of whatever picture it is
// given. The two fit together for card faces of about 32 by 50 pixels, so a change of the faces'
// size needs a change here.
constexpr int SmallCardWidth = 16, SmallCardHeight = 25;

void drawCentred(const char* text, int y, int red, int green, int blue)
{
    drawText(canvas.screen, text, (320 - textWidth(text)) / 2, y, red, green, blue);
}

// The shade sets only the blue part, so 255 is white and lower values turn yellower; the line for
// the move played uses 200.
void write(const std::string& text, int x, int y, int shade = 255)
{
    drawText(canvas.screen, text.c_str(), x, y, 255, 255, shade);
}

// A picture at half its size, every other pixel of every other row (its colour key
// kept out), onto the screen at (x, y).
void blitHalf(SDL_Surface* picture, int x, int y)
{
    SDL_Surface* screen = canvas.screen;
    // Pixels are copied as raw bytes without conversion, so a picture with another pixel size is
    // left out.
    if (!picture || picture->format->BytesPerPixel != screen->format->BytesPerPixel)
        return;
    if (SDL_LockSurface(picture) != 0)
        return;
    // Both surfaces must be locked while their pixels are touched. When the second lock fails the
    // first is released again, and the card is simply not drawn.
    if (SDL_LockSurface(screen) != 0) {
        SDL_UnlockSurface(picture);
        return;
    }
    int bytes = screen->format->BytesPerPixel;
    bool keyed = (picture->flags & SDL_SRCCOLORKEY) != 0;
    // Halving rounds down, so the last row or column of an odd size is dropped: 33 pixels wide
    // gives 16.
    for (int row = 0; row < picture->h / 2; ++row)
        for (int column = 0; column < picture->w / 2; ++column) {
            int sx = 2 * column, sy = 2 * row, dx = x + column, dy = y + row;
            // Writing straight into the pixels goes round SDL's own clipping, so each pixel
            // outside the screen has to be skipped here.
            if (dx < 0 || dy < 0 || dx >= screen->w || dy >= screen->h)
                continue;
            const Uint8* from = static_cast<const Uint8*>(picture->pixels) + sy * picture->pitch + sx * bytes;
            Uint32 pixel = 0;
            // Copying into a zeroed 32-bit value works at any alignment, and on a little-endian
            // machine a 16-bit pixel lands in the low half, where it can be compared with the
            // colour key.
            std::memcpy(&pixel, from, static_cast<size_t>(bytes));
            if (keyed && pixel == picture->format->colorkey)
                continue;
            std::memcpy(static_cast<Uint8*>(screen->pixels) + dy * screen->pitch + dx * bytes, &pixel,
                        static_cast<size_t>(bytes));
        }
    SDL_UnlockSurface(screen);
    SDL_UnlockSurface(picture);
}

// A card at half size; a mark of colour around it (none when marked is false).
void drawSmallCard(const Card& c, int x, int y, bool marked, Uint8 r, Uint8 g, Uint8 b)
{
    if (marked) {
        // The mark is a filled rectangle of 20 by 29 pixels, two more on each side than the card.
        // It has to be drawn first, so that the card covers all but its border.
        SDL_Rect frame = makeRect(x - 2, y - 2, SmallCardWidth + 4, SmallCardHeight + 4);
        SDL_FillRect(canvas.screen, &frame, SDL_MapRGB(canvas.screen->format, r, g, b));
    }
    // The rank is checked before cardIndex so that a card without a proper rank never picks a
    // face.
    if (isOccupied(c) && c.rank >= 0 && c.rank < RankCount)
        blitHalf(images.cardFaces[cardIndex(c)], x, y);
}

// Whether a line of advice names the better move: it opens as the sentences that do
// ("Mejor: ...", "Con el 5 de oros ...").
bool namesTheBetterMove(const std::string& line)
{
    for (Text opening : {Text::AdviceBetter, Text::AdviceSweepWith, Text::AdviceSevenWith, Text::AdviceCapturesWith}) {
        std::string format = text(opening);
        // Only the words before the first placeholder are compared: a format "Mejor: %s" gives
        // "Mejor: ". Without any '%' the whole text is the opening.
        std::string start = format.substr(0, format.find('%'));
        // A format that begins with its placeholder leaves an empty start, which would match every
        // line, so it is passed over.
        if (!start.empty() && line.compare(0, start.size(), start) == 0)
            return true;
    }
    return false;
}

// The grade's numeric value is the index, so the order of Grade and that of the counts must stay
// the same.
int countOf(const HandReview& hand, Grade grade)
{
    return hand.grades[static_cast<int>(grade)];
}

void drawSummaryPage(const MatchReview& review)
{
    drawCentred(text(Text::ReviewHeading), 4, 255, 212, 56);
    static const Text heads[] = {Text::ReviewHandColumn,    Text::ReviewBestColumn,    Text::ReviewGoodColumn,
                                 Text::ReviewInexactColumn, Text::ReviewMistakeColumn, Text::ReviewSeriousColumn,
                                 Text::ReviewAccuracyColumn};
    static const int columns[] = {12, 60, 100, 140, 180, 220, 264};
    for (int i = 0; i < 7; ++i)
        drawText(canvas.screen, text(heads[i]), columns[i], 22, 200, 230, 200);
    // With 15 hands first is 3 and the rows are numbered 4 to 15. Twelve rows of 12 pixels from y
    // = 36 put the last at 168, clear of the foot at 196.
    size_t first = review.hands.size() > 12 ? review.hands.size() - 12 : 0;  // the last twelve
    int y = 36;
    for (size_t h = first; h < review.hands.size(); ++h, y += 12) {
        const HandReview& hand = review.hands[h];
        int values[] = {static_cast<int>(h + 1),       countOf(hand, Grade::Best),
                        countOf(hand, Grade::Good),    countOf(hand, Grade::Inexact),
                        countOf(hand, Grade::Mistake), countOf(hand, Grade::SeriousMistake)};
        for (int i = 0; i < 6; ++i)
            write(std::to_string(values[i]), columns[i] + 4, y);
        // A hand with no graded move has no share to show, so it gets a dash.
        write(hand.graded > 0 ? std::to_string(accuracyOf(hand)) + " %" : "-", columns[6] + 4, y);
    }
    const char* foot = text(review.worst.empty() ? Text::ReviewNoMistake : Text::ReviewSeeWorst);
    drawCentred(foot, 196, 255, 255, 255);
}

// Takes pages from 1 to the number of worst moves; drawReviewScreen keeps other values away. Each
// entry of worst is an index into both decisions and judgements, which must therefore run in step.
void drawMovePage(const ReviewWork& work, const MatchReview& review, int page)
{
    size_t index = static_cast<size_t>(review.worst[static_cast<size_t>(page - 1)]);
    const Decision& d = work.decisions[index];
    const Judgement& j = work.judgements[index];
    const GameState& s = d.before;
    std::string heading =
        sentence(Text::ReviewMoveHeading,
                 {std::to_string(page), std::to_string(reviewPages(review) - 1), std::to_string(d.hand + 1)});
    drawCentred(heading.c_str(), 4, 255, 212, 56);
    std::string what = sentence(Text::ReviewLost, {gradeWords(j.grade), lossWords(j.loss)});
    drawCentred(what.c_str(), 16, 255, 255, 255);
    // The table, ten cards a row, and the hand under it: red round the move played, green
    // round the better one.
    const Move& played = j.moves[j.played].move;
    const Move& best = j.moves[j.best].move;
    int shown = 0;
    for (int slot = 0; slot < TableSlots; ++slot) {
        const Card& c = s.table.slots[slot];
        if (!isOccupied(c))
            continue;
        // Places are counted by cards shown, not by slot, so empty slots leave no gaps: the 13th
        // card has shown = 12 and lands at x = 108, y = 58.
        int x = 70 + 19 * (shown % 10), y = 30 + 28 * (shown / 10);  // up to three rows: 21 cards
        // Bit n of taken stands for table slot n, so the test uses the slot and not the place on
        // the screen. A card in both moves is marked green.
        bool inBest = (best.taken >> slot) & 1u, inPlayed = (played.taken >> slot) & 1u;
        drawSmallCard(c, x, y, inBest || inPlayed, inBest ? 60 : 220, inBest ? 200 : 60, 60);
        shown += 1;
    }
    write(text(Text::ReviewTable), 12, 38);
    write(text(Text::ReviewHand), 12, 126);
    for (int slot = 0; slot < HandSlots; ++slot) {
        const Card& c = s.hands[s.currentPlayer].slots[slot];
        // Unlike on the table, an empty hand slot keeps its place. When both moves play the same
        // card it is green, and the difference shows only in the table cards taken.
        bool isBest = best.handSlot == slot, isPlayed = played.handSlot == slot;
        drawSmallCard(c, 70 + 22 * slot, 118, isBest || isPlayed, isBest ? 60 : 220, isBest ? 200 : 60, 60);
    }
    std::string playedLine = sentence(Text::ReviewPlayed, {moveWords(s, played)});
    write(playedLine, 12, 150, 200);
    std::vector<std::string> why = adviceLines(s, j);
    int y = 163;
    for (const std::string& line : why) {
        write(line, 12, y);
        y += 12;
    }
    // The better move, unless the words above name it already.
    bool named = false;
    // After this y stands just below the advice: two lines at 163 and 175 leave the better move at
    // 187.
    for (const std::string& line : why)
        named = named || namesTheBetterMove(line);
    if (!named)
        write(sentence(Text::AdviceBetter, {moveWords(s, best)}), 12, y);
}

}  // namespace

int reviewPages(const MatchReview& review)
{
    return 1 + static_cast<int>(review.worst.size());
}

// Rounds to tenths first and splits afterwards, so 1.26 becomes 13 and is written with 1 and 3,
// while 0.96 becomes 10 and gets the singular wording. The loss should not be negative, or both
// parts could carry a minus sign.
std::string lossWords(double loss)
{
    int tenths = static_cast<int>(std::lround(loss * 10));
    if (tenths == 10)
        return text(Text::LossOnePoint);
    return sentence(Text::LossPoints, {std::to_string(tenths / 10), std::to_string(tenths % 10)});
}

void drawReviewScreen(const ReviewWork& work, const MatchReview& review, int page)
{
    clearScreen();
    // Any page outside the worst moves falls back to the summary, which also keeps the index in
    // drawMovePage within range.
    if (page <= 0 || page >= reviewPages(review))
        drawSummaryPage(review);
    else
        drawMovePage(work, review, page);
    drawButton(text(Text::BackWord), ReviewBackButton, GreenButton);
    if (reviewPages(review) > 1) {
        char where[24];
        std::snprintf(where, sizeof where, "%d/%d", page + 1, reviewPages(review));
        drawText(canvas.screen, where, 290 - textWidth(where), 224, 200, 230, 200);
    }
}
