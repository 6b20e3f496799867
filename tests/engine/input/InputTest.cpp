/*
 * Feeds raw mouse, touch and key events into the static Input state and checks what the frames
 * after them report. Input keeps events back so that no short press is lost, which is why one feed
 * may take several BeginFrame calls to show.
 */
#include "engine/input/Input.h"

#include <gtest/gtest.h>

using namespace engine;

TEST(Input, AClickWithinOneFrameIsSeenAsAPressAndThenARelease) {
    Input::FeedMouseButton(true, {10, 20});
    Input::FeedMouseMove({50, 60});
    Input::FeedMouseButton(false, {50, 60});

    // The move waits behind the press as well, so this frame still reports 10, 20 and not 50, 60.
    Input::BeginFrame();
    EXPECT_TRUE(Input::WasMousePressed());
    EXPECT_EQ(Input::MousePosition(), (Vec2{10, 20}));
    Input::BeginFrame();
    EXPECT_TRUE(Input::WasMouseReleased());
    Input::BeginFrame();
    EXPECT_FALSE(Input::WasMouseReleased());
}

TEST(Input, FingersGoThroughTheirPhasesIndependently) {
    using Phases = std::vector<TouchPhase>;
    const auto nextFrame = [] {
        Input::BeginFrame();
        Phases phases;
        for (const Touch& touch : Input::Touches()) {
            phases.push_back(touch.phase);
        }
        return phases;
    };
    Input::FeedTouch(0, TouchPhase::Began, {1, 1});
    Input::FeedTouch(1, TouchPhase::Began, {2, 2});
    // Finger 1 ends before any frame began, so its end waits for the second frame, where finger 0
    // is merely Stationary.
    Input::FeedTouch(1, TouchPhase::Ended, {2, 2});

    EXPECT_EQ(nextFrame(), (Phases{TouchPhase::Began, TouchPhase::Began}));
    EXPECT_EQ(nextFrame(), (Phases{TouchPhase::Stationary, TouchPhase::Ended}));
    Input::FeedTouch(0, TouchPhase::Moved, {5, 5});
    EXPECT_EQ(nextFrame(), Phases{TouchPhase::Moved});
    Input::ReleaseAll();
    EXPECT_EQ(nextFrame(), Phases{TouchPhase::Canceled});
    EXPECT_EQ(nextFrame(), Phases{});
}

TEST(Input, AKeyRepeatIsAKeystrokeButNoNewPress) {
    Input::FeedKey(Key::Backspace, true);
    Input::BeginFrame();
    EXPECT_TRUE(Input::WasKeyPressed(Key::Backspace));

    // No release came in between, which makes this a repeat.
    Input::FeedKey(Key::Backspace, true);
    Input::BeginFrame();
    EXPECT_FALSE(Input::WasKeyPressed(Key::Backspace));
    EXPECT_EQ(Input::Keystrokes().size(), 1U);
}
