#include "engine/render/Screen.h"
#include "foundation/localization/GameLocalization.h"
#include "support/GameTest.h"
#include "support/Gestures.h"
#include "ui/kit/DeliberatePress.h"
#include "ui/kit/Kit.h"

using namespace engine;
using namespace gestures;

namespace {

class PressGuards : public GamePartTest {
protected:
    PressGuards() {
        Screen::SetWindowSize(540, 960);
        GameLocalization::RuntimeInitialize();
        canvas.Add<Canvas>();
    }

    engine::Callback<> Count(int& clicks) {
        return engine::Callback<>::Unowned([&clicks] { ++clicks; });
    }

    Object& canvas = NewObject("Canvas");
};

// A Skip that comes up where a Buy was, guarded against the taps meant for the Buy.
class SkipAfterBuy : public PressGuards {
protected:
    SkipAfterBuy() {
        auto& guards = canvas.Add<kit::DeliberatePress>();
        buy = &kit::Button(canvas, "Buy", {.text = "Buy"}, kit::TopLeft(40, 40)).button;
        skip = &kit::Button(canvas, "Skip", {.text = "Skip"}, kit::TopLeft(40, 500)).button;
        guards.Watch(*buy);
        guards.Guard(*skip, Count(skips));
        StepFrames(3);
    }

    int skips = 0;
    engine::Button* buy = nullptr;
    engine::Button* skip = nullptr;
};

// The decision is the press's own: a click from code or the keyboard after a dropped quick tap is
// meant, and a later quick tap is judged afresh.
TEST_F(SkipAfterBuy, DecidesEachClickFromThePressThatMadeIt) {
    Tap(buy->Owner());
    Tap(skip->Owner());
    EXPECT_EQ(skips, 0);
    skip->Click();
    EXPECT_EQ(skips, 1);
    StepSeconds(1);
    Tap(skip->Owner());
    EXPECT_EQ(skips, 2);
    Tap(skip->Owner());
    EXPECT_EQ(skips, 2);
    skip->Click();
    EXPECT_EQ(skips, 3);
}

} // namespace
