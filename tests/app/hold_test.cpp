// Held screens and SDL's event queue: the pointer's motions and touches are taken out at
// every held step, so that a flood of motions cannot fill the queue and push out a close
// request, while keys and the close request wait in order.
#include <gtest/gtest.h>

#include "app/view.h"
#include "tests/support/test_screen.h"

namespace {

// Pushes a pointer motion; 0 when it went into the queue.
int pushMotion(int x)
{
    SDL_Event event{};
    event.type = SDL_MOUSEMOTION;
    event.motion.x = static_cast<Uint16>(x);
    return SDL_PushEvent(&event);
}

// Every event waiting, as their types in order.
std::vector<int> queuedTypes()
{
    SDL_Event events[256];
    int count = SDL_PeepEvents(events, 256, SDL_PEEKEVENT, SDL_ALLEVENTS);
    std::vector<int> types;
    for (int i = 0; i < count; ++i)
        types.push_back(events[i].type);
    return types;
}

void emptyQueue()
{
    SDL_Event event;
    while (SDL_PollEvent(&event)) {
    }
}

} // namespace

TEST(HeldScreen, MotionsAndTouchesGoWhileKeysAndCloseWaitInOrder)
{
    openTestScreen();
    emptyQueue();
    int pushed = 0;
    while (pushMotion(pushed) == 0)  // until SDL's queue is full
        ++pushed;
    ASSERT_GT(pushed, 100);
    SDL_Event close{};
    close.type = SDL_QUIT;
    EXPECT_NE(SDL_PushEvent(&close), 0) << "a full queue drops a close request";

    holdFrames(1);
    EXPECT_TRUE(queuedTypes().empty());
    SDL_Event release = touchRelease(10, 20);
    SDL_Event key{};
    key.type = SDL_KEYDOWN;
    key.key.keysym.sym = SDLK_KP_PLUS;
    ASSERT_EQ(SDL_PushEvent(&release), 0);
    ASSERT_EQ(SDL_PushEvent(&key), 0);
    for (int i = 0; i < 50; ++i)
        pushMotion(i);
    holdFrames(3);
    EXPECT_EQ(queuedTypes(), (std::vector<int>{SDL_KEYDOWN}));
    EXPECT_EQ(SDL_PushEvent(&close), 0);
    for (int i = 0; i < 50; ++i)
        pushMotion(i);
    holdFrames(3);  // a close request waiting ends the hold at once
    EXPECT_EQ(queuedTypes().size(), 52u) << "the key, the close request and the motions behind it";
    emptyQueue();
}
