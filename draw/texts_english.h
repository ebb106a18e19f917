// The English texts: one entry per id of draw/texts.h, in its order; plain ASCII. "\n" starts
// a new line.
#pragma once

#include "draw/text_ids.h"

// Holds the English wording as a constant array that is read by position: textIn() turns an id
// into its integer and takes the entry at that index, with no search. The id inside an entry plays
// no part in that lookup; it lets draw/texts.cpp compare it with the entry's index while
// compiling. The same file walks this table beside the Spanish one to compare their conversions,
// and builds the pseudo-language from whichever of the two texts is longer. The strings are
// literals, so a pointer handed out by textIn() lasts as long as the program and must not be
// freed.
inline constexpr TextEntry EnglishTexts[] = {
    {Text::WindowCaption, "Morlavia"},
    {Text::Credit, "Velmor 2026 - Morlavia"},
    {Text::SpeedLabel, "Speed"},
    {Text::SpeedSlow, "Slow"},
    {Text::SpeedNormal, "Normal"},
    {Text::SpeedFast, "Fast"},
    {Text::LevelLabel, "Level"},
    {Text::LevelEasy, "Easy"},
    {Text::LevelNormal, "Normal"},
    {Text::LevelHard, "Hard"},
    {Text::HelpWord, "Help"},
    {Text::StatisticsWord, "Statistics"},
    {Text::ContinueWord, "Continue"},
    {Text::LanguageLabel, "Idioma / Language:"},
    {Text::LanguageName, "English"},
    {Text::HintWord, "Hint"},
    {Text::SeatYou, "You"},
    {Text::SeatYourTurn, "Your turn"},
    {Text::SeatPartner, "Partner"},
    {Text::SeatRival, "Rival"},
    {Text::CardsCounter, "Cards: %d"},
    {Text::CoinsCounter, "Coins: %d"},
    {Text::SevensCounter, "Sevens: %d"},
    {Text::VelosCounter, "Velos: %d"},
    {Text::SweepsCounter, "Sweeps: %d"},
    {Text::TotalCounter, "Total: %d"},
    {Text::SelectionSum, "Sum: %d"},
    {Text::DealerSweep, "Dealer's sweep."},
    {Text::LastDeal, "Last cards."},
    {Text::NewHand, "New hand. Shuffling..."},
    {Text::YouWon, "You have won the match."},
    {Text::Sweep, "Sweep."},
    {Text::NoCapture, "No capture."},
    {Text::NoFifteen, "That does not make 15."},
    {Text::GoOn, "Touch to go on."},
    {Text::RivalPairWon, "The other pair has won."},
    {Text::RightPlayerWon, "The player on the right has won."},
    {Text::TopPlayerWon, "The player at the top has won."},
    {Text::RivalWon, "Your rival has won."},
    {Text::LeaveQuestion, "Leave the match?"},
    {Text::NewMatchQuestion, "Start another?"},
    {Text::KeptMatchLost, "The kept match will be lost"},
    {Text::GuestWarning, "Another copy of Morlavia uses this profile: this match is not kept"},
    {Text::YesWord, "Yes"},
    {Text::NoWord, "No"},
    {Text::SideYou, "You"},
    {Text::SideYourPair, "Your pair"},
    {Text::SideRivals, "Rivals"},
    {Text::SideRival, "Rival"},
    {Text::SideRight, "Right"},
    {Text::SideTop, "Top"},
    {Text::SummaryHeading, "Points"},
    {Text::SummaryCards, "Cards"},
    {Text::SummaryCoins, "Coins"},
    {Text::SummarySevens, "Sevens"},
    {Text::SummaryVelo, "Velo"},
    {Text::SummarySweeps, "Sweeps"},
    {Text::SummaryHand, "Hand"},
    {Text::SummaryTotal, "Total"},
    {Text::SummaryLegend, "(n) how many  = tie  - lost  Hand: points of the hand"},
    {Text::ResultsHeading, "End of the match"},
    {Text::ResultsPoints, "%d points"},
    {Text::ResultsTargetOneHand, "To %d points, in %d hand."},
    {Text::ResultsTargetHands, "To %d points, in %d hands."},
    {Text::PlayAgainWord, "Play again"},
    {Text::BackToTitleWord, "Back to the title"},
    {Text::StatisticsHeading, "Statistics"},
    {Text::StatisticsPlayers, "%d players"},
    {Text::StatisticsSimple, "Simple"},
    {Text::StatisticsComplete, "Compl."},
    {Text::StatisticsPlayed, "Played"},
    {Text::StatisticsWon, "Won"},
    {Text::StatisticsLost, "Lost"},
    {Text::StatisticsAbandoned, "Abandoned"},
    {Text::StatisticsHands, "Hands"},
    {Text::StatisticsPointsFor, "Points for"},
    {Text::StatisticsPointsAgainst, "Points against"},
    {Text::StatisticsSweeps, "Sweeps"},
    {Text::StatisticsDealerSweeps, "Dealer's sweeps"},
    {Text::StatisticsBestMargin, "Best margin"},
    {Text::StatisticsBestStreak, "Best winning run"},
    {Text::StatisticsClearQuestion, "Clear all the statistics?"},
    {Text::ClearWord, "Clear"},
    {Text::BackWord, "Back"},
    {Text::StatisticsNotKept, "No profile: nothing is kept; only this session's matches count."},
    {Text::StatisticsGuest, "Another copy uses this profile: this session's matches are not kept."},
    {Text::AchievementsHeading, "Achievements"},
    {Text::AchievementsOfUser, "%s's achievements"},
    {Text::AchievementsBack, "Touch to go back"},
    {Text::AchievementsPoints, "Points: %d of %d"},
    {Text::AchievementPoints, "%d points"},
    {Text::AchievementEarned, "Earned"},
    {Text::AchievementPending, "Not yet"},
    {Text::AchievementsNoProfile,
     "No achievement profile is open:\n"
     "achievements are not kept.\n"
     "\n"
     "On the console, the profile is on the SD card\n"
     "(/mnt/sd/exp/). On a desktop, the game makes one\n"
     "the first time it starts, in\n"
     "~/.local/share/morlavia/exp/; --profile DIR or\n"
     "MORLAVIA_EXP_DIR choose another (the directory\n"
     "that holds activeexp)."},
    {Text::Greeting, "Signed in: %s"},
    {Text::Achievement1Title, "Solo."},
    {Text::Achievement1Text, "Win a match against one player."},
    {Text::Achievement2Title, "Popular."},
    {Text::Achievement2Text, "Win a match against two players."},
    {Text::Achievement3Title, "Leader."},
    {Text::Achievement3Text, "Win a match playing in a pair."},
    {Text::Achievement4Title, "Landslide."},
    {Text::Achievement4Text, "You won, leaving your rivals on 5 points or fewer."},
    {Text::Achievement5Title, "28."},
    {Text::Achievement5Text, "You took all four sevens."},
    {Text::Achievement6Title, "I'm rich."},
    {Text::Achievement6Text, "You took all ten coins."},
    {Text::Achievement7Title, "A handful."},
    {Text::Achievement7Text, "You made 5 sweeps in one match."},
    {Text::Achievement8Title, "Early bird."},
    {Text::Achievement8Text, "You made a dealer's sweep."},
    {Text::Achievement9Title, "On a plate."},
    {Text::Achievement9Text, "You left a sweep for your rival."},
    {Text::Achievement10Title, "Blind as a bat."},
    {Text::Achievement10Text, "You were left holding a king as the last to play."},
    {Text::Achievement11Title, "Squeaky clean."},
    {Text::Achievement11Text, "You took nothing in a whole deal."},
    {Text::HelpFoot, "Esc or touch away from the arrows: back"},
    {Text::Help1Title, "The game and the deck"},
    {Text::Help1Deck,
     "You play against the computer with the Spanish deck of 40 cards: coins, "
     "cups, swords and clubs, from 1 to 7 and three court cards in each suit.\n"
     "You win cards by making fifteen with cards on the table, and at the end "
     "of each hand points are given out. Whoever first reaches the match's "
     "points (11, 21 or 31), alone in the lead, wins."},
    {Text::Help1Values, "Each card counts its number; the court cards count 8, 9 and 10:"},
    {Text::Help1Ace, "1"},
    {Text::Help1Seven, "7"},
    {Text::Help1Jack, "Jack 8"},
    {Text::Help1Knight, "Knight 9"},
    {Text::Help1King, "King 10"},
    {Text::Help1Corners, "The cards show their value in their corners."},
    {Text::Help2Title, "Capturing fifteen"},
    {Text::Help2Capture,
     "On your turn you play a card from your hand. If it makes exactly 15 "
     "with one or more cards on the table, you take those cards and yours.\n"
     "You may take as many table cards as you like, as long as they make 15."},
    {Text::Help2Table, "Table:"},
    {Text::Help2YourCard, "Your card"},
    {Text::Help2Example, "5 + 3 + 7 = 15: you take the 5, the 3 and your 7; the 6 stays."},
    {Text::Help2ByTouch,
     "By touch: touch the table cards (they are marked, and your panel shows "
     "their sum), then the card in your hand. If they do not make 15, the "
     "game says so and your card goes back to your hand; the marked cards "
     "stay marked."},
    {Text::Help2Hint, "Hint (or the H key) marks the best capture and the card that makes it."},
    {Text::Help3Title, "Laying a card, and the steal"},
    {Text::Help3Laying,
     "If you mark nothing, the card you touch is laid on the table.\n"
     "You never have to capture."},
    {Text::Help3Careful,
     "Careful: if the card you lay makes 15 with cards on the table, the next "
     "player takes them before their own turn: they steal it from you."},
    {Text::Help3YouLay, "You lay the 9"},
    {Text::Help3Example, "You lay the 9: 2 + 4 + 9 = 15, and the next player takes it."},
    {Text::Help3Advice, "Better to lay cards that make 15 with none on the table."},
    {Text::Help4Title, "Sweeps"},
    {Text::Help4Sweep,
     "A capture that empties the table is a sweep, worth one point.\n"
     "The game announces it: \"Sweep.\""},
    {Text::Help4DealerSweep,
     "Dealer's sweep: when the four cards dealt to the table make 15, the "
     "dealer takes them and counts a sweep (\"Dealer's sweep.\")."},
    {Text::Help4Example, "1 + 3 + 5 + 6 = 15"},
    {Text::Help4Deals,
     "Everyone gets three cards; when they are played out, three more. The "
     "last deal of the hand is announced with \"Last cards.\", and the cards "
     "left on the table at the end go to the last player who captured."},
    {Text::Help5Title, "The points of each hand"},
    {Text::Help5Counted, "When the hand ends, what each player took is counted:"},
    {Text::Help5Points,
     "Cards: 1 point for the most cards.\n"
     "Coins: 1 point for the most coins.\n"
     "Sevens: 1 point for the most sevens.\n"
     "Velo: 1 point for the seven of coins.\n"
     "Sweeps: 1 point for each sweep."},
    {Text::Help5Velo, "Velo"},
    {Text::Help5Ties, "If two tie for the most cards, coins or sevens, nobody gets that point."},
    {Text::Help5Summary,
     "In the hand's summary a number is points won, \"=\" a tie and \"-\" that "
     "someone else had more; in brackets, how many were taken.\n"
     "Hand: the points of this hand. Total: those of the match."},
    {Text::Help5Waits, "The summary waits: touch the screen (or press a key) to go on."},
    {Text::Help6Title, "Simple and Complete"},
    {Text::Help6Choose, "On the title screen you choose the rules:"},
    {Text::Help6Simple, "Simple: every point is worth 1."},
    {Text::Help6Complete,
     "Complete: three of the points can be worth 2:\n"
     "- Cards is worth 2 if the runner-up has 9 cards or fewer.\n"
     "- Coins is worth 2 if someone takes all ten coins.\n"
     "- Sevens is worth 2 if someone takes all four sevens."},
    {Text::Help6Sevens, "All four sevens: 2 points with Complete, 1 with Simple."},
    {Text::Help6Same, "The velo and the sweeps are worth the same under both rules."},
    {Text::Help7Title, "Four players: pairs"},
    {Text::Help7Pairs,
     "With four players you and the player at the top (your Partner) play as "
     "a pair against the players on the right and left (the Rivals).\n"
     "Cards are counted by pair; coins and sevens player by player: if the "
     "two players of a pair tie for the most, nobody gets the point. The "
     "points of both go into one score."},
    {Text::Help7Tally, "With + or Tab, each side's counts add up the pair's."},
    {Text::Help7Alone, "With two or three players, everyone plays for themselves."},
    {Text::Help8Title, "Touches and keys"},
    {Text::Help8Touch,
     "Touch a table card to mark it (touch it again to unmark it), then a "
     "card in your hand to play it."},
    {Text::Help8Controls,
     "Hint, or H: marks the capture the computer would make.\n"
     "Help, or F1: this help, also in the middle of a match.\n"
     "Esc or Start: asks whether to leave; Esc again, or Yes, leaves.\n"
     "+ or Tab: the cards, coins, sevens, velos and sweeps of each side."},
    {Text::Help8TitleScreen,
     "On the title screen: touch a row to change it. Speed: how long moves "
     "and messages stay in view. Level: how well the computer plays (Easy, "
     "Normal or Hard). Idioma / Language: Spanish or English."},
    {Text::Help8Keyboard,
     "With a keyboard: Up and Down choose a row; Left, Right and Space change "
     "it; Return plays; C continues the unfinished match; L shows the "
     "achievements, S the statistics and F1 the help."},
    {Text::Help8Help, "In the help: Left and Right, or < and >, turn the pages."},
    {Text::Help8End, "When the match ends: Play again, or Back to the title."},
    {Text::Help8Desktop, "On a desktop, F11 or Alt+Return: full screen."},
};
