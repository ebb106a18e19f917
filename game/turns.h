// The turn driver: a match started from its first deal, the deals, the end of a hand and
// of the match, the next hand dealt from the deal it is given, and the turns of the seats
// whose players the rules can ask, up to a seat answered by input.
#pragma once

#include "game/deal.h"
#include "game/events.h"
#include "game/players.h"
#include "game/random.h"
#include "game/state.h"

// Why the driver stopped.
enum class TurnStop {
    PlayerToMove,  // (advanceToMove only) the current player has a card to play
    InputToPlay,  // the seat to play is answered by input (the program's human)
    HandDealt,  // a hand ended and the next one is dealt (its dealer's sweep taken); call
    //   again to go on
    DealDue,  // (advanceToMove only) a hand ended and is scored, the match goes on: the
    //   next hand's deal is due (dealNextHand)
    MatchOver,  // the match is decided (MatchEnd reported)
    SeatPlayed,  // (playNextTurn only) a seat whose player the rules ask has played its turn
};

// The program's deals, made with its random numbers in the order it has always drawn
// them: the first hand's opener, then its shuffle; every later hand's shuffle when the
// hand before it has been scored. The opener of a later hand is the rules' own.
HandDeal openingDeal(const RandomSource& random, int playerCount);
HandDeal nextDeal(const GameState& state, const RandomSource& random);
// Who opens the next hand once a hand is over: the player after the one who opened it.
int nextOpener(const GameState& state);
// Starts a match with the current settings from its first deal (its opener a seat, its
// deck whole): totals at 0, the first hand dealt and its dealer's sweep taken.
void startMatch(GameState& state, const EventSink& sink, const HandDeal& deal);
// Whether a hand has been scored and the match goes on, the next deal not yet given.
bool dealIsDue(const GameState& state);
// Deals the next hand (its dealer's sweep taken) when one is due, deal's opener is
// nextOpener and its deck whole; otherwise false, and nothing changes.
bool dealNextHand(GameState& state, const EventSink& sink, const HandDeal& deal);
// The dealer's sweep, part of dealing a hand: when the four table cards of the fresh deal
// are worth fifteen, the dealer (the player before currentPlayer, the opener) takes them
// as a sweep, before anyone plays.
void takeDealerSweep(GameState& state, const EventSink& sink);
// Moves the match on until a seat answered by input is to play, a new hand is dealt, or
// the match ends, asking every other seat's player for its moves on the way. A hand that
// ends is followed by nextDeal from random.
TurnStop runTurns(GameState& state, const Seats& seats, const EventSink& sink, const RandomSource& random);
// One step of runTurns: the deals and hand ends on the way, then at most one turn of a
// seat whose player the rules ask (SeatPlayed), so that the program can show each move
// before the next player thinks.
TurnStop playNextTurn(GameState& state, const Seats& seats, const EventSink& sink, const RandomSource& random);
// One whole turn of the current player, played by player: a steal when it offers one,
// then its turn proper. The turn passes.
void playTurn(GameState& state, const SeatPlayer& player, const EventSink& sink, const RandomSource& random);
// Everything between two moves: a new deal of the hand when the player to move has no
// cards, the end of the hand. PlayerToMove, DealDue (also when called again before the
// next hand is dealt) or MatchOver.
TurnStop advanceToMove(GameState& state, const EventSink& sink);
