// The motions of the deal, the moves, the steals, the dealer's sweep and the last cards:
// where each card flies from and to, when, and how it eases.
#include "draw/motion.h"

namespace {

constexpr int Unit = 1024;  // fixed-point one of a motion's progress

// low is tested first, so it wins if the range is ever empty. Callers here use it for screen
// positions and for deck indices.
int clampTo(int value, int low, int high)
{
    return value < low ? low : value > high ? high : value;
}

// A whole card's top-left corner with its middle over (x, y), kept on the screen.
Point cardCentredOn(int x, int y)
{
    return Point{clampTo(x - CardWidth / 2, 0, 320 - CardWidth), clampTo(y - CardHeight / 2, 0, 240 - CardHeight)};
}

// Motions past MaxCardMotions are dropped and do not lengthen the animation. Order matters: a
// motion added later is drawn over the earlier ones.
void add(Animation& animation, const CardMotion& motion)
{
    if (animation.count >= MaxCardMotions)
        return;
    animation.cards[animation.count++] = motion;
    // lengthMs follows the latest end, not the last motion added, so motions may be added in any
    // order of time.
    int end = motion.startMs + motion.durationMs;
    if (end > animation.lengthMs)
        animation.lengthMs = end;
}

CardMotion flight(const Card& card, Point from, Point to, int startMs, int durationMs)
{
    CardMotion motion;
    motion.card = card;
    // Shading during a flight comes from markedBefore and markedAfter through motionMarked, not
    // from the card's own selected flag.
    motion.card.selected = 0;
    motion.from = from;
    motion.to = to;
    motion.startMs = startMs;
    motion.durationMs = durationMs;
    return motion;
}

// Bit n of the mask stands for table slot n: a mask of 5 takes slots 0 and 2.
bool takenSlot(SlotMask taken, int slot)
{
    return ((taken >> slot) & 1u) != 0;
}

// The taken table cards (those the screen draws) sliding to the taker's pile together.
void slideTaken(Animation& animation, const GameEvent& event, const GameSettings& settings, int startMs, int durationMs)
{
    Point pile = takenPilePlace(settings, event.player);
    for (int slot = 0; slot < DrawnTableSlots; ++slot)
        if (takenSlot(event.taken, slot) && isOccupied(event.takenCards[slot])) {
            CardMotion slide = flight(event.takenCards[slot], tableCardPosition(slot), pile, startMs, durationMs);
            slide.hiddenAfter = true;
            // The shade lasts until startMs, so a later start is what keeps the cards marked
            // during the pause.
            slide.markedBefore = true;
            add(animation, slide);
        }
}

// Call this after every motion has been added: the flash starts at the lengthMs reached so far and
// then extends it.
void addFlash(Animation& animation, int speed)
{
    animation.flashStartMs = animation.lengthMs;
    animation.flashMs = scaledMs(SweepFlashMs, speed);
    animation.lengthMs += animation.flashMs;
}

// A played card: from its hand slot to where it was laid, or onto the first card it
// takes (a little down and right of it), then with the taken cards to the pile.
void playedCard(Animation& animation, const GameState& before, const GameEvent& event, int speed, int pauseMs)
{
    const GameSettings& settings = before.settings;
    int move = scaledMs(MoveMs, speed);
    Point from = handCardPlace(settings, event.player, event.move.handSlot);
    // Both ends start as the hand slot; each branch below sets the real destination.
    CardMotion played = flight(event.played, from, from, 0, move);
    bool computer = event.player != 0;
    played.faceDown = computer;
    played.turnsUp = computer;
    if (event.laidSlot >= 0) {
        // A card laid in a slot that is not drawn stays over its hand place for the length of the
        // move, then vanishes.
        played.to = event.laidSlot < DrawnTableSlots ? tableCardPosition(event.laidSlot) : from;
        played.hiddenAfter = event.laidSlot >= DrawnTableSlots;  // a slot the screen does not draw
        played.markedAfter = true;
        add(animation, played);
        // The extra time keeps the laid card shaded, since drawMovingFrame drops all marks once t
        // reaches lengthMs. With a move of 230 and a pause of 500, it lands at 230 and stays
        // marked until 730.
        animation.lengthMs += pauseMs;
        return;
    }
    if (event.taken == 0)  // a card kept in hand, the table being full: nothing moves
        return;
    int first = -1;
    for (int slot = 0; slot < DrawnTableSlots && first < 0; ++slot)
        if (takenSlot(event.taken, slot))
            first = slot;
    // When none of the taken slots is drawn, the card joins at a fixed point of the felt instead.
    Point join = first >= 0 ? tableCardPosition(first) : Point{FeltArea.left + 90, FeltArea.top + 35};
    slideTaken(animation, event, settings, move + pauseMs, move);  // under the played card, drawn after them
    played.to = Point{join.x + 4, join.y + 4};
    played.hiddenFromMs = move + pauseMs;  // it waits there, then goes with the others
    add(animation, played);
    // A CardMotion has a single straight path, so the trip to the pile is a second one. With a
    // move of 230 and a pause of 500, the first lands at 230 and is hidden from 730, the moment
    // this one starts and appears, so exactly one copy shows. Both it and the taken cards arrive
    // at 960.
    CardMotion together = flight(event.played, played.to, takenPilePlace(settings, event.player), move + pauseMs, move);
    together.hiddenBefore = true;
    together.hiddenAfter = true;
    add(animation, together);
}

}  // namespace

