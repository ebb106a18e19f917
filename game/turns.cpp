// The turn driver. Once per hand it tests the dealer sweep (the four table cards of a
// fresh deal worth fifteen go to the dealer); whenever the current player's hand is
// empty the deal is over: deal again, or end the hand, score it and maybe the match.
// Computer turns follow one another until the human is to play.
#include "game/turns.h"

#include <cstdio>

#include "app/shell.h"
#include "draw/frame.h"
#include "game/catalogue.h"
#include "game/computer.h"
#include "game/deal.h"
#include "game/scoring.h"
#include "game/state.h"

TurnWatcher turnWatcher = {nullptr, nullptr};

namespace {

constexpr int MessageSteps = 100;
constexpr int HandEndSteps = 150;
constexpr int WinnerSteps = 150;

void takeDealerSweep()
{
    for (int slot = 0; slot < 4; ++slot)
        if (isOccupied(game.table.slots[slot]))
            game.table.slots[slot].selected = 1;
    showTimedMessage("Escoba de mano.", 110, 120, MessageSteps);
    int dealer = dealerOf(game.currentPlayer);
    for (int slot = 0; slot < 4; ++slot) {
        Card& c = game.table.slots[slot];
        if (isOccupied(c)) {
            countTakenCard(dealer, c);
            emptySlot(c);
        }
    }
    game.tallies[dealer].sweeps += 1;
    if (dealer == 0)
        reportAchievement(8);
    checkTakenAchievements();
}

void testDealerSweep()
{
    if (game.handStart != 1)
        return;
    if (tableSum() == CaptureSum)
        takeDealerSweep();
    game.handStart = 0;
}

// The human's match win: 1, 2 or 3 by the number of players, then 4 when every
// opponent (the other pair, with four players) ended with 5 points or less.
void reportMatchWin()
{
    int players = game.settings.playerCount;
    reportAchievement(players - 1);
    bool crushed = game.tallies[1].total <= 5 && (players != 3 || game.tallies[2].total <= 5);
    if (crushed)
        reportAchievement(4);
}

void announceWinner(int winner)
{
    char line[40];
    if (winner == 0)
        std::snprintf(line, sizeof line, "Has ganado la partida.");
    else
        std::snprintf(line, sizeof line, "Ha ganado el jugador %i.", winner + 1);
    // Written over the screen as it stands, under the hand-end message still showing.
    writeOverScreen(line, 100, 120);
    if (winner == 0)
        reportMatchWin();
    holdFrames(WinnerSteps);
}

// A deal in which the human took nothing (achievement 11).
void checkCleanDeal()
{
    if (game.humanDealTakes == 0)
        reportAchievement(11);
}

// The last deal has been played: score the hand, then end the match or deal anew.
void endHand()
{
    checkCleanDeal();
    awardLastCards();
    scoreHand();
    showTimedMessage("Nueva mano. Barajando...", 100, 110, HandEndSteps);
    int winner = findMatchWinner();
    if (winner >= 0) {
        announceWinner(winner);
        shell.screenMode = Title;
        return;
    }
    newHand();
    advanceTurn();
}

} // namespace

int dealerOf(int opener)
{
    return opener == 0 ? game.settings.playerCount - 1 : opener - 1;
}

void runTurns()
{
    for (;;) {
        int held = handCardCount(game.currentPlayer);
        testDealerSweep();
        if (held == 0) {
            if (game.deck.nextCard >= DeckSize) {
                endHand();
                return;
            }
            checkCleanDeal();
            refillHands();
        }
        if (game.currentPlayer == 0)
            return;
        int player = game.currentPlayer;
        if (turnWatcher.before)
            turnWatcher.before(player);
        playComputerTurn(player);
        if (turnWatcher.after)
            turnWatcher.after(player);
        advanceTurn();
    }
}
