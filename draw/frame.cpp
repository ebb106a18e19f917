// The match screen: table, hands and every side's score lines; and the rules' messages
// written over it.
#include "draw/frame.h"

#include "draw/backdrop.h"
#include "draw/boxes.h"
#include "draw/canvas.h"
#include "draw/controls.h"
#include "draw/layout.h"
#include "draw/piles.h"
#include "draw/summary.h"
#include "draw/table.h"
#include "draw/text.h"

namespace {

// The counters of the side a seat plays for: the seat's own, or its pair's summed.
PlayerTally sideTally(const GameState& state, int seat)
{
    PlayerTally side = state.tallies[seat];
    int partner = partnerOf(state.settings, seat);
    if (partner >= 0) {
        const PlayerTally& other = state.tallies[partner];
        side.cards += other.cards;
        side.coins += other.coins;
        side.sevens += other.sevens;
        side.sevenOfCoins += other.sevenOfCoins;
        side.sweeps += other.sweeps;
        side.total += other.total;
    }
    return side;
}

// A line of a number in its sentence ("Cartas: %d" as "Cartas: 12"), at a place; the
// number put in by hand, as a frame of play writes up to eighteen of them. What does not
// fit the line is left out.
ScoreLine numberLine(Text format, int value, Point at)
{
    ScoreLine line;
    line.at = at;
    char digits[12];
    int count = 0;
    unsigned magnitude = value < 0 ? 0u - static_cast<unsigned>(value) : static_cast<unsigned>(value);
    do {
        digits[count++] = static_cast<char>('0' + magnitude % 10);
        magnitude /= 10;
    } while (magnitude);
    if (value < 0)
        digits[count++] = '-';
    size_t length = 0;
    const size_t room = sizeof line.text - 1;
    for (const char* c = text(format); *c && length < room; ++c) {
        if (c[0] == '%' && c[1] == 'd') {
            for (int i = count - 1; i >= 0 && length < room; --i)
                line.text[length++] = digits[i];
            ++c;
        } else {
            line.text[length++] = *c;
        }
    }
    line.text[length] = '\0';
    return line;
}

// The five counter lines of one side, in counter order, at the side's places.
int addCounterLines(const PlayerTally& tally, ScoreSide side, ScoreLine* lines)
{
    const Text labels[5] = {Text::CardsCounter, Text::CoinsCounter, Text::SevensCounter, Text::VelosCounter,
                            Text::SweepsCounter};
    const int values[5] = {tally.cards, tally.coins, tally.sevens, tally.sevenOfCoins, tally.sweeps};
    for (int line = 0; line < 5; ++line)
        lines[line] = numberLine(labels[line], values[line], counterLinePosition(side, line));
    return 5;
}

void drawLines(const ScoreLine* lines, int count)
{
    for (int i = 0; i < count; ++i)
        drawText(canvas.screen, lines[i].text, lines[i].at.x, lines[i].at.y, 255, 255, 255);
}

// Which seat each side of the screen shows: the human side, the right side, the top side.
PlayerTally humanSide(const GameState& state)
{
    return sideTally(state, 0);
}
PlayerTally rightSide(const GameState& state)
{
    return sideTally(state, 1);
}
PlayerTally topSide(const GameState& state)
{
    return sideTally(state, state.settings.playerCount == 2 ? 1 : 2);
}

}  // namespace

void drawMatchScreen(const GameState& state, const MatchLook& look)
{
    // The felt and the waiting panels on black, with the seats' labels and the human's
    // controls, change only with the seats (and the right seat's panel with the counter
    // lines); whose turn it is changes at almost every frame of play, so its panel is
    // drawn over them.
    bool tally = look.tallyDetail;
    uint64_t key = uint64_t(MatchBackdrop) << 32 | uint64_t(state.settings.playerCount) << 8 | (tally ? 1u : 0u);
    showBackdrop(key, [&] {
        drawFelt();
        drawWaitingPanels(state, tally);
        if (tally)
            drawRivalCounterBoxes(state);
    });
    showCurrentPanel(state, tally);
    drawHumanLabel(state, look.yourTurn);
    drawTableCards(state);
    drawHandCards(state, tally);
    drawPiles(state, look.dealer);
    if (look.hintSlot >= 0 && look.hintSlot < HandSlots && isOccupied(state.hands[0].slots[look.hintSlot])) {
        Point card = humanCardPosition(look.hintSlot);
        drawHintFrame(card.x, card.y);
    }
    if (tally) {
        drawTallyDetail(state);
        drawRivalShownFaces(state);
    }
    drawTotals(state);
    drawSelectionSum(state);
}

int counterLines(const GameState& state, ScoreLine lines[MaxCounterLines])
{
    int players = state.settings.playerCount;
    int count = addCounterLines(humanSide(state), ScoreSide::Human, lines);
    if (players == 4) {  // each rival's own, in its own panel
        count += addCounterLines(state.tallies[1], ScoreSide::RightPanel, lines + count);
        count += addCounterLines(state.tallies[3], ScoreSide::LeftPanel, lines + count);
        return count;
    }
    if (players >= 3)
        count += addCounterLines(rightSide(state), ScoreSide::Right, lines + count);
    if (players <= 3)
        count += addCounterLines(topSide(state), ScoreSide::Top, lines + count);
    return count;
}

int totalLines(const GameState& state, ScoreLine lines[3])
{
    int players = state.settings.playerCount;
    int count = 0;
    lines[count++] = numberLine(Text::TotalCounter, humanSide(state).total, totalPosition(ScoreSide::Human));
    if (players >= 3)
        lines[count++] = numberLine(Text::TotalCounter, rightSide(state).total, totalPosition(ScoreSide::Right));
    if (players <= 3)
        lines[count++] = numberLine(Text::TotalCounter, topSide(state).total, totalPosition(ScoreSide::Top));
    return count;
}

void drawTallyDetail(const GameState& state)
{
    ScoreLine lines[MaxCounterLines];
    drawLines(lines, counterLines(state, lines));
}

void drawTotals(const GameState& state)
{
    ScoreLine lines[3];
    drawLines(lines, totalLines(state, lines));
}

void writeMessage(Message kind, const char* line)
{
    Point at = messagePosition(kind);
    // The places are the Spanish messages' own; a message of another length is centred
    // over the felt, at the same height.
    if (currentLanguage() != Language::Spanish)
        at.x = FeltArea.left + (FeltArea.width - textWidth(line)) / 2;
    drawBoxedText(line, at.x, at.y);
}
