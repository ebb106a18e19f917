// The computer player. A steal takes a set of table cards worth fifteen that contains
// the card just laid (a capture its layer missed). The capture search tries every
// subset of the table for every hand card and weighs the cards by the scoring points
// still in play; without a capture, a card is laid by the first rule that applies.
#include "game/computer.h"

#include <cstdlib>

#include "app/shell.h"
#include "draw/frame.h"
#include "game/catalogue.h"
#include "game/scoring.h"

SearchWorkspace search = {{}, 0, {}, {-1, 0, 0, 0}, 0, -1};

namespace {

constexpr int ShowMoveSteps = 150;

// Which scoring points can still change hands, decided once per capture search.
struct OpenCategories {
    bool cards, coins, sevens;
};

void copyTableCards()
{
    search.tableCardCount = 0;
    for (const Card& slot : game.table.slots)
        if (isOccupied(slot))
            search.tableCards[search.tableCardCount++] = Card{slot.suit, slot.rank, 0};
}

void setPickMask(uint32_t mask)
{
    for (int j = 0; j < TableSlots; ++j)
        search.pickMask[j] = (mask >> j) & 1u;
}

int setSum(uint32_t mask)
{
    int sum = 0;
    for (int j = 0; j < search.tableCardCount; ++j)
        if (mask & (1u << j))
            sum += cardValue(search.tableCards[j]);
    return sum;
}

bool sameCard(const Card& a, const Card& b) { return a.suit == b.suit && a.rank == b.rank; }

// Leader against runner-up over the values compared: players, or the two pairs.
bool categoryOpen(int32_t PlayerTally::*counter, int deckTotal)
{
    int players = game.settings.playerCount;
    int values[MaxPlayers];
    int count = 0, taken = 0;
    if (players == 4) {
        values[count++] = game.tallies[0].*counter + game.tallies[2].*counter;
        values[count++] = game.tallies[1].*counter + game.tallies[3].*counter;
    } else {
        for (int p = 0; p < players; ++p)
            values[count++] = game.tallies[p].*counter;
    }
    int leader = 0, runnerUp = 0;
    for (int i = 0; i < count; ++i) {
        taken += values[i];
        if (values[i] > leader) {
            runnerUp = leader;
            leader = values[i];
        } else if (values[i] > runnerUp) {
            runnerUp = values[i];
        }
    }
    if (count == 2)
        runnerUp = values[0] < values[1] ? values[0] : values[1];
    return runnerUp + (deckTotal - taken) >= leader;
}

OpenCategories testCategories()
{
    return OpenCategories{categoryOpen(&PlayerTally::cards, 40), categoryOpen(&PlayerTally::coins, 10),
                          categoryOpen(&PlayerTally::sevens, 4)};
}

int cardWeight(const Card& c, const OpenCategories& open)
{
    int weight = 0;
    if (open.cards)
        weight += 25;
    if (c.suit == Coins && open.coins)
        weight += 100;
    if (c.rank == SevenRank && open.sevens)
        weight += 250;
    return weight;
}

// Keeps a capture when it beats the best so far: the seven of coins first, then the
// score; among equals the one found first stays (lower hand slot, earlier subset).
void considerCapture(const CaptureCandidate& c)
{
    search.candidateCount += 1;
    const CaptureCandidate& best = search.best;
    bool better = best.handSlot < 0 || c.hasSevenOfCoins > best.hasSevenOfCoins ||
                  (c.hasSevenOfCoins == best.hasSevenOfCoins && c.score > best.score);
    if (better) {
        search.best = c;
        search.chosenCandidate = search.candidateCount - 1;
    }
}

// Every subset of the table worth 15 with the card in handSlot becomes a candidate.
void searchCapturesWith(int handSlot, const Card& played, const OpenCategories& open)
{
    int wanted = CaptureSum - cardValue(played);
    int base = cardWeight(played, open);
    uint32_t sets = 1u << search.tableCardCount;
    for (uint32_t mask = 1; mask < sets; ++mask) {
        if (setSum(mask) != wanted)
            continue;
        CaptureCandidate c{handSlot, mask, base, isSevenOfCoins(played) ? 1 : 0};
        for (int j = 0; j < search.tableCardCount; ++j)
            if (mask & (1u << j)) {
                c.score += cardWeight(search.tableCards[j], open);
                c.hasSevenOfCoins |= isSevenOfCoins(search.tableCards[j]) ? 1 : 0;
            }
        considerCapture(c);
    }
}

// The table slot holding a copy from tableCards, or -1.
int tableSlotOf(const Card& copy)
{
    for (int slot = 0; slot < TableSlots; ++slot)
        if (sameCard(game.table.slots[slot], copy))
            return slot;
    return -1;
}

void markPickedCards()
{
    for (int j = 0; j < search.tableCardCount; ++j) {
        int slot = search.pickMask[j] ? tableSlotOf(search.tableCards[j]) : -1;
        if (slot >= 0)
            game.table.slots[slot].selected = 1;
    }
}

void takePickedCards(int player)
{
    for (int j = 0; j < search.tableCardCount; ++j) {
        int slot = search.pickMask[j] ? tableSlotOf(search.tableCards[j]) : -1;
        if (slot >= 0) {
            countTakenCard(player, game.table.slots[slot]);
            emptySlot(game.table.slots[slot]);
        }
    }
}

void showMove()
{
    composeFrame(shell.screen);
    holdFrames(ShowMoveSteps);
}

// A steal or capture that empties the table is a sweep; one by the player who moves
// right after the human is a sweep the human left behind (achievement 9).
void countSweepIfTableEmpty(int player)
{
    if (tableCardCount() != 0)
        return;
    game.tallies[player].sweeps += 1;
    if (player == 1)
        reportAchievement(9);
}

void stealIfPossible(int player)
{
    if (game.lastLaidSlot == NoSlot || !findSteal())
        return;
    markPickedCards();
    showMove();
    takePickedCards(player);
    checkTakenAchievements();
    countSweepIfTableEmpty(player);
}

void captureBest(int player)
{
    game.lastCapturer = player;
    Card& played = game.hands[player].slots[search.best.handSlot];
    played.selected = 1;
    markPickedCards();
    showMove();
    takePickedCards(player);
    checkTakenAchievements();
    countTakenCard(player, played);
    emptySlot(played);
    checkTakenAchievements();
    countSweepIfTableEmpty(player);
}

void layCard(int player)
{
    int handSlot = chooseCardToLay(player);
    if (handSlot < 0)
        return;
    int tableSlot = layHandCard(player, handSlot);
    if (tableSlot < 0) {
        takeUnlaidCard(player, handSlot);
        return;
    }
    Card& laid = game.table.slots[tableSlot];
    laid.selected = 1;
    showMove();
    laid.selected = 0;
}

} // namespace

