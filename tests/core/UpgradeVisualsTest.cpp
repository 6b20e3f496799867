/*
 * Checks when the room, the skills and the idol's outfit show an upgrade that the saved state
 * already holds. Levels and timers are written to StaticVariables, before the scene starts for
 * state from an earlier session and after it for an upgrade made in play. The tests then step time
 * and read the active room stage, the spawned skill effects or the picture's material.
 */
#include "core/StreamTest.h"

#include "core/visuals/EffectPool.h"
#include "core/visuals/RoomVisualController.h"
#include "core/visuals/SkillVisualController.h"
#include "engine/render/SpriteRenderer.h"

using engine::DateTime;

namespace {

class UpgradeVisualsTest : public StreamTest {
protected:
    // -1 when it is hidden.
    int ShownStage(TypeItemRoom item) const {
        const auto& stages =
            Scene().GetInChildren<RoomVisualController>()->itemVisuals.at(static_cast<int>(item));
        for (int stage = 0; stage < std::ssize(stages); ++stage) {
            if (stages[stage]->IsActiveSelf()) {
                return stage;
            }
        }
        return -1;
    }

    std::size_t SkillEffectCount() const {
        return Scene().GetInChildren<SkillVisualController>()->_upSkillEffect->Spawned().size();
    }

    static void SetShopOpen(bool isOpen) {
        EventDispatcher::Instance().Dispatch(EventName::OnShowUpgradePopup, isOpen);
    }
};

} // namespace

TEST_F(UpgradeVisualsTest, ItemsWaitForTheShopToCloseAndForTheirTimers) {
    using enum TypeItemRoom;
    StaticVariables::SetItemRoomLevel(Item1, 23);
    Start();
    SetShopOpen(true);
    // The level is stored at once and the timer only holds back its look: level 23 shows stage 0
    // and level 24 stage 1.
    StaticVariables::SetItemRoomLevel(Item1, 24);
    StaticVariables::SetTimeItemRoomUpgrade(Item1, InSeconds(10));
    StaticVariables::UpgradeRoom(Item2, 1);
    StaticVariables::UpgradeRoom(Item3, 1);
    StepSeconds(1);
    EXPECT_EQ(ShownStage(Item2), -1);

    SetShopOpen(false);
    StepSeconds(0.2);
    EXPECT_EQ(ShownStage(Item2), 0);
    // Waiting items appear one after another, so Item3 is not there yet 0.2 seconds after the shop
    // closed.
    EXPECT_EQ(ShownStage(Item3), -1);
    StepSeconds(8);
    EXPECT_EQ(ShownStage(Item3), 0);
    EXPECT_EQ(ShownStage(Item1), 0);
    // The steps so far add up to 1 + 0.2 + 8 = 9.2 seconds, short of Item1's 10-second timer; two
    // more make 11.2 and pass it.
    StepSeconds(2);
    EXPECT_EQ(ShownStage(Item1), 1);
    EXPECT_EQ(StaticVariables::GetTimeItemRoomUpgrade(Item1), DateTime::Min());
}

TEST_F(UpgradeVisualsTest, TimersThatEndedWhileTheGameWasClosedAreSettled) {
    StaticVariables::SetItemRoomLevel(TypeItemRoom::Item1, 49);
    StaticVariables::SetTimeItemRoomUpgrade(TypeItemRoom::Item1, InSeconds(5));
    StaticVariables::SetSkillLevel(TypeSkill::Talk, 15);
    StaticVariables::SetTimeSkillUpgrade(TypeSkill::Talk, InSeconds(5));
    StaticVariables::AddSkillPendingFollower(TypeSkill::Talk, 70);
    // Lets both 5-second timers run out before there is a scene, as if the game had been closed.
    StepSeconds(6);

    Launch();
    EXPECT_EQ(StaticVariables::Follower(), 70);
    EXPECT_EQ(SkillEffectCount(), 0U);
    ASSERT_TRUE(StepUntil([] { return Game().IsRoomReady(); }));
    // The room opens with the old look, stage 1, and changes to stage 2 within a second.
    EXPECT_EQ(ShownStage(TypeItemRoom::Item1), 1);
    StepSeconds(1);
    EXPECT_EQ(ShownStage(TypeItemRoom::Item1), 2);
    EXPECT_EQ(StaticVariables::GetTimeItemRoomUpgrade(TypeItemRoom::Item1), DateTime::Min());
}

TEST_F(UpgradeVisualsTest, SkillsShowAtMostTwoEffectsAtOnce) {
    Start();
    for (const TypeSkill skill : AllSkills) {
        StaticVariables::UpgradeSkill(skill, 1);
    }
    EXPECT_EQ(SkillEffectCount(), 2U);
    EXPECT_EQ(TheIdol().CurrentState(), IdolState::Pose);
    StepSeconds(1.1);
    EXPECT_EQ(SkillEffectCount(), 0U);
}

// Here the closet runs no timer, so a registered upgrade is settled in the next frame.
TEST_F(UpgradeVisualsTest, AnOutfitUpgradeRegisteredAfterAQuietSpellIsSeenInTheNextFrame) {
    Start();
    const engine::SpriteRenderer& picture = *Game().GetIdolSpriteRenderer();
    StepSeconds(1);
    TheIdol().RegisterOutfitUpgrade(InSeconds(5));
    // The picture has a material only while it flashes, so a null one means no flash.
    EXPECT_FALSE(picture.GetMaterial());
    StepFrames();
    EXPECT_TRUE(picture.GetMaterial());
}

TEST_F(UpgradeVisualsTest, TheOutfitFlashStartsOverAfterAnInterruptionAndLeavesNoTrace) {
    Start();
    const engine::SpriteRenderer& picture = *Game().GetIdolSpriteRenderer();
    TheIdol().RegisterOutfitUpgrade(InSeconds(0));
    StepSeconds(0.2);
    TheIdol().SetEnabled(false);
    EXPECT_FALSE(picture.GetMaterial());
    TheIdol().SetEnabled(true);
    // Enabling starts the flash again at once, without a frame in between, and it then runs its
    // full length, which is under 1.1 seconds.
    EXPECT_TRUE(picture.GetMaterial());
    StepSeconds(1.1);
    EXPECT_FALSE(picture.GetMaterial());
    EXPECT_EQ(picture.GetTransform().Scale(), (engine::Vec2{1, 1}));
}

TEST_F(UpgradeVisualsTest, TheFirstSofaCastsItsShadowFromItsSecondLook) {
    StaticVariables::SetItemRoomLevel(TypeItemRoom::Item1, 23);
    Start();
    const auto shadow = Scene().GetInChildren<RoomVisualController>()->_itemShadowVisuals.at(0);
    EXPECT_FALSE(shadow->IsActiveSelf());
    // Takes the item from level 23 to 24, where stage 1 begins.
    StaticVariables::UpgradeRoom(TypeItemRoom::Item1, 1);
    StepSeconds(1);
    EXPECT_TRUE(shadow->IsActiveSelf());
}
