#include "core/game/GameController.h"
#include "core/visuals/TouchSuggest.h"
#include "data/save/StaticVariables.h"
#include "engine/scene/Object.h"
#include "engine/scene/Scenes.h"
#include "engine/ui/Image.h"
#include "foundation/events/EventDispatcher.h"
#include "playtest/Sight.h"
#include "support/GameTest.h"

#include <ostream>
#include <string>

namespace {

bool IsIdolHandShown() {
    const ::TouchSuggest& idol = *GameController::Instance()->TouchSuggest;
    return idol._hand1->IsActiveInTree() || idol._hand2->IsActiveInTree();
}

// The hands of the interface that can be seen, and the one beside the idol.
int HandsOnScreen() {
    int count = 0;
    for (const engine::Image* image : engine::Scenes::FindAll<engine::Image>()) {
        const std::string& address = image->GetSprite().Address();
        if ((address.starts_with("kit/hand") || address == "ui/hand") &&
            playtest::VisibleBounds(*image)) {
            ++count;
        }
    }
    return count + (IsIdolHandShown() ? 1 : 0);
}

class HintHandsTest : public GameTest {
protected:
    void ExpectOneHandAtATime(int frames) {
        for (int frame = 0; frame < frames; ++frame) {
            Play("wait 0.1");
            ASSERT_LE(HandsOnScreen(), 1)
                << "at frame " << frame << ": " << playtest::HandTargets();
        }
    }
};

struct Scene {
    const char* name;
    const char* script;
    // What the hint that shows first points at.
    const char* hand;
};

void PrintTo(const Scene& scene, std::ostream* out) {
    *out << scene.name;
}

class OneHandAtATime : public HintHandsTest, public testing::WithParamInterface<Scene> {};

constexpr const char* SeesTheBoosterHint = R"(include setups/returning.play
    remote OnOffTut true
    save onboardingGateResolved true
    save allowOnboardingChain true
    save firstOnboardingTutShown true
    save seenStoryIds ["1-1"]
    save isUpgradeTutorial1 true
    save isUpgradeTutorial2 true
    save isQuestIntroTut true
    pref PREF_GAMEPLAY_TUT_FIRST_TAP_COMPLETE 1
    pref PREF_GAMEPLAY_TUT_HYPE_COMPLETE 1
    pref PREF_GAMEPLAY_TUT_CLAIM_COMPLETE 1
    include setups/launch.play
    await hand AutoClick 3)";

// Idle for so long that the idol's hand comes several times, whichever hand came first; once she
// is tapped, the hint has its turn and keeps it.
TEST_P(OneHandAtATime, TheIdolsHandAndAHintsTakeTurns) {
    Play(GetParam().script);
    ExpectOneHandAtATime(200);
    Play("tap 0.5 0.5\n wait 1");
    EXPECT_TRUE(playtest::FindHand(GetParam().hand)) << playtest::HandTargets();
    ExpectOneHandAtATime(100);
    EXPECT_FALSE(IsIdolHandShown());
}

INSTANTIATE_TEST_SUITE_P(Hints, OneHandAtATime,
                         testing::Values(Scene{"Booster", SeesTheBoosterHint, "AutoClick"},
                                         Scene{"Gift", R"(include setups/returning.play
                              save freeGiftPopupClaimed false
                              save freeGiftHandDismissed false
                              remote GiftUnlockTime 5
                              include setups/launch.play
                              until FreeGiftPopup 10
                              press FreeGiftPopup/Claim
                              await no popup FreeGiftPopup)",
                                               "Slot1"},
                                         Scene{"Move", R"(include setups/returning.play
                              remote OnOffTut true
                              save onboardingGateResolved true
                              save allowOnboardingChain true
                              save firstOnboardingTutShown true
                              save seenStoryIds ["1-1"]
                              save isUpgradeTutorial1 true
                              save isUpgradeTutorial2 true
                              save isBuySkill true
                              save isBuyCloset true
                              save firstAutoClick true
                              save autoClickIntroActivateCount 1
                              save isQuestIntroTut true
                              save isQuestClaimTut true
                              save coin "100000000000000"
                              save indexCurrentRankFollower 25
                              pref PREF_GAMEPLAY_TUT_FIRST_TAP_COMPLETE 1
                              pref PREF_GAMEPLAY_TUT_HYPE_COMPLETE 1
                              pref PREF_GAMEPLAY_TUT_CLAIM_COMPLETE 1
                              include setups/launch.play)",
                                               "NewHouse"}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(HintHandsTest, TheIdolsHandComesOnceTheHintBeforeItIsDone) {
    Play(SeesTheBoosterHint);
    Play("wait 8");
    EXPECT_FALSE(IsIdolHandShown());
    StaticVariables::RecordAutoClickIntroActivate();
    EventDispatcher::Instance().Dispatch(EventName::OnCompleteStepTutorial);
    Play("await no hand AutoClick 1\n wait 6");
    EXPECT_TRUE(IsIdolHandShown());
}

} // namespace
