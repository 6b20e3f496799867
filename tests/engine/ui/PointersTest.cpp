/*
 * Checks which target a pointer reaches and which events a button then gives. The fixture writes
 * each event as a word into `heard`, so that one string shows both what happened and in what
 * order. Tests change the tree, then tap, press or move, and read that string or ask whether the
 * pointer is over the interface.
 */
#include "engine/ui/Pointers.h"

#include "InterfaceTest.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Mask.h"
#include "engine/ui/PointerRelay.h"

using namespace engine;
using namespace gestures;

namespace {

// Takes hits only left of its object's origin, so its right half lets them through to what lies
// below.
class LeftHalfFilter final : public Component, public HitFilter {
    bool AcceptsHit(Vec2 point) override { return ScreenToLocal(GetTransform(), point).x < 0.0f; }
};

class PointersTest : public InterfaceTest {
protected:
    PointersTest() {
        auto& relay = object.Add<PointerRelay>();
        Note(relay.onDown, "down ");
        Note(relay.onUp, "up ");
        Note(relay.onExit, "exit ");
        Note(button.onClick, "click ");
    }

    // Keeps the pointer to the word, not a copy, so the word must be a literal or live as long as
    // the event.
    void Note(Event<>& event, const char* word) {
        event.Add(Callback<>::Unowned([this, word] { heard += word; }));
    }

    bool TapClicks() {
        heard.clear();
        Tap(object);
        return heard.ends_with("click ");
    }

    // This object and the two after it each need the one before, so their order counts.
    Object& panel = Box(canvas, {600, 600});
    Object& object = Target(panel, {200, 100});
    Button& button = object.Add<Button>();
    std::string heard;
};

} // namespace

TEST_F(PointersTest, AClickFollowsTheUpOnlyWhenReleasedOverTheButton) {
    Tap(object);
    EXPECT_EQ(heard, "down up click ");

    heard.clear();
    Press(PointOn(object));
    EXPECT_TRUE(button.IsPressed());
    MoveTo({5, 5});
    EXPECT_FALSE(button.IsPressed());
    // The up still goes to the object that was pressed, but without a click.
    Release();
    EXPECT_EQ(heard, "down exit up ");
}

TEST_F(PointersTest, ASecondFingerPressesWhileTheFirstRestsOffTheInterface) {
    Input::FeedTouch(0, TouchPhase::Began, {5, 5});
    Input::FeedTouch(1, TouchPhase::Began, PointOn(object));
    Frames();
    EXPECT_FALSE(Pointers::IsOverInterface(0));
    EXPECT_TRUE(Pointers::IsOverInterface(1));

    Input::FeedTouch(1, TouchPhase::Canceled, PointOn(object));
    Frames();
    EXPECT_EQ(heard, "down up exit ");
}

TEST_F(PointersTest, GroupsAndMasksAboveAButtonTakeItOutOfReach) {
    auto& group = panel.Add<CanvasGroup>();
    group.SetInteractable(false);
    EXPECT_FALSE(TapClicks());
    EXPECT_TRUE(Pointers::IsOverInterface(Input::MousePointerId));

    group.SetInteractable(true);
    group.SetTakesHits(false);
    EXPECT_FALSE(TapClicks());
    EXPECT_FALSE(Pointers::IsOverInterface(Input::MousePointerId));

    group.SetTakesHits(true);
    // The button now spans 310 to 510, beyond the panel's edge at 300. It can be tapped there
    // until a mask cuts the panel's branch off at that edge.
    object.GetTransform().SetX(410);
    EXPECT_TRUE(TapClicks());
    panel.Add<RectMask>();
    EXPECT_FALSE(TapClicks());
}

TEST_F(PointersTest, HitsFollowChangesOfOrderAndSorting) {
    Object& cover = Target(canvas, {600, 600});
    EXPECT_FALSE(TapClicks());
    cover.SetAsFirstSibling();
    EXPECT_TRUE(TapClicks());
    cover.SetAsLastSibling();

    // An order of 5 alone leaves the button below the cover; it counts only once the canvas
    // overrides the sorting.
    auto& lifted = object.Add<Canvas>(5);
    EXPECT_FALSE(TapClicks());
    lifted.SetOverridesSorting(true);
    EXPECT_TRUE(TapClicks());

    lifted.Destroy();
    Frames();
    EXPECT_FALSE(TapClicks());
    cover.Destroy();
    Frames();
    EXPECT_TRUE(TapClicks());
}

TEST_F(PointersTest, APressablePointReachesAHalfCoveredButton) {
    // The cover spans -180 to 220 and takes hits up to its middle at 20. The button's centre at 0
    // is thus covered, but its part from 20 to 100 is free, and the point must be found there.
    Target(canvas, {400, 400}, {20, 0}).Add<LeftHalfFilter>();
    const std::vector<Pressable> pressables = Pointers::Pressables();
    ASSERT_EQ(pressables.size(), 1U);
    EXPECT_FALSE(TapClicks());
    Tap(pressables[0].screenPoint);
    EXPECT_TRUE(heard.ends_with("click "));

    button.SetInteractable(false);
    EXPECT_TRUE(Pointers::Pressables().empty());
}

TEST_F(PointersTest, AButtonMayBeDestroyedWhileItIsHeld) {
    Press(PointOn(object));
    // The press loses its object here, so the later release must bring neither an up nor a click.
    panel.Destroy();
    Frames();
    Release();
    EXPECT_EQ(heard, "down ");
}

// A canvas remembers the branches that hold no target; each change here must reach it.
TEST_F(PointersTest, HitsFollowTargetsThatComeAndGoDeepInABranch) {
    // Reaches from 450 to 750 in height, clear of the panel, which ends at 300.
    Object& cell = Box(Box(Box(canvas, {300, 300}, {0, 600}), {300, 300}), {300, 300});
    Object& elsewhere = Box(canvas, {100, 100}, {400, -700});
    auto& area = cell.Add<HitArea>();
    area.SetHitTarget(false);
    Object& inner = Box(cell, {300, 300});
    // The pointer stays here from now on, so only changes in the tree can alter the result.
    MoveTo(PointOn(cell));

    struct Step {
        const char* change;
        std::function<void()> make;
        bool isHit;
    };
    // Each step works on the tree that the steps before it left.
    const Step steps[] = {
        {"none is a target", [] {}, false},
        {"a graphic becomes one", [&] { area.SetHitTarget(true); }, true},
        {"it stops being one", [&] { area.SetHitTarget(false); }, false},
        {"one is added below", [&] { inner.Add<HitArea>(); }, true},
        {"its object is switched off", [&] { inner.SetActive(false); }, false},
        {"and on", [&] { inner.SetActive(true); }, true},
        {"it moves out of the branch", [&] { inner.SetParent(elsewhere); }, false},
        {"and back", [&] { inner.SetParent(cell); }, true},
        {"it is removed", [&] { inner.Get<HitArea>()->Destroy(); }, false},
        {"a child with one comes",
         [&] {
             Target(inner, {300, 300});
         },
         true},
    };
    for (const Step& step : steps) {
        step.make();
        Frames();
        EXPECT_EQ(Pointers::IsOverInterface(Input::MousePointerId), step.isHit) << step.change;
    }
}
