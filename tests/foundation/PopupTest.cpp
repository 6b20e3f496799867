/*
 * Runs one animated popup through shows and hides and checks that it always settles fully visible
 * or fully gone. The fixture registers the popup, has the manager create it and writes its four
 * lifecycle callbacks into a string whose order the tests compare. Several tests sweep over frame
 * counts, so that a show or hide lands at every stage of the opposite animation. Time is stepped
 * by hand, and a second is enough for the default animations to finish.
 */
#include "FoundationTest.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "foundation/FoundationSetup.h"
#include "foundation/GameHooks.h"
#include "foundation/ui/BasePopupSO.h"
#include "foundation/ui/UIManager.h"
#include "foundation/ui/animation/MenuAnimationControl.h"
#include "foundation/ui/animation/MenuItemActive.h"
#include "foundation/ui/animation/MenuItemFade.h"
#include "foundation/ui/animation/MenuItemGroupFade.h"
#include "foundation/ui/animation/MenuItemMove.h"
#include "foundation/ui/animation/MenuItemScale.h"

#include <type_traits>

using namespace ZORTool::UIAnimation;
using engine::Object;
using ZORTool::UI::BasePopupSO;

namespace {

constexpr PopupId Id = PopupId::SettingPopup;
constexpr float SlideDistance = 500.0f;

// Fades as a whole, with a child for each other kind of element.
void BuildAnimated(Object& root) {
    root.Add<BasePopup>().closeButton = root.AddChild("Close").Add<engine::Button>();
    root.Add<MenuAnimationControl>();
    root.Add<MenuItemGroupFade>();
    root.AddChild("Backdrop").Add<MenuItemFade>().Owner().Add<engine::Image>();
    root.AddChild("Card").Add<MenuItemScale>();
    // Starts 500 units away from its shown position at zero, so its position tells whether the
    // slide has run.
    root.AddChild("Sheet").Add<MenuItemMove>().hidePos = {0.0f, SlideDistance};
    root.AddChild("Badge").Add<MenuItemActive>();
}

class PopupTest : public FoundationTest {
protected:
    PopupTest() {
        // The second entry has no template on purpose; it serves the test of broken registrations.
        BasePopupSO::SetResourceDataList({{Id, BuildAnimated, PopupRole::Overlay},
                                          {PopupId::RatePopup, nullptr, PopupRole::Overlay}});
        popup = manager.GetPopup(Id);
        popup->SetOnStartShow(Note("show "))
            .SetOnCompleteShow(Note("shown "))
            .SetOnStartHide(Note("hide "))
            .SetOnCompleteHide(Note("hidden "));
    }

    engine::Callback<> Note(std::string step) {
        // The step is captured by value because the callback outlives this call.
        return engine::Callback<>::Unowned([this, step] { steps += step; });
    }

    Object& Part(std::string_view name) const { return *popup->Owner().Find(name); }

    void Open() {
        manager.ShowPopup(Id);
        StepSeconds(1);
        // Drops the notes of the opening, so a test sees just the steps that follow.
        steps.clear();
    }

    void ExpectFullyShown() const {
        EXPECT_TRUE(popup->IsPresented());
        // Checks the parts as well as the popup, since an interrupted animation could leave one
        // inactive, transparent, shrunken or displaced.
        for (const Object* part : popup->Owner().Children()) {
            EXPECT_TRUE(part->IsActiveInTree()) << part->Name();
        }
        EXPECT_EQ(popup->Owner().Get<engine::CanvasGroup>()->Alpha(), 1.0f);
        EXPECT_EQ(Part("Backdrop").Get<engine::Image>()->Alpha(), 1.0f);
        EXPECT_EQ(Part("Card").GetTransform().Scale().x, 1.0f);
        EXPECT_EQ(Part("Sheet").GetTransform().Position().y, 0.0f);
        EXPECT_EQ(popup->ThisMenuAnimationControl()->ThisMenuItemState, MenuItemState::Showed);
    }

