// Keeping a match's record from its events.
#include "game/record.h"

namespace {

void recordInto(void* context, const GameState& state, const GameEvent& event)
{
    recordEvent(*static_cast<MatchRecord*>(context), state, event);
}

}  // namespace

void recordEvent(MatchRecord& record, const GameState& state, const GameEvent& event)
{
    switch (event.kind) {
    case EventKind::MatchStarted:
        record = MatchRecord{};
        record.settings = state.settings;
        return;
    case EventKind::HandDealt:
        // Deck and opener are copied from state, so both must already be set for the new hand when
        // this event arrives.
        record.hands.push_back(HandRecord{state.deck, state.currentPlayer, {}});
        return;
    case EventKind::MatchEnd:
        record.winner = event.player;
        // Breaks rather than returns, so the last hand's events also end with this one.
        break;
    default:
        break;
    }
    // An event before any hand is dropped.
    if (!record.hands.empty())
        record.hands.back().events.push_back(event);
}

EventSink recordingSink(MatchRecord& record)
{
    // Holds record's address: record must outlive the sink.
    return EventSink{recordInto, &record};
}
