// The unfinished match's file: written from the match's record, read back by playing the
// match again through the rules, every deal and every move checked on the way.
#include "app/saves/saved_match.h"

#include <vector>

#include "game/moves.h"
#include "game/triggers.h"
#include "game/turns.h"

namespace {

// One word of a hand's moves.
struct Token {
    enum class Kind { Play, Steal, King } kind;
    Move move;
};

struct HandLines {
    Deck deal;  // the 40 cards in the order they were dealt
    int opener;
    std::vector<Token> tokens;
};

struct MatchLines {
    uint64_t id = 0;
    PlayOptions options;
    std::vector<HandLines> hands;
    SlotMask selected = 0;
};

constexpr SlotMask AllSlots = (1u << TableSlots) - 1;

std::string hexText(uint32_t value)
{
    static const char digits[] = "0123456789abcdef";
    std::string text;
    do {
        text.insert(text.begin(), digits[value & 15]);
        value >>= 4;
    } while (value != 0);
    return text;
}

// A slot mask word: 1-6 small hexadecimal digits, no leading zero, no slot past the table.
bool maskWord(const std::string& word, SlotMask& mask)
{
    if (word.empty() || word.size() > 6 || (word.size() > 1 && word[0] == '0'))
        return false;
    uint32_t value = 0;
    for (char c : word) {
        int digit = c >= '0' && c <= '9' ? c - '0' : c >= 'a' && c <= 'f' ? c - 'a' + 10 : -1;
        if (digit < 0)
            return false;
        value = value << 4 | static_cast<uint32_t>(digit);
    }
    if ((value & ~AllSlots) != 0)
        return false;
    mask = value;
    return true;
}

Card cardOfIndex(int index)
{
    return Card{index / RankCount, index % RankCount, 0};
}

// The words of one hand's moves, from its events: every move and steal, and every time
// the player was told of keeping a king as the last dealer (the one achievement the
// program reports from a touch rather than from a move).
std::string movesLine(const HandRecord& hand)
{
    std::string line = "moves";
    for (const GameEvent& event : hand.events) {
        if (event.kind == EventKind::MovePlayed)
            line += " " + std::to_string(event.move.handSlot) + ":" + hexText(event.move.taken);
        else if (event.kind == EventKind::Steal)
            line += " s:" + hexText(event.move.taken);
        else if (event.kind == EventKind::Achievement && event.achievement == LastKingKept)
            line += " k";
    }
    return line + "\n";
}

std::string handLine(const HandRecord& hand)
{
    std::string line = "hand " + std::to_string(hand.opener);
    for (const Card& card : hand.deal.cards)
        line += " " + std::to_string(cardIndex(card));
    return line + "\n";
}

SlotMask selectedTableCards(const GameState& state)
{
    SlotMask selected = 0;
    for (int slot = 0; slot < TableSlots; ++slot)
        if (isOccupied(state.table.slots[slot]) && state.table.slots[slot].selected)
            selected |= 1u << slot;
    return selected;
}

// ---- Reading the lines ----

bool parseToken(const std::string& word, Token& token)
{
    if (word == "k") {
        token = Token{Token::Kind::King, Move{0, 0}};
        return true;
    }
    if (word.size() < 3 || word[1] != ':')
        return false;
    SlotMask taken = 0;
    if (!maskWord(word.substr(2), taken))
        return false;
    if (word[0] == 's') {
        token = Token{Token::Kind::Steal, stealOf(taken)};
        return taken != 0;
    }
    if (word[0] < '0' || word[0] >= '0' + HandSlots)
        return false;
    token = Token{Token::Kind::Play, Move{word[0] - '0', taken}};
    return true;
}

// "hand O C1 ... C40" and "moves ...": the 40 cards each once, the opener a seat.
bool parseHand(const Words& hand, const Words& moves, int players, HandLines& out)
{
    int64_t value = 0;
    if (hand.size() != 2 + DeckSize || hand[0] != "hand" || !numberWord(hand[1], players - 1, value))
        return false;
    out.opener = static_cast<int>(value);
    bool seen[DeckSize] = {};
    for (int i = 0; i < DeckSize; ++i) {
        if (!numberWord(hand[2 + static_cast<size_t>(i)], DeckSize - 1, value) || seen[value])
            return false;
        seen[value] = true;
        out.deal.cards[i] = cardOfIndex(static_cast<int>(value));
    }
    out.deal.nextCard = 0;
    if (moves.empty() || moves[0] != "moves")
        return false;
    for (size_t i = 1; i < moves.size(); ++i) {
        Token token;
        if (!parseToken(moves[i], token))
            return false;
        out.tokens.push_back(token);
    }
    return true;
}

bool parseOptions(const Words& words, PlayOptions& options)
{
    int64_t values[5] = {};
    if (words.size() != 6 || words[0] != "options")
        return false;
    for (size_t i = 0; i < 5; ++i)
        if (!numberWord(words[i + 1], 99, values[i]))
            return false;
    options = PlayOptions{int(values[0]), int(values[1]), int(values[2]), int(values[3]), int(values[4])};
    return validOptions(options);
}

bool parseLines(const std::vector<Words>& lines, MatchLines& out, std::string& why)
{
    if (lines.size() < 5 || lines.size() % 2 == 0) {
        why = "it holds no whole hand";
        return false;
    }
    if (lines[0].size() != 2 || lines[0][0] != "id" || !identityWord(lines[0][1], out.id)) {
        why = "line 2 is not \"id\" and the match's identity";
        return false;
    }
    if (!parseOptions(lines[1], out.options)) {
        why = "line 3 is not \"options\" and five of their values";
        return false;
    }
    size_t hands = (lines.size() - 3) / 2;
    if (hands > MaxSavedHands) {
        why = "it holds more hands than a match file may";
        return false;
    }
    out.hands.resize(hands);
    for (size_t h = 0; h < hands; ++h)
        if (!parseHand(lines[2 + 2 * h], lines[3 + 2 * h], out.options.players, out.hands[h])) {
            why = "hand " + std::to_string(h + 1) + " is not an opener, the 40 cards each once and moves";
            return false;
        }
    const Words& last = lines.back();
    if (last.size() != 2 || last[0] != "selected" || !maskWord(last[1], out.selected)) {
        why = "its last line is not \"selected\" and table slots";
        return false;
    }
    return true;
}

// ---- Playing the match again ----

struct Replay {
    explicit Replay(const MatchLines& lines) : file(lines) {}
    const MatchLines& file;
    GameState state = startingGameState();
    MatchRecord record;
    std::string problem;  // the first thing found wrong
    size_t next = 0;  // the current hand's next token

