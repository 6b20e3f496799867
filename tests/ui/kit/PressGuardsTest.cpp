#include "KitCanvasTest.h"
#include "support/Gestures.h"
#include "ui/kit/DeliberatePress.h"
#include "ui/kit/Kit.h"

using namespace engine;
using namespace gestures;

namespace {

class PressGuards : public KitCanvasTest {
protected:
    engine::Callback<> Count(int& clicks) {
        return engine::Callback<>::Unowned([&clicks] { ++clicks; });
    }
};

// A popup that opens by itself under a finger meant for something else.
class ArrivingPopup : public PressGuards {
protected:
    ArrivingPopup() {
        Object& root = canvas.AddChild("Popup", [this](Object& object) {
            object.SetActive(false);
            auto& shown = object.Add<BasePopup>();
            kit::GuardArrival(shown);
            const kit::PopupParts card = kit::Dialog(shown, {.hasClose = false});
            const kit::ButtonParts parts = kit::Button(card, "Claim", {.text = "Claim"});
            parts.button.onClick.Add(Count(clicks));
            button = parts.button;
            content = parts.content.Get<CanvasGroup>();
        });
        popup = root.Get<BasePopup>();
        guard = root.Get<kit::ArrivalGuard>();
    }

    // Where the button is once the card has popped in.
    Vec2 ButtonPoint() {
        const bool wasActive = popup->Owner().IsActiveInTree();
        if (!wasActive) {
            popup->Show(false);
            StepFrames();
        }
        const Vec2 point = PointOn(button->Owner());
        if (!wasActive) {
            popup->Hide(false);
            StepFrames();
        }
        return point;
    }

    bool LooksPressable() const { return content->Alpha() == 1.0f; }

    int clicks = 0;
    Ref<BasePopup> popup;
    Ref<kit::ArrivalGuard> guard;
    Ref<engine::Button> button;
    Ref<CanvasGroup> content;
};

TEST_F(ArrivingPopup, AnswersOnlyAPressThatBeginsHalfASecondAfterItHasShown) {
    const Vec2 point = ButtonPoint();
    popup->Show();
    StepSeconds(0.3);
    Tap(point);
    button->Click();
    EXPECT_EQ(clicks, 0);
    EXPECT_FALSE(LooksPressable());
    // Half a second after the show has ended.
    StepSeconds(0.3);
    EXPECT_FALSE(guard->HasSettled());
    StepSeconds(0.2);
    EXPECT_TRUE(guard->HasSettled());
    Tap(point);
    EXPECT_EQ(clicks, 1);
    EXPECT_TRUE(LooksPressable());
}

TEST_F(ArrivingPopup, TakesNoPressThatBeganBeforeItCameUp) {
    const Vec2 point = ButtonPoint();
    Press(point);
    popup->Show();
    StepSeconds(2);
    EXPECT_FALSE(guard->HasSettled());
    Release();
    EXPECT_EQ(clicks, 0);
    EXPECT_TRUE(guard->HasSettled());

    // Nor one that began while it was settling and ended after.
    popup->Hide(false);
    StepFrames();
    popup->Show();
    StepSeconds(0.5);
    Press(point);
    StepSeconds(1);
    Release();
    EXPECT_EQ(clicks, 0);
    Tap(point);
    EXPECT_EQ(clicks, 1);
}

// Each show settles anew: after a whole hide, and when it comes back while still hiding.
TEST_F(ArrivingPopup, SettlesAgainAtEachShow) {
    const Vec2 point = ButtonPoint();
    for (const double hideSeconds : {1.0, 0.05}) {
        popup->Show();
        StepSeconds(1);
        ASSERT_TRUE(guard->HasSettled());
        popup->Hide();
        StepSeconds(hideSeconds);
        popup->Show();
        StepSeconds(0.4);
        Tap(point);
        EXPECT_EQ(clicks, 0) << "after a hide of " << hideSeconds << " s";
        StepSeconds(1);
        popup->Hide(false);
        StepFrames();
    }
}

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
