// Drawing the title screen: one picture per row label and per option value.
#include "draw/title.h"

#include "draw/backdrop.h"
#include "draw/canvas.h"
#include "draw/controls.h"
#include "draw/images.h"
#include "draw/layout.h"
#include "draw/messages.h"
#include "draw/text.h"

namespace {

void drawTitlePictures(const GameSettings& settings)
{
    blitPicture(images.menuTitle, 160 - images.menuTitle->w / 2, 25);
    blitPicture(images.menuPlayersLabel, TitleLabelX, PlayersRowY);
    blitPicture(images.menuPlayerCounts[settings.playerCount - 2], TitleValueX, PlayersRowY);
    blitPicture(images.menuPointsLabel, TitleLabelX, PointsRowY);
    blitPicture(images.menuTargetScores[settings.targetChoice], TitleValueX, PointsRowY);
    blitPicture(images.menuRulesLabel, TitleLabelX, RulesRowY);
    blitPicture(images.menuRules[settings.rules], TitleValueX, RulesRowY);
    blitPicture(images.menuExit, ExitButton.x, ExitButton.y);
    blitPicture(images.menuPlay, PlayButton.x, PlayButton.y);
    blitPicture(images.menuAchievements, AchievementsButton.x, AchievementsButton.y);
    drawText(canvas.screen, "Velmor 2026 - Morlavia", 150, 220, 255, 255, 255);
}

// The pace's half row, drawn large like the rows above, and the help's button.
void drawPaceAndHelp(int speed)
{
    drawLargeText(SpeedLabel, SpeedLabelX, SpeedRowY, OptionLabelInk, OptionLabelShadow);
    drawLargeText(speedName(speed), SpeedValueX, SpeedRowY, OptionValueInk, OptionValueShadow);
    drawButton(HelpWord, TitleHelpButton, BlueButton);
}

} // namespace

void drawTitleScreen(const GameSettings& settings, int speed)
{
    // The title screen changes only with the options.
    uint64_t key = uint64_t(TitleBackdrop) << 32 | uint64_t(speed & 0xFF) << 24 | uint64_t(settings.playerCount) << 16 |
                   uint64_t(settings.targetChoice) << 8 | uint64_t(settings.rules);
    showBackdrop(key, [&] {
        drawTitlePictures(settings);
        drawPaceAndHelp(speed);
    });
}

void drawTitleRowMarker(int row)
{
    static const int rowYs[4] = {PlayersRowY, PointsRowY, RulesRowY, SpeedRowY};
    if (row < 0 || row > 3)
        return;
    Uint32 gold = SDL_MapRGB(canvas.screen->format, 246, 200, 56);
    int middle = rowYs[row] + TitleRowHeight / 2;
    int left = row == 3 ? SpeedMarkerX : TitleMarkerX;
    for (int column = 0; column < 5; ++column) {  // a triangle pointing at the label
        SDL_Rect line = makeRect(left + column, middle - (4 - column), 1, 2 * (4 - column) + 1);
        SDL_FillRect(canvas.screen, &line, gold);
    }
}

void drawTitleSmallButtons(bool continueOffered)
{
    drawButton("Estad\xedsticas", StatisticsButtonArea, BlueButton);  // Latin-1 i with an acute accent
    if (continueOffered)
        drawButton("Continuar", ContinueButtonArea, GreenButton);
}
