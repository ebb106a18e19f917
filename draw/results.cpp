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
#include "draw/texts.h"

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
    drawCentred(text(Text::ResultsHeading), y, 255, 212, 56);
    drawCentred(winnerText(state.settings, winningSide), y + 16, 255, 255, 255);
    // Every side's total, the winner's in yellow.
    int sides = sideCount(state.settings);
    int rowY = y + 36;
    for (int side = 0; side < sides; ++side, rowY += 12) {
        bool won = side == winningSide;
        char total[64];
        std::snprintf(total, sizeof total, text(Text::ResultsPoints), state.tallies[side].total);
        int shade = won ? 0 : 255;
        drawText(canvas.screen, sideName(state.settings, side), ResultsBox.left + 50, rowY, 255, 255, shade);
        drawText(canvas.screen, total, ResultsBox.left + ResultsBox.width - 50 - textWidth(total), rowY, 255, 255, shade);
    }
    char line[96];
    std::snprintf(line, sizeof line, text(hands == 1 ? Text::ResultsTargetOneHand : Text::ResultsTargetHands),
                  state.settings.targetScore, hands);
    drawCentred(line, ResultsBox.top + ResultsBox.height - 16, 200, 230, 200);
    drawButton(text(Text::BackToTitleWord), BackToTitleButton, BlueButton);
    drawButton(text(Text::PlayAgainWord), PlayAgainButton, GreenButton);
}

void drawLeaveQuestion()
{
    drawDarkBox(rectOf(LeaveQuestionBox));
    drawCentred(text(Text::LeaveQuestion), LeaveQuestionBox.top + 8, 255, 255, 255);
    drawButton(text(Text::YesWord), LeaveYesButton, RedButton);
    drawButton(text(Text::NoWord), LeaveNoButton, GreenButton);
}
