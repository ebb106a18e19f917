// Drawing the results of a match (kept drawn while they show) and the question whether
// to leave one.
#include "draw/results.h"

#include <cstdio>
#include <vector>

#include "draw/backdrop.h"
#include "draw/boxes.h"
#include "draw/canvas.h"
#include "draw/controls.h"
#include "draw/images.h"
#include "draw/layout.h"
#include "draw/messages.h"
#include "draw/text.h"
#include "draw/texts.h"

namespace {

// Centres on a canvas 320 pixels wide: a text of 100 pixels starts at x = 110. Nothing is cut or
// wrapped here, so a text wider than 320 would start left of the edge.
void drawCentred(const char* text, int y, int red, int green, int blue)
{
    drawText(canvas.screen, text, (320 - textWidth(text)) / 2, y, red, green, blue);
}

SDL_Rect rectOf(const Area& area)
{
    return makeRect(area.left, area.top, area.width, area.height);
}

}  // namespace

namespace {

// Every text of the results, as drawn: the winner, each side's name, points hand by hand
// and total, the line under them.
constexpr int ShownHands = 8;  // the last ones, when a match had more

// The winner and the names are only pointed at, so those strings must stay alive until the results
// are drawn; the totals and the line are characters of its own.
struct ResultsTexts {
    const char* winner;
    int sides;
    const char* names[MaxPlayers];
    int firstHand;  // the number of the first hand shown (from 1)
    int hands;  // the hands shown
    int points[MaxPlayers][ShownHands];
    char totals[MaxPlayers][12];
    char line[96];
};

// Works out every match value before anything is drawn, so that drawResultsScreen can describe the
// picture and draw it from the same values. A hand gets a column only through its HandEnd event.
ResultsTexts resultsTexts(const GameState& state, int winningSide, const MatchRecord& record)
{
    ResultsTexts texts{};
    texts.winner = winnerText(state.settings, winningSide);
    texts.sides = sideCount(state.settings);
    std::vector<const GameEvent*> ends;
    for (const HandRecord& hand : record.hands)
        for (const GameEvent& event : hand.events)
            if (event.kind == EventKind::HandEnd)
                ends.push_back(&event);
    // With 11 finished hands first is 3, so the columns show hands 4 to 11; with 8 or fewer it is
    // 0. The comparison comes before the subtraction because size_t would wrap below zero.
    size_t first = ends.size() > ShownHands ? ends.size() - ShownHands : 0;
    texts.firstHand = static_cast<int>(first) + 1;
    texts.hands = static_cast<int>(ends.size() - first);
    for (int side = 0; side < texts.sides && side < MaxPlayers; ++side) {
        texts.names[side] = sideName(state.settings, side);
        for (int h = 0; h < texts.hands; ++h)
            texts.points[side][h] = sidePointsTotal(ends[first + static_cast<size_t>(h)]->points.side[side]);
        // The total is the state's own tally, not the sum of the columns, so it does not depend on
        // how many hands are shown.
        std::snprintf(texts.totals[side], sizeof texts.totals[side], "%d", state.tallies[side].total);
    }
    // This counts the hands in the record, not the columns shown, so it may be more than
    // ShownHands. Both wordings get the same two arguments, the target score first, and a
    // translation must keep that order.
    int hands = static_cast<int>(record.hands.size());
    std::snprintf(texts.line, sizeof texts.line,
                  text(hands == 1 ? Text::ResultsTargetOneHand : Text::ResultsTargetHands), state.settings.targetScore,
                  hands);
    return texts;
}

// Right-aligned in a column ending at x.
void drawRight(const char* text, int x, int y, int shade)
{
    drawText(canvas.screen, text, x - textWidth(text), y, 255, 255, shade);
}

// Draws from the prepared texts alone, apart from fixed words and pictures. The title picture must
// be loaded, since its width is read without a check.
void drawResults(const ResultsTexts& texts, int winningSide)
{
    clearScreen();
    blitPicture(images.menuTitle, 160 - images.menuTitle->w / 2, ResultsPictureY);
    drawDarkBox(rectOf(ResultsBox));
    int y = ResultsBox.top + 6;
    drawCentred(text(Text::ResultsHeading), y, 255, 212, 56);
    drawCentred(texts.winner, y + 16, 255, 255, 255);
    // The hands' numbers, then every side's points hand by hand and its total, the
    // winner's in yellow.
    int namesX = ResultsBox.left + 8, handsX = ResultsBox.left + 86, totalX = ResultsBox.left + ResultsBox.width - 10;
    int headY = y + 34;
    drawText(canvas.screen, text(Text::SummaryHand), namesX, headY, 200, 230, 200);
    for (int h = 0; h < texts.hands; ++h) {
        char number[8];
        std::snprintf(number, sizeof number, "%d", texts.firstHand + h);
        // The hands' columns end 18 pixels apart, numbers and points alike: the eighth ends at
        // handsX + 126, which is 212 pixels from the box's left edge. Raising ShownHands moves the
        // last column towards the totals.
        drawText(canvas.screen, number, handsX + 18 * h - textWidth(number), headY, 200, 230, 200);
    }
    const char* total = text(Text::SummaryTotal);
    drawText(canvas.screen, total, totalX - textWidth(total), headY, 200, 230, 200);
    int rowY = headY + 13;
    for (int side = 0; side < texts.sides && side < MaxPlayers; ++side, rowY += 12) {
        // The shade is only the blue part of the colour: 0 gives the winner yellow, 255 gives the
        // others white.
        int shade = side == winningSide ? 0 : 255;
        drawText(canvas.screen, texts.names[side], namesX, rowY, 255, 255, shade);
        for (int h = 0; h < texts.hands; ++h) {
            char points[8];
            std::snprintf(points, sizeof points, "%d", texts.points[side][h]);
            drawRight(points, handsX + 18 * h, rowY, shade);
        }
        drawRight(texts.totals[side], totalX, rowY, shade);
    }
    drawCentred(texts.line, ResultsBox.top + ResultsBox.height - 16, 200, 230, 200);
    drawButton(text(Text::BackToTitleWord), BackToTitleButton, BlueButton);
    drawButton(text(Text::PlayAgainWord), PlayAgainButton, GreenButton);
    drawButton(text(Text::ReviewWord), ReviewButton, BlueButton);
}

}  // namespace

