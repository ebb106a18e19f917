// Test support for the rules: card stacking, the recording view, seeded randomness.
#include "tests/support/rules_support.h"

#include <algorithm>
#include <cstdio>

Card card(int suit, int value)
{
    return Card{suit, value - 1, 0};
}

void setTable(GameState& state, std::initializer_list<Card> cards)
{
    for (Card& slot : state.table.slots)
        emptySlot(slot);
    int slot = 0;
    for (const Card& c : cards)
        state.table.slots[slot++] = c;
}

void setHand(GameState& state, int player, std::initializer_list<Card> cards)
{
    for (Card& slot : state.hands[player].slots)
        emptySlot(slot);
    int slot = 0;
    for (const Card& c : cards)
        state.hands[player].slots[slot++] = c;
}

static std::string describeCard(const Card& c)
{
    if (!isOccupied(c))
        return "--";
    char text[16];
    std::snprintf(text, sizeof text, "%c%d%s", "OCEB"[c.suit], c.rank + 1, c.selected ? "*" : "");
    return text;
}

std::string describeGame(const GameState& state)
{
    std::string text = "table:";
    for (const Card& c : state.table.slots)
        if (isOccupied(c))
            text += " " + describeCard(c);
    for (int player = 0; player < state.settings.playerCount; ++player) {
        text += " | hand " + std::to_string(player) + ":";
        for (const Card& c : state.hands[player].slots)
            text += " " + describeCard(c);
    }
    return text;
}

namespace {

Recorder& recorder(void* context) { return *static_cast<Recorder*>(context); }

void recordFrame(void* context, const GameState& state)
{
    recorder(context).events.push_back("frame");
    recorder(context).frames.push_back(state);
}

void recordHold(void* context, int steps) { recorder(context).events.push_back("hold " + std::to_string(steps)); }

void recordMessage(void* context, const GameState& state, Message, const char* text, int steps)
{
    recorder(context).events.push_back(std::string("message ") + text + " " + std::to_string(steps));
    recorder(context).messages.push_back(text);
    recorder(context).frames.push_back(state);
}

void recordWrite(void* context, Message, const char* text)
{
    recorder(context).events.push_back(std::string("write ") + text);
    recorder(context).messages.push_back(text);
}

void recordReport(void* context, int achievement)
{
    recorder(context).events.push_back("report " + std::to_string(achievement));
    recorder(context).reports.push_back(achievement);
}

void recordBefore(void* context, const GameState&, int player)
{
    recorder(context).events.push_back("before " + std::to_string(player));
}

void recordAfter(void* context, const GameState&, int player)
{
    recorder(context).events.push_back("after " + std::to_string(player));
}

void recordHandEnd(void* context, const GameState& state, const HandPoints& points, const char* text, int steps)
{
    Recorder& r = recorder(context);
    r.events.push_back(std::string("hand end ") + (text ? text : "-") + " " + std::to_string(steps));
    r.handEnds.push_back(points);
    if (text)
        r.messages.push_back(text);
    r.frames.push_back(state);
}

int nextScripted(void* context)
{
    ScriptedRandom& script = *static_cast<ScriptedRandom*>(context);
    return script.next < script.numbers.size() ? script.numbers[script.next++] : 0;
}

int nextFromEngine(void* context)
{
    return static_cast<int>(static_cast<std::mt19937*>(context)->operator()() >> 1);
}

} // namespace

GameView Recorder::view()
{
    return GameView{this, recordFrame, recordHold, recordMessage, recordWrite, recordReport, recordBefore, recordAfter,
                    recordHandEnd};
}

std::string Recorder::joinedMessages() const
{
    std::string all;
    for (const std::string& text : messages)
        all += "[" + text + "]";
    return all;
}

std::string Recorder::firstReports() const
{
    std::string numbers;
    std::vector<int> seen;
    for (int number : reports)
        if (std::find(seen.begin(), seen.end(), number) == seen.end()) {
            seen.push_back(number);
            numbers += (numbers.empty() ? "" : " ") + std::to_string(number);
        }
    return numbers;
}

RandomSource SeededRandom::source()
{
    return RandomSource{nextFromEngine, &engine};
}

RandomSource ScriptedRandom::source()
{
    return RandomSource{nextScripted, this};
}

std::vector<int> shuffleBringingFirst(const std::vector<Card>& first)
{
    constexpr int Exchanges = 10000;
    int deck[DeckSize];  // the card index at each position, from the deck in suit and rank order
    for (int pos = 0; pos < DeckSize; ++pos)
        deck[pos] = pos;
    std::vector<int> numbers;
    int pos = 0;
    for (const Card& c : first) {
        int from = static_cast<int>(std::find(deck, deck + DeckSize, cardIndex(c)) - deck);
        numbers.push_back(pos);
        numbers.push_back(from);
        std::swap(deck[pos], deck[from]);
        pos += 1;
    }
    numbers.resize(2 * Exchanges, 0);
    return numbers;
}
