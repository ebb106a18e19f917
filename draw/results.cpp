// Drawing the results of a match and the question whether to leave one.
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

void drawResultsScreen(const GameState& state, int winningSide, int hands)
{
    clearScreen();
    blitPicture(images.menuTitle, 160 - images.menuTitle->w / 2, ResultsPictureY);
    drawDarkBox(rectOf(ResultsBox));
    int y = ResultsBox.top + 6;
    drawCentred(ResultsHeading, y, 255, 212, 56);
    drawCentred(winnerText(state.settings, winningSide), y + 16, 255, 255, 255);
    // Every side's total, the winner's in yellow.
    int sides = sideCount(state.settings);
    int rowY = y + 36;
    for (int side = 0; side < sides; ++side, rowY += 12) {
        bool won = side == winningSide;
        char total[24];
        std::snprintf(total, sizeof total, "%d puntos", state.tallies[side].total);
        int shade = won ? 0 : 255;
        drawText(canvas.screen, sideName(state.settings, side), ResultsBox.left + 50, rowY, 255, 255, shade);
        drawText(canvas.screen, total, ResultsBox.left + ResultsBox.width - 50 - textWidth(total), rowY, 255, 255, shade);
    }
    char line[48];
    std::snprintf(line, sizeof line, "A %d puntos, en %d %s.", state.settings.targetScore, hands, hands == 1 ? "mano" : "manos");
    drawCentred(line, ResultsBox.top + ResultsBox.height - 16, 200, 230, 200);
    drawButton(BackToTitleWord, BackToTitleButton, BlueButton);
    drawButton(PlayAgainWord, PlayAgainButton, GreenButton);
}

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

void drawLeaveQuestion()
{
    drawYesNoQuestion(LeaveQuestion, nullptr);
}

void drawNewMatchQuestion()
{
    drawYesNoQuestion(NewMatchQuestion, KeptMatchLost);
}
