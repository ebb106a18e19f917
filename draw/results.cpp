// Drawing the results of a match (kept drawn while they show) and the question whether
// to leave one.
#include "draw/results.h"

#include <cstdio>

#include "draw/backdrop.h"
#include "draw/boxes.h"
#include "draw/canvas.h"
#include "draw/controls.h"
#include "draw/images.h"
#include "draw/layout.h"
#include "draw/messages.h"
#include "draw/text.h"

namespace {

void drawCentred(const char* text, int y, int red, int green, int blue)
{
    drawText(canvas.screen, text, (320 - textWidth(text)) / 2, y, red, green, blue);
}

SDL_Rect rectOf(const Area& area) { return makeRect(area.left, area.top, area.width, area.height); }

} // namespace

namespace {

// Every text of the results, as drawn: the winner, each side's name and total, the line
// under them.
struct ResultsTexts {
    const char* winner;
    int sides;
    const char* names[MaxPlayers];
    char totals[MaxPlayers][24];
    char line[48];
};

ResultsTexts resultsTexts(const GameState& state, int winningSide, int hands)
{
    ResultsTexts texts{};
    texts.winner = winnerText(state.settings, winningSide);
    texts.sides = sideCount(state.settings);
    for (int side = 0; side < texts.sides && side < MaxPlayers; ++side) {
        texts.names[side] = sideName(state.settings, side);
        std::snprintf(texts.totals[side], sizeof texts.totals[side], "%d puntos", state.tallies[side].total);
    }
    std::snprintf(texts.line, sizeof texts.line, "A %d puntos, en %d %s.", state.settings.targetScore, hands,
                  hands == 1 ? "mano" : "manos");
    return texts;
}

void drawResults(const ResultsTexts& texts, int winningSide)
{
    clearScreen();
    blitPicture(images.menuTitle, 160 - images.menuTitle->w / 2, ResultsPictureY);
    drawDarkBox(rectOf(ResultsBox));
    int y = ResultsBox.top + 6;
    drawCentred(ResultsHeading, y, 255, 212, 56);
    drawCentred(texts.winner, y + 16, 255, 255, 255);
    // Every side's total, the winner's in yellow.
    int rowY = y + 36;
    for (int side = 0; side < texts.sides && side < MaxPlayers; ++side, rowY += 12) {
        const char* total = texts.totals[side];
        int shade = side == winningSide ? 0 : 255;
        drawText(canvas.screen, texts.names[side], ResultsBox.left + 50, rowY, 255, 255, shade);
        drawText(canvas.screen, total, ResultsBox.left + ResultsBox.width - 50 - textWidth(total), rowY, 255, 255, shade);
    }
    drawCentred(texts.line, ResultsBox.top + ResultsBox.height - 16, 200, 230, 200);
    drawButton(BackToTitleWord, BackToTitleButton, BlueButton);
    drawButton(PlayAgainWord, PlayAgainButton, GreenButton);
}

} // namespace

void drawResultsScreen(const GameState& state, int winningSide, int hands)
{
    const ResultsTexts texts = resultsTexts(state, winningSide, hands);
    std::string what;
    addToWhat(what, texts.winner);
    addToWhat(what, winningSide);
    for (int side = 0; side < texts.sides && side < MaxPlayers; ++side) {
        addToWhat(what, texts.names[side]);
        addToWhat(what, texts.totals[side]);
    }
    addToWhat(what, texts.line);
    showStillScreen(ResultsBackdrop, what, [&] { drawResults(texts, winningSide); });
}

namespace {

// A yes-or-no question in its box: one line, or two closer together.
void drawYesNoQuestion(const char* first, const char* second)
{
    drawDarkBox(rectOf(LeaveQuestionBox));
    if (second) {
        drawCentred(first, LeaveQuestionBox.top + 3, 255, 255, 255);
        drawCentred(second, LeaveQuestionBox.top + 15, 255, 255, 255);
    } else {
        drawCentred(first, LeaveQuestionBox.top + 8, 255, 255, 255);
    }
    drawButton(YesWord, LeaveYesButton, RedButton);
    drawButton(NoWord, LeaveNoButton, GreenButton);
}

} // namespace

void drawLeaveQuestion()
{
    drawYesNoQuestion(LeaveQuestion, nullptr);
}

void drawNewMatchQuestion()
{
    drawYesNoQuestion(NewMatchQuestion, KeptMatchLost);
}
