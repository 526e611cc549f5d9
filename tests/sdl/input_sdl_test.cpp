// SDL events become engine input: pointer, back key, pause/resume, quit.
#include <SDL2/SDL.h>
#include <gtest/gtest.h>

#include "platform/backend/sdl/SdlInput.h"
#include "platform/backend/sdl/Window.h"
#include "platform/core/Engine.h"
#include "window_fixture.h"

using namespace engine;

namespace {

// Feeds hand-built SDL events straight to SdlInput::Handle and checks what comes out as engine
// input. Handle is called directly instead of pushing onto SDL's queue, so its return value can be
// checked too. The engine events are gathered by a listener into a list the tests read after a
// backend Step, while per-frame state such as keys, scroll and text is read from InputEvents
// itself.
class SdlInputTest : public render_test::WindowFixture {
protected:
    void SetUp() override {
        render_test::WindowFixture::SetUp();
        // The base SetUp has to come first, because the input is built on the fixture's window.
        input = std::make_unique<SdlInput>(&window);
        listener = InputEvents::AddListener([this](const InputEvent& e) {
            seen.push_back(e);
            return false;
        });
    }
    // Undoes SetUp backwards: the listener captures this fixture, so it goes before the list it
    // fills, and the input goes before the window it points to.
    void TearDown() override {
        InputEvents::RemoveListener(listener);
        input.reset();
        render_test::WindowFixture::TearDown();
    }
    // Fills in the key symbol but not the scancode, which is enough for the back key; the test of
    // keys by place builds its own events with both.
    static SDL_Event Key(Uint32 type, SDL_Keycode sym, int repeat = 0) {
        SDL_Event e{};
        e.type = type;
        e.key.keysym.sym = sym;
        e.key.repeat = static_cast<Uint8>(repeat);
        return e;
    }
    static SDL_Event WindowEvent(Uint8 what) {
        SDL_Event e{};
        e.type = SDL_WINDOWEVENT;
        e.window.event = what;
        return e;
    }
    // Motion and button data are separate members of the SDL_Event union, so the type decides
    // which one gets the position.
    static SDL_Event Mouse(Uint32 type, int x, int y) {
        SDL_Event e{};
        e.type = type;
        if (type == SDL_MOUSEMOTION) {
            e.motion.x = x;
            e.motion.y = y;
        } else {
            e.button.button = SDL_BUTTON_LEFT;
            e.button.x = x;
            e.button.y = y;
        }
        return e;
    }
    // Counts over everything since the list was last cleared, not just the latest Step.
    int Count(InputEventType t) const {
        return static_cast<int>(std::count_if(seen.begin(), seen.end(), [&](const InputEvent& e) { return e.type == t; }));
    }

