/*
 * Checks the translation of SDL events into engine input and application state. Events are built
 * by hand and passed to the feeder, which queues input for the engine's Input, so
 * input().BeginFrame() is needed before the result can be read. Pause and quit act on the engine
 * directly and show without a frame.
 */
#include "engine/core/SdlEventFeeder.h"

#include "engine/core/Engine.h"
#include "engine/core/Input.h"

#include <SDL.h>
#include <gtest/gtest.h>

#include <cstring>

namespace {

using engine::KeyCode;
using engine::TouchPhase;

SDL_Event Blank(Uint32 type) {
    SDL_Event event;
    // SDL_Event is a union, so the whole of it is cleared and not just one member. Fields that a
    // test leaves unset then read as zero.
    std::memset(&event, 0, sizeof event);
    event.type = type;
    return event;
}

SDL_Event Key(Uint32 type, SDL_Keycode key) {
    SDL_Event event = Blank(type);
    event.key.keysym.sym = key;
    return event;
}

// SDL gives finger positions as fractions of the window from 0 to 1, with y growing downwards.
SDL_Event Finger(Uint32 type, SDL_FingerID finger, float x, float y) {
    SDL_Event event = Blank(type);
    event.tfinger.fingerId = finger;
    event.tfinger.x = x;
    event.tfinger.y = y;
    return event;
}

class SdlEventFeederTest : public ::testing::Test {
protected:
    // The size is needed to scale finger fractions to pixels and to flip y.
    void SetUp() override { input().SetScreenSize({800, 600}); }
    engine::Input& input() { return engine.GetInput(); }
    engine::Engine engine;
    // The feeder is built from the engine, so it must be declared after it: members are
    // constructed in declaration order and destroyed in reverse.
    engine::SdlEventFeeder feeder{engine};
};

TEST_F(SdlEventFeederTest, KeysMapToTheEngineKeyCodes) {
    struct Case {
        SDL_Keycode sdl;
        KeyCode key;
    };
    // The table takes both ends of the letter and digit ranges, and keys that share an engine code
    // with another: the back key acts as Escape and the keypad's Enter as Return.
    for (const Case& c : {Case{SDLK_a, KeyCode::A}, Case{SDLK_z, KeyCode::Z}, Case{SDLK_0, KeyCode::Alpha0},
                          Case{SDLK_9, KeyCode::Alpha9}, Case{SDLK_F12, KeyCode::F12},
                          Case{SDLK_AC_BACK, KeyCode::Escape}, Case{SDLK_BACKQUOTE, KeyCode::BackQuote},
                          Case{SDLK_KP_ENTER, KeyCode::Return}}) {
        EXPECT_TRUE(feeder.Feed(Key(SDL_KEYDOWN, c.sdl)));
        input().BeginFrame();
        EXPECT_TRUE(input().GetKeyDown(c.key)) << SDL_GetKeyName(c.sdl);
        // Releasing the key leaves nothing held when the next case starts.
        feeder.Feed(Key(SDL_KEYUP, c.sdl));
        input().BeginFrame();
    }
    // A key without an engine code is reported as not handled.
    EXPECT_FALSE(feeder.Feed(Key(SDL_KEYDOWN, SDLK_CAPSLOCK)));
}

TEST_F(SdlEventFeederTest, MousePositionsAreFlippedToABottomLeftOrigin) {
    SDL_Event down = Blank(SDL_MOUSEBUTTONDOWN);
    down.button.button = SDL_BUTTON_LEFT;
    down.button.x = 100;
    down.button.y = 50;
    feeder.Feed(down);
    input().BeginFrame();
    // SDL counts y from the top, so 50 in a window 600 high becomes 600 - 50 = 550.
    EXPECT_EQ(input().MousePosition(), glm::vec2(100, 550));
    EXPECT_EQ(input().FindTouch(engine::Input::MouseFingerId)->position, glm::vec2(100, 550));
}

TEST_F(SdlEventFeederTest, MouseCopiesOfTouchesAreIgnored) {
    SDL_Event copy = Blank(SDL_MOUSEBUTTONDOWN);
    // SDL marks mouse events that it made from a touch with this id. Taking them as well would
    // count the same finger twice, so nothing may be queued.
    copy.button.which = SDL_TOUCH_MOUSEID;
    copy.button.button = SDL_BUTTON_LEFT;
    EXPECT_FALSE(feeder.Feed(copy));
    EXPECT_EQ(input().QueuedCount(), 0u);
}

TEST_F(SdlEventFeederTest, FingersGetSmallReusedIdsAndPixelPositions) {
    feeder.Feed(Finger(SDL_FINGERDOWN, 9001, 0.25f, 0.0f));
    feeder.Feed(Finger(SDL_FINGERDOWN, 42, 0.5f, 0.5f));
    input().BeginFrame();
    ASSERT_NE(input().FindTouch(0), nullptr);
    // 0.25 of 800 is 200, and y 0 at the top becomes 600. SDL's own id 9001 is replaced by the
    // smallest free one, 0, and finger 42 gets 1.
    EXPECT_EQ(input().FindTouch(0)->position, glm::vec2(200, 600));
    EXPECT_EQ(input().FindTouch(1)->position, glm::vec2(400, 300));

    feeder.Feed(Finger(SDL_FINGERUP, 9001, 0.25f, 0.0f));
    feeder.Feed(Finger(SDL_FINGERDOWN, 77, 0.0f, 1.0f));
    input().BeginFrame();
    EXPECT_EQ(input().FindTouch(0)->phase, TouchPhase::Ended);
    input().BeginFrame();
    // Finger 77 waited behind the lift of id 0, and takes id 0 again.
    EXPECT_EQ(input().FindTouch(0)->phase, TouchPhase::Began);
    // Fraction (0, 1) is the bottom left corner, which is the origin after the flip.
    EXPECT_EQ(input().FindTouch(0)->position, glm::vec2(0, 0));
}

TEST_F(SdlEventFeederTest, QuitAndBackgroundBecomeApplicationNotifications) {
    feeder.Feed(Blank(SDL_APP_WILLENTERBACKGROUND));
    EXPECT_TRUE(engine.IsPaused());
    feeder.Feed(Blank(SDL_APP_DIDENTERFOREGROUND));
    EXPECT_FALSE(engine.IsPaused());
    SDL_Event minimised = Blank(SDL_WINDOWEVENT);
    // Minimising the window pauses the engine just as going to the background does. The engine was
    // resumed above, so this pause comes from the window event alone.
    minimised.window.event = SDL_WINDOWEVENT_MINIMIZED;
    feeder.Feed(minimised);
    EXPECT_TRUE(engine.IsPaused());
    feeder.Feed(Blank(SDL_QUIT));
    EXPECT_TRUE(engine.IsQuitRequested());
}

TEST_F(SdlEventFeederTest, TypedTextIsQueuedAsText) {
    SDL_Event text = Blank(SDL_TEXTINPUT);
    // The event's text field is a fixed array inside the union, so the bytes are copied into it,
    // and they must reach InputString unchanged.
    std::strcpy(text.text.text, "\xe4\xbd\xa0");
    feeder.Feed(text);
    input().BeginFrame();
    EXPECT_EQ(input().InputString(), "\xe4\xbd\xa0");
}

} // namespace