    void fail(const std::string& why)
    {
        if (problem.empty())
            problem = why;
    }
    size_t hand() const
    {
        return record.hands.empty() ? 0 : record.hands.size() - 1;
    }
    const std::vector<Token>& tokens() const
    {
        return file.hands[hand()].tokens;
    }
    bool tokensLeft() const
    {
        return next < tokens().size();
    }
    bool lastHand() const
    {
        return hand() + 1 >= file.hands.size();
    }
};

HandDeal dealOf(const HandLines& hand)
{
    return HandDeal{hand.deal, hand.opener};
}

void replayedEvent(void* context, const GameState& state, const GameEvent& event)
{
    Replay& r = *static_cast<Replay*>(context);
    recordEvent(r.record, state, event);
    switch (event.kind) {
    case EventKind::HandEnd:
        if (r.tokensLeft())
            r.fail("hand " + std::to_string(r.hand() + 1) + " ends before all its moves are played");
        break;
    case EventKind::HandDealt:
        r.next = 0;
        break;
    default:
        break;
    }
}

// The next hand, dealt as the file says: its opener must be the one the rules pass the
// opening to.
void dealFilesNextHand(Replay& r, const EventSink& sink)
{
    size_t hand = r.record.hands.size();
    if (hand >= r.file.hands.size())
        r.fail("the moves end a hand that has no next one");
    else if (!dealNextHand(r.state, sink, dealOf(r.file.hands[hand])))
        r.fail("hand " + std::to_string(hand + 1) + " was not dealt as the file says");
}

void playToken(Replay& r, const EventSink& sink, const Move& move)
{
    if (!isLegalMove(r.state, move)) {
        r.fail("a move of hand " + std::to_string(r.hand() + 1) + " is not one its player could make");
        return;
    }
    applyMove(r.state, sink, move);
}

// The player's turn: the touches that told of a king kept, then the card played.
void replayPlayersTurn(Replay& r, const EventSink& sink)
{
    while (r.tokensLeft() && r.tokens()[r.next].kind == Token::Kind::King) {
        size_t before = r.record.hands.back().events.size();
        checkLastKingHeld(r.state, sink);
        r.next += 1;
        if (r.record.hands.back().events.size() != before + 1)
            r.fail("the player kept no king as the last dealer where the file says so");
    }
    if (!r.tokensLeft())
        return;
    const Token& token = r.tokens()[r.next++];
    if (token.kind != Token::Kind::Play)
        r.fail("the player is given a steal or a second touch where a card is played");
    else
        playToken(r, sink, token.move);
}

// A computer player's turn: a steal when it made one, then its card.
void replayComputersTurn(Replay& r, const EventSink& sink)
{
    while (r.tokensLeft() && r.tokens()[r.next].kind == Token::Kind::Steal && r.problem.empty()) {
        Move steal = r.tokens()[r.next++].move;
        if (!isLegalMove(r.state, steal))
            r.fail("a steal of hand " + std::to_string(r.hand() + 1) + " is not one its player could make");
        else
            applyMove(r.state, sink, steal);
    }
    if (!r.tokensLeft() || !r.problem.empty())
        return;
    const Token& token = r.tokens()[r.next++];
    if (token.kind != Token::Kind::Play)
        r.fail("a computer player is given a touch where a card is played");
    else
        playToken(r, sink, token.move);
}

// Where the file leaves the match: the player to move (whose hand the rules fill first,
// as before the player's turn; or whose turn never comes, the last card played deciding
// the match), or a computer player right after the player's move, or a hand just dealt.
bool leaveWhereTheFileEnds(Replay& r, const EventSink& sink)
{
    if (r.state.currentPlayer != 0)
        return true;
    if (advanceToMove(r.state, sink) == TurnStop::DealDue)
        r.fail("the moves end a hand that has no next one");
    return r.problem.empty();
}

bool replay(Replay& r)
{
    EventSink sink{replayedEvent, &r};
    applyOptions(r.file.options, r.state.settings);
    startMatch(r.state, sink, dealOf(r.file.hands[0]));
    bool handJustDealt = true;
    while (r.problem.empty()) {
        if (!r.tokensLeft() && r.lastHand())
            return handJustDealt || leaveWhereTheFileEnds(r, sink);
        handJustDealt = false;
        TurnStop stop = advanceToMove(r.state, sink);
        if (!r.problem.empty())
            break;
        if (stop == TurnStop::MatchOver) {
            if (r.tokensLeft() || !r.lastHand())
                r.fail("the match ends before the file does");
            return r.problem.empty();
        }
        if (stop == TurnStop::DealDue) {
            dealFilesNextHand(r, sink);
            handJustDealt = true;
            continue;
        }
        if (!r.tokensLeft()) {
            r.fail("hand " + std::to_string(r.hand() + 1) + " stops before its end though another follows");
            break;
        }
        if (r.state.currentPlayer == 0)
            replayPlayersTurn(r, sink);
        else
            replayComputersTurn(r, sink);
    }
    return false;
}

// The player selects table cards only on their own turn: a selection is refused at any
// other point.
bool selectCards(GameState& state, SlotMask selected)
{
    if (selected != 0 && state.currentPlayer != 0)
        return false;
    for (int slot = 0; slot < TableSlots; ++slot)
        if ((selected >> slot) & 1u) {
            if (!isOccupied(state.table.slots[slot]))
                return false;
            state.table.slots[slot].selected = 1;
        }
    return true;
}

}  // namespace

