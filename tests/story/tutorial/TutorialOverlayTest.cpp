/*
 * Shows tutorial steps over an open quest list and checks what the player can see and press. The
 * fixture opens the list, fetches the overlay and puts a target box on the list; a test then
 * starts a step on that target, steps the clock and looks at the hand, the hole and the hits. The
 * last argument of ShowUpgradeTutorial makes a step soft, which lets presses through, or hard,
 * which takes them. The current step and the suppress flag are static on TutorialPopup, so they
 * belong to no single overlay. The last two tests check the hand's rotation and the mask's hole by
 * themselves.
 */
#include "core/StreamTest.h"
#include "engine/render/Texture.h"
#include "engine/text/Text.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/ScrollView.h"
#include "foundation/FoundationSetup.h"
#include "foundation/ui/BasePopupSO.h"
#include "foundation/ui/UIManager.h"
#include "story/quests/QuestLayouts.h"
#include "story/tutorial/HoleRenderData.h"
#include "story/tutorial/TutorialHandRotation.h"
#include "story/tutorial/TutorialLayouts.h"
#include "story/tutorial/TutorialPopup.h"
#include "ui/kit/Containers.h"
#include "ui/kit/Place.h"

using engine::Object;
using engine::Vec2;
using enum TypeUpgradeTutorial;

namespace {

// The quest list is open, which is where the steps used here belong.
class TutorialOverlay : public StreamTest {
protected:
    void SetUp() override {
        Start();
        // The popup list has to be set before the manager is asked for a popup, and the quest list
        // has to exist before the target can be placed on it.
        ZORTool::UI::BasePopupSO::SetResourceDataList(
            {{PopupId::TaskPopup, BuildTaskPopup, PopupRole::Overlay},
             {PopupId::TutorialPopup, BuildTutorialPopup, PopupRole::Apart}});
        UIManager& popups = AddPopupManager(Scene());
        list = popups.GetPopup(PopupId::TaskPopup);
        list->Show(false);
        overlay = popups.GetPopup<TutorialPopup>(PopupId::TutorialPopup);
        target = kit::Box(*list, "Target", kit::Centre(0, 400).Size(300, 100));
    }

    // Only the graphic that the hit test returns counts, so this is false both where nothing is
    // hit and where something outside the overlay is.
    bool TakesHitAt(Vec2 screenPoint) const {
        const engine::Graphic* hit = engine::Canvas::HitTest(screenPoint);
        return hit && hit->Owner().IsWithin(overlay->Owner());
    }
    bool IsHandShown() const { return overlay->hand->IsActiveInTree(); }

    engine::Ref<BasePopup> list;
    engine::Ref<TutorialPopup> overlay;
    engine::Ref<Object> target;
};

} // namespace

TEST_F(TutorialOverlay, ASoftHandFollowsItsTargetAndHidesWhileThatIsScrolledAway) {
    const auto scroll = kit::Scroll(*list, "List", {}, kit::Size(600, 600));
    target = kit::Box(scroll, "Row", kit::Size(300, 400));
    // The spacer makes the content far taller than the 600 of the view, so that there is room to
    // scroll to 300.
    kit::Space(scroll, 2000);
    overlay->ShowUpgradeTutorial(FirstQuestCollect, target, true);
    StepSeconds(0.5);
    EXPECT_FALSE(TakesHitAt(Middle()));

    // The row is 400 high, so its middle lies 200 down: it is in view at offset 100, gone at 300
    // and back at 0. The last offset also leaves the hand shown for the checks that follow.
    for (const float offset : {100.0f, 300.0f, 0.0f}) {
        scroll.view.SetOffset(offset);
        StepFrames(2);
        ASSERT_EQ(IsHandShown(), offset < 200) << offset;
        ASSERT_EQ(overlay->hole->IsActiveSelf(), IsHandShown()) << offset;
    }
    const engine::Rect hole = overlay->hole->GetTransform().WorldBounds();
    EXPECT_NEAR(hole.Centre().y, target->GetTransform().WorldBounds().Centre().y, 0.1f);
    // The row's 400 and 24 more, so the hole is a little larger than what it frames.
    EXPECT_NEAR(hole.Height(), 424, 0.1f);
}