// Any speed other than 0 or 2 counts as normal. Division rounds down: 230 ms becomes 345 when slow
// and 115 when fast.
int scaledMs(int ms, int speed)
{
    if (speed == 0)
        return ms * 3 / 2;
    if (speed == 2)
        return ms / 2;
    return ms;
}

Point motionPosition(const CardMotion& motion, int t)
{
    // This test comes first so that a motion of zero duration never reaches the division below.
    if (motionArrived(motion, t))
        return motion.to;
    if (t <= motion.startMs)
        return motion.from;
    long long p = static_cast<long long>(t - motion.startMs) * Unit / motion.durationMs;
    // A quarter of the way through the time, p is 256 and eased is 160, so a card with 100 pixels
    // to go has moved 15; at half time both are 512.
    long long eased = p * p * (3 * Unit - 2 * p) / (static_cast<long long>(Unit) * Unit);  // smoothstep
    auto along = [&](int a, int b) { return a + static_cast<int>((b - a) * eased / Unit); };
    return Point{along(motion.from.x, motion.to.x), along(motion.from.y, motion.to.y)};
}

bool motionShowsFace(const CardMotion& motion, int t)
{
    if (!motion.faceDown)
        return true;
    // With a 230 ms flight the face appears 115 ms after the start.
    return motion.turnsUp && t >= motion.startMs + motion.durationMs / 2;
}

bool motionDrawn(const CardMotion& motion, int t)
{
    if (motion.hiddenBefore && !motionStarted(motion, t))
        return false;
    if (motion.hiddenFromMs >= 0 && t >= motion.hiddenFromMs)
        return false;
    // The conditions are independent, and any one of them hides the card.
    return !(motion.hiddenAfter && motionArrived(motion, t));
}

// In flight a card is never shaded, whatever its two marks say.
bool motionMarked(const CardMotion& motion, int t)
{
    if (!motionStarted(motion, t))
        return motion.markedBefore;
    return motion.markedAfter && motionArrived(motion, t);
}

bool flashing(const Animation& animation, int t)
{
    // The end is exclusive, so at lengthMs the flash is already off and the last frame restores
    // the felt.
    return animation.flashStartMs >= 0 && t >= animation.flashStartMs && t < animation.flashStartMs + animation.flashMs;
}

Point handCardPlace(const GameSettings& settings, int seat, int slot)
{
    const Seat& at = seatAt(seatPlace(settings.playerCount, seat));
    return Point{at.firstCard.x + at.stepX * slot, at.firstCard.y + at.stepY * slot};
}

