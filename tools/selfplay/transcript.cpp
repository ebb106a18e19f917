// The lines of a transcript:
//   match 1
//     "Escoba de mano."               a message the player saw, in quotes
//     P1 takes O6 O1 E5 E3 (dealer's sweep)
//     P0 takes B8 with C7             a capture; "P1 takes B2 C3, lays O4" a steal and a lay;
//     P1 lays B5                      "P0 keeps O2 (full table)" a card no table slot took
//     hand 1 scored, totals: 1 3      the match totals after each hand
//     winner: player 0
// A steal is told with the turn proper that follows it, as one turn. The "Nueva mano.
// Barajando..." line is not written: every hand has its "hand N scored" line instead.
#include "tools/selfplay/transcript.h"

#include <string>

#include "draw/messages.h"
#include "tools/selfplay/invariants.h"

namespace {

std::string nameOf(const Card& c)
{
    return cardName(c.suit, c.rank);
}

void line(FILE* out, const std::string& text)
{
    if (out)
        std::fprintf(out, "  %s\n", text.c_str());
}

void message(FILE* out, Message kind)
{
    line(out, std::string("\"") + messageText(kind) + "\"");
}

// The cards of the table slots taken, in slot order.
std::string takenNames(SlotMask taken, const Card (&cards)[TableSlots])
{
    std::string names;
    for (int slot = 0; slot < TableSlots; ++slot)
        if ((taken >> slot) & 1u)
            names += " " + nameOf(cards[slot]);
    return names;
}

// One turn: an optional steal, then the move proper.
std::string turnLine(const GameEvent* steal, const GameEvent& move)
{
    Card taken[TableSlots] = {};
    SlotMask takenSlots = move.taken;
    for (int slot = 0; slot < TableSlots; ++slot)
        taken[slot] = move.takenCards[slot];
    if (steal) {
        takenSlots |= steal->taken;
        for (int slot = 0; slot < TableSlots; ++slot)
            if ((steal->taken >> slot) & 1u)
                taken[slot] = steal->takenCards[slot];
    }
    std::string names = takenNames(takenSlots, taken);
    std::string played = nameOf(move.played);
    bool laid = move.laidSlot >= 0;
    std::string text = "P" + std::to_string(move.player);
    if (!names.empty())
        text += " takes" + names + (laid ? "" : " with " + played);
    if (laid)
        text += (names.empty() ? " lays " : ", lays ") + played;
    if (names.empty() && !laid)
        text += " keeps " + played + " (full table)";
    if (move.sweep || (steal && steal->sweep))
        text += " (sweep)";
    return text;
}

}  // namespace

TranscriptCounts writeTranscript(FILE* out, const MatchRecord& record, int match)
{
    TranscriptCounts counts;
    if (out)
        std::fprintf(out, "match %d\n", match);
    for (size_t hand = 0; hand < record.hands.size(); ++hand) {
        const GameEvent* steal = nullptr;
        for (const GameEvent& e : record.hands[hand].events) {
            switch (e.kind) {
            case EventKind::DealerSweep:
                message(out, Message::DealerSweep);
                line(out, "P" + std::to_string(e.player) + " takes" + takenNames(e.taken, e.takenCards) +
                              " (dealer's sweep)");
                break;
            case EventKind::CardsDealt:
                if (e.lastDeal)
                    message(out, Message::LastDeal);
                break;
            case EventKind::Steal:
                if (e.sweep)
                    message(out, Message::Sweep);
                counts.sweeps += e.sweep ? 1 : 0;
                steal = &e;
                break;
            case EventKind::MovePlayed:
                if (e.sweep)
                    message(out, Message::Sweep);
                counts.sweeps += e.sweep ? 1 : 0;
                counts.turns += 1;
                line(out, turnLine(steal, e));
                steal = nullptr;
                break;
            case EventKind::HandEnd: {
                counts.hands += 1;
                std::string totals;
                for (int player = 0; player < record.settings.playerCount; ++player)
                    totals += " " + std::to_string(e.totals[player]);
                line(out, "hand " + std::to_string(hand + 1) + " scored, totals:" + totals);
                break;
            }
            case EventKind::MatchEnd:
                line(out, std::string("\"") + winnerText(record.settings, e.player) + "\"");
                break;
            default:
                break;
            }
        }
    }
    if (out && record.winner >= 0)
        std::fprintf(out, "  winner: player %d\n", record.winner);
    return counts;
}