    UIManager& manager = AddPopupManager(NewObject());
    BasePopup* popup = nullptr;
    std::string steps;
};

TEST_F(PopupTest, AShowStartsAFrameLaterFromTheHiddenLookAndWaitsForTheLongestElement) {
    Part("Card").Get<MenuItem>()->DelayShow = 0.1f;
    Part("Card").Get<MenuItem>()->TimeShow = 0.3f;
    Part("Backdrop").Get<MenuItem>()->TimeShow = 5.0f;
    // The second show does not shorten the delay of the first. The wait is 0.5 s plus Card's 0.1 s
    // delay and 0.3 s run, which is 0.9 s or 54 frames at 60 a second, and one more frame for the
    // late start.
    popup->Show(true, 0.5f);
    popup->Show(true, 0.0f);
    EXPECT_EQ(steps, "");
    EXPECT_EQ(Part("Card").GetTransform().Scale().x, 0.0f);
    StepFrames(54);
    EXPECT_EQ(steps, "show ");
    StepFrames(1);
    EXPECT_EQ(steps, "show shown ");
    // Backdrop's 5 seconds are not waited for, yet it must be fully opaque once the show is
    // reported complete.
    ExpectFullyShown();
}

TEST_F(PopupTest, TheCloseButtonHidesOnceAndBothEndsAreReported) {
    static std::string reports;
    GameHooks::shouldTrackPopup = [](PopupId) { return true; };
    GameHooks::logShowPopup = [](const std::string& name) { reports += "+" + name; };
    GameHooks::logClosePopup = [](const std::string& name) { reports += "-" + name; };
    Open();
    popup->closeButton->Click();
    // The popup is already hiding, so this click must not add a second hide or a second report.
    popup->closeButton->Click();
    EXPECT_TRUE(popup->IsHiding());
    StepSeconds(1);
    EXPECT_EQ(steps, "hide hidden ");
    EXPECT_FALSE(popup->IsShowing());
    EXPECT_EQ(reports, "+SettingPopup-SettingPopup");
}

TEST_F(PopupTest, TheHideCompletesOnceHoweverEarlyTheRootGoesOff) {
    // At 60 frames a second the 12 frames below last 0.2 s. The root's fade takes all of that in
    // the first round and a quarter of it in the second, and completion must be noted once either
    // way.
    for (const float rootSeconds : {0.2f, 0.05f}) {
        popup->Owner().Get<MenuItem>()->TimeHide = rootSeconds;
        Open();
        ExpectFullyShown();
        manager.HidePopup(Id);
        StepFrames(12);
        EXPECT_FALSE(popup->IsShowing());
        EXPECT_EQ(steps, "hide hidden ");
    }
}

TEST_F(PopupTest, AShowAtAnyMomentOfAHideLeavesThePopupOnScreen) {
    Open();
    for (const bool isAnimated : {true, false}) {
        // Zero frames puts the show directly after the hide request; larger counts pass through
        // its 0.1 s delay and the animation into the time after it.
        for (int frames = 0; frames < 24; ++frames) {
            SCOPED_TRACE(frames);
            popup->Hide(true, 0.1f);
            StepFrames(frames);
            popup->Show(isAnimated, 0.0f);
            StepSeconds(1);
            ExpectFullyShown();
        }
    }
}

TEST_F(PopupTest, AHideAtAnyMomentOfAShowTakesThePopupAway) {
    for (const float delay : {0.0f, 0.1f}) {
        for (int frames = 0; frames < 24; ++frames) {
            popup->Show(true, delay);
            StepFrames(frames);
            popup->Hide();
            StepSeconds(1);
            ASSERT_FALSE(popup->IsShowing()) << delay << " s, frame " << frames;
        }
    }
    // Shows once more, to prove that the many interrupted shows left nothing behind that blocks a
    // normal one.
    Open();
    ExpectFullyShown();
}

TEST_F(PopupTest, AnImmediateHideDeactivatesUnlessAHookShowsItAgain) {
    Open();
    manager.HideAllPopups();
    // No frame is stepped in between, so both callbacks have to run inside the call itself.
    EXPECT_EQ(steps, "hide hidden ");
    EXPECT_FALSE(popup->IsShowing());

    Open();
    // The callback shows the popup again while the hide is finishing, and that hide must not
    // deactivate it afterwards.
    popup->SetOnCompleteHide({popup, [this] { popup->Show(); }});
    for (const bool isAnimated : {false, true}) {
        popup->Hide(isAnimated);
        StepSeconds(1);
        ExpectFullyShown();
    }
}

TEST_F(PopupTest, OnlySlidesWaitForGameTime) {
    engine::Time::SetScale(0.0f);
    manager.ShowPopup(Id);
    StepSeconds(1);
    EXPECT_EQ(steps, "show shown ");
    EXPECT_EQ(Part("Card").GetTransform().Scale().x, 1.0f);
    // The show is reported complete although the slide has not moved; it runs once the time scale
    // is back at 1.
    EXPECT_EQ(Part("Sheet").GetTransform().Position().y, SlideDistance);
    engine::Time::SetScale(1.0f);
    StepSeconds(1);
    ExpectFullyShown();
}

TEST_F(PopupTest, AScreenThatTheRegistryLacksIsAnErrorAndNothingMore) {
    // Hiding and showing an unregistered popup give one error between them.
    manager.HidePopup(PopupId::GiftPopup);
    manager.ShowPopup(PopupId::GiftPopup);
    manager.ShowPopup(PopupId::RatePopup);
    EXPECT_EQ(TakeErrors("Không có mục PopupId=GiftPopup"), 1);
    EXPECT_EQ(TakeErrors("PopupId=RatePopup: basePopupPrefab"), 1);
    EXPECT_FALSE(manager.IsHasPopup(PopupId::GiftPopup));
}

// What waits for a screen follows from its role, so a registration that leaves it out must not
// quietly make the screen an overlay.
static_assert(!std::is_constructible_v<ZORTool::UI::BasePopupData, PopupId, engine::Template>);
// An entry without values would leave out the role just as quietly.
static_assert(!std::is_default_constructible_v<ZORTool::UI::BasePopupData>);

} // namespace
