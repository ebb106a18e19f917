// Drawing the title screen: one picture per row label and per option value.
#include "draw/title.h"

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

void drawTitlePictures(const GameSettings& settings)
{
    const TitleWords& words = titleWords();
    blitPicture(images.menuTitle, 160 - images.menuTitle->w / 2, 25);
    blitPicture(words.playersLabel, TitleLabelX, PlayersRowY);
    blitPicture(images.menuPlayerCounts[settings.playerCount - 2], TitleValueX, PlayersRowY);
    blitPicture(words.pointsLabel, TitleLabelX, PointsRowY);
    blitPicture(images.menuTargetScores[settings.targetChoice], TitleValueX, PointsRowY);
    blitPicture(words.rulesLabel, TitleLabelX, RulesRowY);
    blitPicture(words.rules[settings.rules], TitleValueX, RulesRowY);
    blitPicture(words.exit, ExitButton.x, ExitButton.y);
    blitPicture(words.play, PlayButton.x, PlayButton.y);
    blitPicture(words.achievements, AchievementsButton.x, AchievementsButton.y);
    drawText(canvas.screen, text(Text::Credit), 150, 220, 255, 255, 255);
}

// The compact row's two halves, the pace and the level, drawn large like the rows above,
// and the help's button.
void drawPaceLevelAndHelp(int speed, int level)
{
    drawLargeText(text(Text::SpeedLabel), SpeedLabelX, SpeedRowY, OptionLabelInk, OptionLabelShadow);
    drawLargeText(speedName(speed), SpeedValueX, SpeedRowY, OptionValueInk, OptionValueShadow);
    drawLargeText(text(Text::LevelLabel), LevelLabelX, SpeedRowY, OptionLabelInk, OptionLabelShadow);
    drawLargeText(levelName(level), LevelValueX, SpeedRowY, OptionValueInk, OptionValueShadow);
    drawButton(text(Text::HelpWord), TitleHelpButton, BlueButton);
}

// The language's row: its label (in both languages, so that either reader finds it) and
// the language shown, by its own name.
void drawLanguageRow()
{
    const char* label = text(Text::LanguageLabel);
    drawText(canvas.screen, label, LanguageLabelX, LanguageRowY, OptionLabelInk.r, OptionLabelInk.g, OptionLabelInk.b);
    int valueX = LanguageLabelX + textWidth(label) + textWidth(" ");
    drawText(canvas.screen, languageName(currentLanguage()), valueX, LanguageRowY, OptionValueInk.r, OptionValueInk.g,
             OptionValueInk.b);
}

// The motion's row: "Animaciones: S\xed" or "No", label and value in the rows' colours.
void drawMotionRow(bool motion)
{
    const char* label = text(Text::MotionLabel);
    drawText(canvas.screen, label, MotionRowText.x, MotionRowText.y, OptionLabelInk.r, OptionLabelInk.g,
             OptionLabelInk.b);
    drawText(canvas.screen, text(motion ? Text::YesWord : Text::NoWord), MotionRowText.x + textWidth(label),
             MotionRowText.y, OptionValueInk.r, OptionValueInk.g, OptionValueInk.b);
}

// The coach's row, as the motion's: "Consejos: Sí" or "No".
void drawCoachRow(bool coach)
{
    const char* label = text(Text::CoachLabel);
    drawText(canvas.screen, label, CoachRowText.x, CoachRowText.y, OptionLabelInk.r, OptionLabelInk.g,
             OptionLabelInk.b);
    drawText(canvas.screen, text(coach ? Text::YesWord : Text::NoWord), CoachRowText.x + textWidth(label),
             CoachRowText.y, OptionValueInk.r, OptionValueInk.g, OptionValueInk.b);
}

}  // namespace

const char* levelName(int level)
{
    static const Text names[LevelCount] = {Text::LevelEasy, Text::LevelNormal, Text::LevelHard};
    return text(level >= 0 && level < LevelCount ? names[level] : names[NormalLevel]);
}

void drawTitleScreen(const GameSettings& settings, int speed, int motion, int coach)
{
    // The title screen changes only with the options.
    uint64_t key = uint64_t(TitleBackdrop) << 40 | uint64_t((coach + 1) & 0xFF) << 56 |
                   uint64_t((motion + 1) & 0xFF) << 48 | uint64_t(settings.level & 0xFF) << 32 |
                   uint64_t(speed & 0xFF) << 24 | uint64_t(settings.playerCount) << 16 |
                   uint64_t(settings.targetChoice) << 8 | uint64_t(settings.rules);
    showBackdrop(key, [&] {
        drawTitlePictures(settings);
        drawPaceLevelAndHelp(speed, settings.level);
        if (motion >= 0)
            drawMotionRow(motion == 1);
        if (coach >= 0)
            drawCoachRow(coach == 1);
        drawLanguageRow();
    });
}

void drawTitleRowMarker(int row)
{
    // Left of each row's label: the three rows, the pace and the level, the motion, the coach,
    // the language.
    static const Point marks[TitleOptionRows] = {{TitleMarkerX, PlayersRowY + TitleRowHeight / 2},
                                                 {TitleMarkerX, PointsRowY + TitleRowHeight / 2},
                                                 {TitleMarkerX, RulesRowY + TitleRowHeight / 2},
                                                 {SpeedMarkerX, SpeedRowY + TitleRowHeight / 2},
                                                 {LevelMarkerX, SpeedRowY + TitleRowHeight / 2},
                                                 {MotionMarkerX, MotionRowText.y + 4},
                                                 {CoachMarkerX, CoachRowText.y + 4},
                                                 {LanguageMarkerX, LanguageRowY + 4}};
    if (row < 0 || row >= TitleOptionRows)
        return;
    Uint32 gold = SDL_MapRGB(canvas.screen->format, 246, 200, 56);
    int middle = marks[row].y;
    for (int column = 0; column < 5; ++column) {  // a triangle pointing at the label
        SDL_Rect line = makeRect(marks[row].x + column, middle - (4 - column), 1, 2 * (4 - column) + 1);
        SDL_FillRect(canvas.screen, &line, gold);
    }
}

void drawTitleWarning(const char* text)
{
    drawText(canvas.screen, text, 160 - textWidth(text) / 2, TitleWarningY, 255, 212, 56);
}

void drawTitleSmallButtons(bool continueOffered)
{
    drawButton(text(Text::StatisticsWord), StatisticsButtonArea, BlueButton);
    if (continueOffered)
        drawButton(text(Text::ContinueWord), ContinueButtonArea, GreenButton);
}