void drawResultsScreen(const GameState& state, int winningSide, const MatchRecord& record)
{
    const ResultsTexts texts = resultsTexts(state, winningSide, record);
    // This string tells one results picture from another, so a match value newly drawn in
    // drawResults belongs in it too. The winning side goes in besides the winner's text because it
    // also decides which row is yellow.
    std::string what;
    addToWhat(what, texts.winner);
    addToWhat(what, winningSide);
    addToWhat(what, texts.firstHand);
    for (int side = 0; side < texts.sides && side < MaxPlayers; ++side) {
        addToWhat(what, texts.names[side]);
        for (int h = 0; h < texts.hands; ++h)
            addToWhat(what, texts.points[side][h]);
        addToWhat(what, texts.totals[side]);
    }
    addToWhat(what, texts.line);
    // The callback refers to this function's locals, so it may be called only while
    // showStillScreen runs and must not be stored for later.
    showStillScreen(ResultsBackdrop, what, [&] { drawResults(texts, winningSide); });
}

namespace {

// A yes-or-no question in its box: one line, or two closer together.
void drawYesNoQuestion(const char* first, const char* second)
{
    drawDarkBox(rectOf(LeaveQuestionBox));
    // A null second line chooses the single-line form, placed 8 pixels down; two lines go at 3 and
    // 15 to fit the same box, leaving the buttons where they are.
    if (second) {
        drawCentred(first, LeaveQuestionBox.top + 3, 255, 255, 255);
        drawCentred(second, LeaveQuestionBox.top + 15, 255, 255, 255);
    } else {
        drawCentred(first, LeaveQuestionBox.top + 8, 255, 255, 255);
    }
    drawButton(text(Text::YesWord), LeaveYesButton, RedButton);
    drawButton(text(Text::NoWord), LeaveNoButton, GreenButton);
}

}  // namespace

void drawLeaveQuestion()
{
    drawYesNoQuestion(text(Text::LeaveQuestion), nullptr);
}

void drawNewMatchQuestion()
{
    drawYesNoQuestion(text(Text::NewMatchQuestion), text(Text::KeptMatchLost));
}