bool findSteal()
{
    copyTableCards();
    if (search.tableCardCount == 0 || game.lastLaidSlot < 0 || game.lastLaidSlot >= TableSlots)
        return false;
    const Card& lastLaid = game.table.slots[game.lastLaidSlot];
    uint32_t sets = 1u << search.tableCardCount;
    for (uint32_t mask = 1; mask < sets; ++mask) {
        bool containsLastLaid = false;
        for (int j = 0; j < search.tableCardCount; ++j)
            if ((mask & (1u << j)) && sameCard(search.tableCards[j], lastLaid))
                containsLastLaid = true;
        if (containsLastLaid && setSum(mask) == CaptureSum) {
            setPickMask(mask);
            return true;
        }
    }
    return false;
}

bool findBestCapture(int player)
{
    search.best = CaptureCandidate{-1, 0, 0, 0};
    search.candidateCount = 0;
    search.chosenCandidate = -1;
    copyTableCards();
    OpenCategories open = testCategories();
    for (int handSlot = 0; handSlot < HandSlots; ++handSlot) {
        const Card& played = game.hands[player].slots[handSlot];
        if (isOccupied(played))
            searchCapturesWith(handSlot, played, open);
    }
    if (search.chosenCandidate < 0)
        return false;
    setPickMask(search.best.mask);
    return true;
}

int laySafeLow(int player)
{
    int best = 0, choice = -1;
    for (int slot = 0; slot < HandSlots; ++slot) {
        const Card& c = game.hands[player].slots[slot];
        if (!isOccupied(c))
            continue;
        int total = tableSum() + cardValue(c);
        if (total == best && c.suit != Coins)
            choice = slot;
        if (total <= 4 && total > best) {
            best = total;
            choice = slot;
        }
    }
    return choice;
}

int layOverFifteen(int player)
{
    int first = -1, lastPlain = -1;
    for (int slot = 0; slot < HandSlots; ++slot) {
        const Card& c = game.hands[player].slots[slot];
        if (!isOccupied(c) || tableSum() + cardValue(c) <= CaptureSum)
            continue;
        if (first < 0)
            first = slot;
        if (c.suit != Coins && c.rank != SevenRank)
            lastPlain = slot;
    }
    return lastPlain >= 0 ? lastPlain : first;
}

int layOddValue(int player)
{
    for (int slot = 0; slot < HandSlots; ++slot) {
        const Card& c = game.hands[player].slots[slot];
        if (isOccupied(c) && cardValue(c) % 2 == 1)
            return slot;
    }
    return -1;
}

int chooseCardToLay(int player)
{
    int (*const rules[])(int) = {lastKingSlot, laySafeLow, layOverFifteen, layOddValue};
    for (auto rule : rules) {
        int slot = rule(player);
        if (slot >= 0)
            return slot;
    }
    if (handCardCount(player) == 0)
        return -1;
    for (;;) {
        int slot = std::rand() % 3;
        if (isOccupied(game.hands[player].slots[slot]))
            return slot;
    }
}

void playComputerTurn(int player)
{
    stealIfPossible(player);
    if (findBestCapture(player))
        captureBest(player);
    else
        layCard(player);
}