Point takenPilePlace(const GameSettings& settings, int seat)
{
    Point pile = pilePlaces(seatPlace(settings.playerCount, seat)).taken;
    return cardCentredOn(pile.x + PileWidth / 2, pile.y + PileHeight / 2);
}

Point deckPlace(const GameSettings& settings, int dealer)
{
    // A dealer outside the seats gives the middle of the felt, so the cards still have a place to
    // leave from.
    if (dealer < 0 || dealer >= settings.playerCount)
        return cardCentredOn(FeltArea.left + FeltArea.width / 2, FeltArea.top + FeltArea.height / 2);
    Point deck = pilePlaces(seatPlace(settings.playerCount, dealer)).deck;
    return cardCentredOn(deck.x + PileWidth / 2, deck.y + PileHeight / 2);
}

Animation dealAnimation(const GameState& dealt, int dealtFrom, int dealer, int speed)
{
    Animation animation;
    // The cards dealt are those from index from up to, but not including, to.
    int from = clampTo(dealtFrom, 0, DeckSize), to = clampTo(dealt.deck.nextCard, 0, DeckSize);
    int cards = to - from;
    if (cards <= 0)
        return animation;
    int move = scaledMs(MoveMs, speed);
    int whole = scaledMs(DealMs, speed);
    int spread = whole > move ? whole - move : 0;  // the last card leaves so as to land at the deal's end
    Point deck = deckPlace(dealt.settings, dealer);
    for (int i = 0; i < cards; ++i) {
        const Card& card = dealt.deck.cards[from + i];
        // Starts are spread evenly. At normal pace 16 cards share a spread of 1270 ms: the second
        // leaves at 84, the last at 1270, landing at 1500. A lone card leaves at once, which also
        // avoids dividing by zero.
        int start = cards > 1 ? spread * i / (cards - 1) : 0;
        CardMotion motion = flight(card, deck, deck, start, move);
        motion.faceDown = true;
        motion.hiddenBefore = true;
        bool found = false;
        // The destination is found by looking for the card in the hands, then on the table, in the
        // state after the deal; empty slots are skipped before comparing.
        for (int seat = 0; seat < dealt.settings.playerCount && !found; ++seat)
            for (int slot = 0; slot < HandSlots && !found; ++slot)
                if (isOccupied(dealt.hands[seat].slots[slot]) && sameCard(dealt.hands[seat].slots[slot], card)) {
                    motion.to = handCardPlace(dealt.settings, seat, slot);
                    motion.turnsUp = seat == 0;  // the others' cards stay backs
                    found = true;
                }
        for (int slot = 0; slot < DrawnTableSlots && !found; ++slot)
            if (isOccupied(dealt.table.slots[slot]) && sameCard(dealt.table.slots[slot], card)) {
                motion.to = tableCardPosition(slot);
                motion.turnsUp = true;
                found = true;
            }
        // A card found in no hand and no drawn slot gets no motion, but its turn in the timing
        // stays.
        if (found)
            add(animation, motion);
    }
    return animation;
}

Animation eventAnimation(const GameState& before, const GameEvent& event, int speed, int pauseMs)
{
    Animation animation;
    const GameSettings& settings = before.settings;
    // The player and hand slot are checked before they are used to look up places.
    if (event.player < 0 || event.player >= settings.playerCount)
        return animation;
    switch (event.kind) {
    case EventKind::MovePlayed:
        if (event.move.handSlot < 0 || event.move.handSlot >= HandSlots)
            return animation;
        playedCard(animation, before, event, speed, pauseMs < 0 ? 0 : pauseMs);
        break;
    case EventKind::Steal:
    case EventKind::DealerSweep:
    case EventKind::LastCards:
        slideTaken(animation, event, settings, pauseMs < 0 ? 0 : pauseMs, scaledMs(MoveMs, speed));
        break;
    default:
        return animation;
    }
    // The flash needs at least one motion, so an event that moves nothing keeps a length of zero.
    if (animation.count > 0 && (event.sweep || event.kind == EventKind::DealerSweep))
        addFlash(animation, speed);
    return animation;
}