std::string encodeMatch(uint64_t id, const PlayOptions& options, const GameState& state, const MatchRecord& record)
{
    if (record.hands.empty() || record.hands.size() > MaxSavedHands || record.winner >= 0)
        return "";
    PlayOptions kept = optionsOf(record.settings, options);
    std::string bytes = headerLine("match", MatchVersion);
    bytes += "id " + identityText(id) + "\n";
    bytes += "options " + std::to_string(kept.players) + " " + std::to_string(kept.target) + " " +
             std::to_string(kept.rules) + " " + std::to_string(kept.speed) + " " + std::to_string(kept.level) + "\n";
    for (const HandRecord& hand : record.hands) {
        bytes += handLine(hand);
        bytes += movesLine(hand);
        if (bytes.size() > MatchFileCap)
            return "";
    }
    bytes += "selected " + hexText(selectedTableCards(state)) + "\n";
    return bytes.size() > MatchFileCap ? "" : bytes;
}

MatchRead decodeMatch(const std::string& bytes, bool cut)
{
    MatchRead read;
    TextFile file = readTextFile(bytes, cut, "match", MatchVersion);
    read.verdict = file.verdict;
    read.why = file.why;
    if (file.verdict != FileVerdict::Good)
        return read;
    read.verdict = FileVerdict::Damaged;
    MatchLines lines;
    if (!parseLines(file.lines, lines, read.why))
        return read;
    Replay r(lines);
    bool whole = replay(r);
    if (!whole || r.record.hands.size() != lines.hands.size() || r.tokensLeft()) {
        read.why = r.problem.empty() ? "its moves do not make the match it names" : r.problem;
        return read;
    }
    if (!selectCards(r.state, lines.selected)) {
        read.why = "it selects table cards that are not there";
        return read;
    }
    read.match.id = lines.id;
    read.match.options = lines.options;
    read.match.state = r.state;
    read.match.record = r.record;
    read.match.ended = r.record.winner >= 0;
    read.verdict = FileVerdict::Good;
    return read;
}