    std::unique_ptr<SdlInput> input;
    // The handle AddListener gave, kept so that TearDown can remove the same listener.
    int listener = 0;
    std::vector<InputEvent> seen;
};

TEST_F(SdlInputTest, EscapeIsTheBackKeyOncePerPress) {
    input->Handle(Key(SDL_KEYDOWN, SDLK_ESCAPE));
    input->Handle(Key(SDL_KEYDOWN, SDLK_ESCAPE, 1));  // held: repeats
    input->Handle(Key(SDL_KEYDOWN, SDLK_ESCAPE, 1));
    input->Handle(Key(SDL_KEYUP, SDLK_ESCAPE));
    input->Handle(Key(SDL_KEYDOWN, SDLK_SPACE));
    backend->Step();
    EXPECT_EQ(Count(InputEventType::BackKey), 1);
    input->Handle(Key(SDL_KEYDOWN, SDLK_ESCAPE));
    backend->Step();
    // The total is now 2 because the first press is still in the list: the release in between made
    // the second press a new one, while the two repeats and the space bar added nothing.
    EXPECT_EQ(Count(InputEventType::BackKey), 2);
}

TEST_F(SdlInputTest, MinimiseAndFocusPauseAndResumeAndCloseQuits) {
    input->Handle(WindowEvent(SDL_WINDOWEVENT_FOCUS_LOST));
    input->Handle(WindowEvent(SDL_WINDOWEVENT_MINIMIZED));
    backend->Step();
    // Losing focus and being minimised each post their own Pause, yet the single restore below
    // clears the paused state: pauses are not counted against resumes.
    EXPECT_EQ(Count(InputEventType::Pause), 2);
    EXPECT_TRUE(InputEvents::paused());
    input->Handle(WindowEvent(SDL_WINDOWEVENT_RESTORED));
    backend->Step();
    EXPECT_EQ(Count(InputEventType::Resume), 1);
    EXPECT_FALSE(InputEvents::paused());
    EXPECT_FALSE(Engine::quitRequested());
    input->Handle(WindowEvent(SDL_WINDOWEVENT_CLOSE));
    // Read without a Step in between, so the quit request has to be made inside Handle itself.
    EXPECT_TRUE(Engine::quitRequested());
}

TEST_F(SdlInputTest, MouseAndFirstFingerArePointerZeroInScreenPixels) {
    // The window is 720 x 1280 at the logical size: window y 1180 is screen y 100.
    input->Handle(Mouse(SDL_MOUSEBUTTONDOWN, 200, 1180));
    input->Handle(Mouse(SDL_MOUSEMOTION, 210, 1170));
    input->Handle(Mouse(SDL_MOUSEBUTTONUP, 220, 1160));
    backend->Step();
    ASSERT_EQ(seen.size(), 3u);
    EXPECT_EQ(seen[0].type, InputEventType::PointerDown);
    EXPECT_NEAR(seen[0].screenPosition.x, 200, 0.01);
    // SDL counts y down from the top and the engine up from the bottom: 1280 - 1180 = 100 for the
    // press, and 1280 - 1160 = 120 for the release.
    EXPECT_NEAR(seen[0].screenPosition.y, 100, 0.01);
    EXPECT_EQ(seen[2].type, InputEventType::PointerUp);
    EXPECT_NEAR(seen[2].screenPosition.y, 120, 0.01);

    // Without this the three mouse events would be counted with the finger's two.
    seen.clear();
    SDL_Event down{};
    down.type = SDL_FINGERDOWN;
    down.tfinger.fingerId = 7;
    // SDL gives finger positions as fractions of the window, y down: 0.5 x 720 = 360, and (1 -
    // 0.25) x 1280 = 960 with y up.
    down.tfinger.x = 0.5f;
    down.tfinger.y = 0.25f;
    SDL_Event second = down;
    second.tfinger.fingerId = 8;  // a second finger while the first is down
    SDL_Event up = down;
    up.type = SDL_FINGERUP;
    EXPECT_TRUE(input->Handle(down));
    EXPECT_FALSE(input->Handle(second));
    EXPECT_TRUE(input->Handle(up));
    backend->Step();
    ASSERT_EQ(seen.size(), 2u);
    EXPECT_NEAR(seen[0].screenPosition.x, 360, 0.01);
    EXPECT_NEAR(seen[0].screenPosition.y, 960, 0.01);
    EXPECT_EQ(seen[1].type, InputEventType::PointerUp);
}

TEST_F(SdlInputTest, MouseButtonsOneAtATimeAndTheWheelAtThePointer) {
    auto button = [](Uint32 type, Uint8 which) {
        SDL_Event e{};
        e.type = type;
        e.button.button = which;
        e.button.x = 100;
        e.button.y = 280;
        return e;
    };
    EXPECT_TRUE(input->Handle(button(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_RIGHT)));
    EXPECT_FALSE(input->Handle(button(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_LEFT)));  // while the right one is held
    // The release of a button whose press was refused is refused as well, so it cannot end the
    // right button's hold.
    EXPECT_FALSE(input->Handle(button(SDL_MOUSEBUTTONUP, SDL_BUTTON_LEFT)));
    EXPECT_TRUE(input->Handle(button(SDL_MOUSEBUTTONUP, SDL_BUTTON_RIGHT)));
    EXPECT_TRUE(input->Handle(button(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_MIDDLE)));
    EXPECT_TRUE(input->Handle(button(SDL_MOUSEBUTTONUP, SDL_BUTTON_MIDDLE)));
    SDL_Event wheel{};
    wheel.type = SDL_MOUSEWHEEL;
    wheel.wheel.y = 2;
    wheel.wheel.preciseY = 2.0f;
    EXPECT_TRUE(input->Handle(wheel));
    wheel.wheel.direction = SDL_MOUSEWHEEL_FLIPPED;  // "natural" scrolling: the same turn away
    wheel.wheel.y = -1;
    wheel.wheel.preciseY = -1.0f;
    EXPECT_TRUE(input->Handle(wheel));
    backend->Step();
    // Right down and up, middle down and up, then two wheel turns; the refused left button leaves
    // no event.
    ASSERT_EQ(seen.size(), 6u);
    EXPECT_EQ(seen[0].button, PointerButton::Right);
    EXPECT_EQ(seen[1].type, InputEventType::PointerUp);
    EXPECT_EQ(seen[1].button, PointerButton::Right);
    EXPECT_EQ(seen[2].button, PointerButton::Middle);
    EXPECT_EQ(seen[4].type, InputEventType::Scroll);
    EXPECT_FLOAT_EQ(seen[4].scroll, 2.0f);
    // A flipped wheel has its sign turned back, so -1 arrives as +1, and scrollDelta adds up the
    // turns of one frame: 2 + 1 = 3.
    EXPECT_FLOAT_EQ(seen[5].scroll, 1.0f);
    EXPECT_FLOAT_EQ(InputEvents::scrollDelta(), 3.0f);
}

TEST_F(SdlInputTest, KeysByTheirPlaceTextAndTheInputMethodsComposition) {
    auto key = [](Uint32 type, SDL_Scancode sc, int repeat = 0) {
        SDL_Event e{};
        e.type = type;
        e.key.keysym.scancode = sc;
        // The symbol follows the current keyboard layout while the scancode names the physical
        // key.
        e.key.keysym.sym = SDL_GetKeyFromScancode(sc);
        e.key.repeat = static_cast<Uint8>(repeat);
        return e;
    };
    input->Handle(key(SDL_KEYDOWN, SDL_SCANCODE_LCTRL));
    input->Handle(key(SDL_KEYDOWN, SDL_SCANCODE_O));
    input->Handle(key(SDL_KEYDOWN, SDL_SCANCODE_O, 1));
    input->Handle(key(SDL_KEYUP, SDL_SCANCODE_O));
    SDL_Event text{};
    text.type = SDL_TEXTINPUT;
    SDL_strlcpy(text.text.text, "한", sizeof(text.text.text));
    input->Handle(text);
    SDL_Event edit{};
    edit.type = SDL_TEXTEDITING;
    SDL_strlcpy(edit.edit.text, "ㄱ", sizeof(edit.edit.text));
    edit.edit.start = 1;
    input->Handle(edit);
    backend->Step();
    EXPECT_TRUE(InputEvents::GetKey(KeyCode::LeftControl));
    // O went down and up before the one Step, so the frame reports the press although the key is
    // no longer held.
    EXPECT_TRUE(InputEvents::GetKeyDown(KeyCode::O));
    EXPECT_FALSE(InputEvents::GetKey(KeyCode::O));
    // Unlike the back key, typed keys keep their repeats: O is listed once for the press and once
    // for the repeat.
    EXPECT_EQ(InputEvents::keysTyped(), (std::vector<KeyCode>{KeyCode::LeftControl, KeyCode::O, KeyCode::O}));
    EXPECT_EQ(InputEvents::inputString(), "한");
    EXPECT_EQ(InputEvents::compositionString(), "ㄱ");
    EXPECT_EQ(InputEvents::compositionCursor(), 1);
}

TEST_F(SdlInputTest, TextInputIsOnOnlyWhileTheGameWantsItAndFocusGoesOutApartFromPause) {
    // SDL2 itself starts text input with the video system on platforms without a screen keyboard,
    // so this also checks that it has been turned off.
    EXPECT_FALSE(SDL_IsTextInputActive());
    InputEvents::StartTextInput(Rect(100, 600, 300, 60));
    // SDL's state is checked only after SyncTextInput, which carries the game's wish over to SDL.
    input->SyncTextInput();
    EXPECT_TRUE(SDL_IsTextInputActive());
    InputEvents::StopTextInput();
    input->SyncTextInput();
    EXPECT_FALSE(SDL_IsTextInputActive());
    input->Handle(WindowEvent(SDL_WINDOWEVENT_FOCUS_LOST));
    input->Handle(WindowEvent(SDL_WINDOWEVENT_FOCUS_GAINED));
    backend->Step();
    EXPECT_EQ(Count(InputEventType::FocusLost), 1);
    EXPECT_EQ(Count(InputEventType::FocusGained), 1);
    // One focus change gives two events, the focus one and the matching Pause or Resume, so a
    // listener can tell them apart.
    EXPECT_EQ(Count(InputEventType::Pause), 1);
    EXPECT_EQ(Count(InputEventType::Resume), 1);
}

}  // namespace