TEST_F(TutorialOverlay, AStepThatWasCoveredAsItBeganGetsItsHandLater) {
    overlay->ShowUpgradeTutorial(FirstQuestCollect, target, true);
    // No frame has run since the step began, so it is covered before its hand could appear. The
    // step asked for next is refused, and the first stays current.
    TutorialPopup::SetSuppressTutorialShow(true);
    overlay->ShowUpgradeTutorial(QuestIntroClose, target, true);
    StepSeconds(0.5);
    EXPECT_EQ(TutorialPopup::CurrentTypeUpgradeTutorial, FirstQuestCollect);
    EXPECT_FALSE(IsHandShown());
    TutorialPopup::SetSuppressTutorialShow(false);
    StepFrames();
    EXPECT_TRUE(IsHandShown());
}

TEST_F(TutorialOverlay, AHardStepTakesEveryPressButThoseInItsHole) {
    overlay->ShowUpgradeTutorial(QuestIntroClose, target, false);
    StepSeconds(0.5);
    EXPECT_TRUE(TakesHitAt(Middle()));
    // The target sits 400 off the middle, so the two points tell the hole from the rest of the
    // screen.
    EXPECT_FALSE(TakesHitAt(engine::ScreenBounds(target->GetTransform()).Centre()));
    TutorialPopup::DismissCurrentStep();
    EXPECT_FALSE(overlay->IsShowing());
}

TEST_F(TutorialOverlay, TheQuestIntroHasNoHandAndIgnoresAnEarlyTap) {
    overlay->ShowUpgradeTutorial(QuestIntroItem, target, false);
    // Five frames are about 0.08 seconds, too soon for the step to accept a tap. The same tap half
    // a second later moves on to the next step.
    StepFrames(5);
    Tap(Middle());
    EXPECT_EQ(TutorialPopup::CurrentTypeUpgradeTutorial, QuestIntroItem);
    EXPECT_FALSE(IsHandShown());
    EXPECT_LT(overlay->textQuestIntro->GetTransform().WorldBounds().max.y,
              target->GetTransform().WorldBounds().min.y);
    StepSeconds(0.5);
    Tap(Middle());
    EXPECT_EQ(TutorialPopup::CurrentTypeUpgradeTutorial, QuestIntroClose);
}

TEST_F(TutorialOverlay, AHandIsWrappedOnceAndTurnsAboutItsParentsMiddle) {
    Object& hand = kit::Box(*target, "Hand", kit::Right().Size(20));
    TutorialHandRotation::WrapAndRotate(hand, 10);
    // The second call must reuse the wrapper and replace the angle. Were the angles added up to
    // 100, the hand would be about 24 off the middle in x.
    TutorialHandRotation::WrapAndRotate(hand, 90);
    EXPECT_EQ(hand.Parent()->Parent(), target.Get());
    const Vec2 place = target->GetTransform().ToLocal(hand.GetTransform().WorldPosition());
    EXPECT_NEAR(place.x, 0, 0.1f);
    // The hand's own middle starts 140 to the right, half the target's 300 less half its own 20,
    // and a quarter turn carries that distance over to y.
    EXPECT_NEAR(place.y, 140, 0.1f);
}

TEST_F(TutorialOverlay, TheMasksHoleIsCutToTheScreenAndMirroredWithItsSprite) {
    const engine::Transform& mask = list->GetTransform();
    const Vec2 screen = engine::Screen::Size();
    // A rectangle wholly off the screen gives no hole at all, hence the optional result.
    EXPECT_FALSE(HoleRenderData::Over({screen * 2, screen * 3}, {}, mask));
    // It starts at half the screen and runs past the edge, so the cut leaves 0.5 to 1: middle
    // 0.75, size 0.5.
    auto hole = HoleRenderData::Over({screen / 2, screen * 2}, {-50, -50}, mask).value();
    EXPECT_NEAR(hole.Center.x, 0.75f, 0.001f);
    EXPECT_NEAR(hole.Size.y, 0.5f, 0.001f);

    const engine::Sprite sprite({.address = {},
                                 .texture = engine::Texture::White(),
                                 .size = {100, 200},
                                 .trim = {{25, 0}, {50, 100}}});
    hole.ShapeAs(sprite, true, false);
    // Mirrored in x alone, so u runs from 1 to 0 while v still runs from 0 to 1.
    EXPECT_EQ(hole.TextureUvRect, (engine::Vec4{1, 0, 0, 1}));
    // The trim as fractions of the sprite's size: 25/100, 0/200, 50/100 and 100/200.
    EXPECT_EQ(hole.ContentRect, (engine::Vec4{0.25f, 0, 0.5f, 0.5f}));
}
