/*
 * Checks three animated pieces of the main screen, each built alone on a fresh object: the coin
 * counter, the hype meter and the flying reaction. The tests change a value while an earlier
 * animation is due or running, then step time and look at where things end up.
 */
#include "data/save/StaticVariables.h"
#include "engine/text/Text.h"
#include "support/GameTest.h"
#include "ui/main/BarHype.h"
#include "ui/main/FrameCoin.h"
#include "ui/main/HudCounters.h"
#include "ui/main/chat/ChatLayout.h"
#include "ui/main/chat/VfxEmoji.h"

namespace {

using HudTest = GamePartTest;

TEST_F(HudTest, CoinCounterEndsOnTheBalanceWhenAChangeIsTakenBack) {
    StaticVariables::SetCoin(100);
    const engine::Object& hud =
        NewObject().AddChild("Hud", [](engine::Object& root) { BuildCoinCounter(root, {}); });
    const engine::Text& label = *hud.GetInChildren<FrameCoin>()->textCount;

    // Both changes come before any time passes, so a glide started towards 900 must not outlive
    // the return to 100.
    StaticVariables::SetCoin(900);
    StaticVariables::SetCoin(100);
    StepSeconds(1);
    EXPECT_EQ(label.GetText(), "100");

    // With scaled time stopped the counter still has to move. After 0.15 seconds it should be
    // about halfway from 100 to 400, which is 250.
    engine::Time::SetScale(0.0f);
    StaticVariables::SetCoin(400);
    StepSeconds(0.15);
    EXPECT_NEAR(std::stoi(label.GetText()), 250, 30);
    StepSeconds(1);
    EXPECT_EQ(label.GetText(), "400");
}

TEST_F(HudTest, HypeMeterBurnsFromFullUntilEmptyOrHidden) {
    auto& meter = NewObject().Add<BarHype>();
    meter._fillFire = NewObject("Fire");
    meter.SetVisible(true);
    // The order matters, as the fire remembers its state: 0.5 burns only because 0.99995 lit it
    // before, and it goes out only close to zero. A value above full lights it too.
    const std::pair<float, bool> steps[] = {
        {0.99f, false}, {0.99995f, true}, {0.5f, true}, {0.00005f, false}, {1.7f, true}};
    for (const auto& [value, burns] : steps) {
        meter.SetValue(value);
        EXPECT_EQ(meter._fillFire->IsActiveSelf(), burns) << value;
    }
    meter.SetVisible(false);
    EXPECT_FALSE(meter._fillFire->IsActiveSelf());

    // The last tap's glide to the top is cut short by the draining.
    meter.SetValue(0.98f);
    meter.SetVisible(true);
    meter.SetValue(1.0f, true);
    // This value alone would not light the fire. It burns because the glide before it was headed
    // for the top, even though it had no time to arrive.
    meter.SetValue(0.999f);
    EXPECT_TRUE(meter._fillFire->IsActiveSelf());
}

TEST_F(HudTest, ReactionIsRecycledOnceAfterItsLastFlight) {
    auto& reaction = *NewObject().AddChild("Reaction", BuildReaction).Get<VfxEmoji>();
    int recycled = 0;
    reaction.recycle = {&reaction, [&recycled](engine::Object&) { ++recycled; }};
    reaction.Init();
    StepSeconds(0.5);
    // Starting again in mid-flight must cancel the end of the first flight, or the object would be
    // recycled twice.
    reaction.Init();
    EXPECT_EQ(recycled, 0);
    StepSeconds(3);
    EXPECT_EQ(recycled, 1);
}

} // namespace
