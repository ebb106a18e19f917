// Fuzzes the reading of the unfinished match: a file read as good is a match the rules
// played from its deals and moves, every card in one place and every counter within its
// limits where the file leaves it, table cards selected only on the player's turn, and exactly the file the game writes for that match
// (one whose moves decide it is written as none); a file longer than its cap is damaged.
#include "app/saves/saved_match.h"
#include "fuzz_check.h"
#include "tools/selfplay/invariants.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const std::string bytes = bytesOf(data, size);
    FUZZ_CHECK(decodeMatch(bytes, true).verdict == FileVerdict::Damaged);
    const MatchRead read = decodeMatch(bytes, false);
    FUZZ_CHECK((read.verdict == FileVerdict::Damaged) == !read.why.empty());
    if (read.verdict != FileVerdict::Good)
        return 0;
    const SavedMatch& match = read.match;
    // Table cards stay selected only on the player's own turn; apart from them the game
    // holds every invariant of the rules.
    GameState unselected = match.state;
    bool selection = false;
    for (Card& card : unselected.table.slots) {
        selection = selection || (isOccupied(card) && card.selected);
        card.selected = 0;
    }
    FUZZ_CHECK(!selection || match.state.currentPlayer == 0);
    FUZZ_CHECK(checkInvariants(unselected, unselected.currentPlayer).empty());
    FUZZ_CHECK(match.ended == (match.record.winner >= 0));
    const std::string again = encodeMatch(match.id, match.options, match.state, match.record);
    FUZZ_CHECK(match.ended ? again.empty() : again == bytes);
    return 0;
}
