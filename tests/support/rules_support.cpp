// Test support for the rules: card stacking, the event recorder, seeded randomness.
#include "tests/support/rules_support.h"

#include <algorithm>
#include <cstdio>

#include "game/computer.h"
#include "game/turns.h"

// Builds the card layouts, event records and random numbers that tests feed to the rules and read
// back. A Recorder or random source hands out a sink or source that points back at the object or
// its engine, so the object must outlive that handle and stay where it is in memory. The numbers
// from shuffleBringingFirst are meant to be played back through a ScriptedRandom. Cards are named
// by capture value but stored by rank from 0, so value 1 becomes rank 0.
Card card(int suit, int value)
{
    return Card{suit, value - 1, 0};
}

// Only the table changes; the hands keep their cards. The list must not hold more cards than the
// table has slots.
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
    // Suit 0 with rank 6 reads "O7", or "O7*" when selected. The suit picks one of four letters,
    // so it must be 0 to 3.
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

void recordEvent(void* context, const GameState& state, const GameEvent& event)
{
    Recorder& r = *static_cast<Recorder*>(context);
    r.events.push_back(event);
    // The state is copied at each event, so states[i] still shows the game at events[i] after
    // later moves.
    r.states.push_back(state);
    if (event.kind == EventKind::Achievement)
        r.reports.push_back(event.achievement);
}

std::string toldEvent(const GameEvent& e)
{
    std::string who = " " + std::to_string(e.player);
    std::string text;
    switch (e.kind) {
    case EventKind::MatchStarted:
        text = "match started";
        break;
    case EventKind::HandDealt:
        text = "hand dealt" + who;
        break;
    case EventKind::CardsDealt:
        text = e.lastDeal ? "last deal" : "dealt";
        break;
    case EventKind::DealerSweep:
        text = "dealer sweep" + who;
        break;
    case EventKind::MovePlayed:
        text = "move" + who;
        break;
    case EventKind::Steal:
        text = "steal" + who;
        break;
    case EventKind::LastCards:
        text = "last cards" + who;
        break;
    case EventKind::HandEnd:
        text = "hand end";
        break;
    case EventKind::MatchEnd:
        text = "match end" + who;
        break;
    case EventKind::Achievement:
        text = "achievement " + std::to_string(e.achievement);
        break;
    }
    // The dealer sweep's own text already says so, and would otherwise end in "sweep" twice.
    if (e.sweep && e.kind != EventKind::DealerSweep)
        text += " sweep";
    return text;
}

int nextScripted(void* context)
{
    ScriptedRandom& script = *static_cast<ScriptedRandom*>(context);
    return script.next < script.numbers.size() ? script.numbers[script.next++] : 0;
}

int nextFromEngine(void* context)
{
    // The engine gives 32 bits; dropping the lowest leaves at most 2147483647, so the int is never
    // negative.
    return static_cast<int>(static_cast<std::mt19937*>(context)->operator()() >> 1);
}

}  // namespace

EventSink Recorder::sink()
{
    return EventSink{recordEvent, this};
}

std::vector<std::string> Recorder::told() const
{
    std::vector<std::string> texts;
    for (const GameEvent& e : events)
        texts.push_back(toldEvent(e));
    return texts;
}

int Recorder::count(EventKind kind) const
{
    return static_cast<int>(
        std::count_if(events.begin(), events.end(), [&](const GameEvent& e) { return e.kind == kind; }));
}

// The pointer leads into events, so recording another event may leave it dangling.
const GameEvent* Recorder::first(EventKind kind) const
{
    for (const GameEvent& e : events)
        if (e.kind == kind)
            return &e;
    return nullptr;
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
        // Searches the deck as the earlier exchanges left it. For the cards with index 5 and then
        // 0, the first pair is 0 5, which moves card 0 to position 5, so the second pair is 1 5.
        // Give each card once: a repeat would pull it out of its first place.
        int from = static_cast<int>(std::find(deck, deck + DeckSize, cardIndex(c)) - deck);
        numbers.push_back(pos);
        numbers.push_back(from);
        std::swap(deck[pos], deck[from]);
        pos += 1;
    }
    // Two numbers make one exchange, so the zeros up to 20000 swap position 0 with itself and
    // leave the order alone.
    numbers.resize(2 * Exchanges, 0);
    return numbers;
}

void playComputerTurn(GameState& state, const EventSink& sink, const RandomSource& random, int player)
{
    // Set by hand, so this player moves whoever's turn it was.
    state.currentPlayer = player;
    playTurn(state, computerPlayer(), sink, random);
}
