/*
 * Plays taps, holds and hype phases against the running stream and checks what they pay, how the
 * meter moves and what is drawn. Touches go in through the gestures or the engine's input, and
 * results come back through two callbacks that feed the fixture's counters. A counted tap adds
 * 0.02 to the meter, so fifty fill it and start the hype phase.
 */
#include "core/StreamTest.h"

#include "core/visuals/EffectPool.h"
#include "core/visuals/LightBeam.h"
#include "core/visuals/RayBurst.h"
#include "engine/render/Camera.h"
#include "engine/render/DrawList.h"
#include "engine/scene/Scenes.h"
#include "engine/time/Time.h"

using engine::Decimal;
using engine::Input;
using engine::TouchPhase;

namespace {

class TapTest : public StreamTest {
protected:
    void SetUp() override {
        Start();
        Taps().GameplayTapProcessed.Add(
            engine::Callback<int>::Unowned([this](int count) { paid += count; }));
        Taps().ManualGameplayTapAccepted.Add(engine::Callback<>::Unowned([this] { ++manual; }));
    }

    // Holds one finger down until the meter is full, which counts as one manual tap and 49 held
    // ones, and lets go once the idol is in Hype.
    void FillMeter() {
        Press(Middle());
        ASSERT_TRUE(StepUntil([] { return TheIdol().CurrentState() == IdolState::Hype; }));
        Release();
    }

    int paid = 0;
    int manual = 0;
};

} // namespace

TEST_F(TapTest, OneTapASecondPaysAndTheRestOnlyThrowHearts) {
    RemoteConfig::Instance()->MaxTapHypeCount = 2;
    for (int tap = 0; tap < 3; ++tap) {
        Tap(Middle());
    }
    EXPECT_EQ(paid, 1);
    EXPECT_EQ(manual, 1);
    EXPECT_EQ(Taps()._heartVisual->Spawned().size(), 3U);
    // With a cap of 2 the third tap no longer moves the meter: 2 x 0.02 = 0.04, though it still
    // throws its heart.
    EXPECT_FLOAT_EQ(Taps().HypeValueNormalized(), 0.04f);
    EXPECT_EQ(TheIdol().CurrentState(), IdolState::Pose);

    StepSeconds(1.6);
    EXPECT_EQ(TheIdol().CurrentState(), IdolState::Idle);
    EXPECT_THAT(Taps()._heartVisual->Spawned(), IsEmpty());
    Tap(Middle());
    EXPECT_EQ(paid, 2);
}

TEST_F(TapTest, DonationsRoundUpToACentAndSaturate) {
    struct Case {
        const char* pending;
        const char* tap;
        const char* added;
        int crossed;
    };
    // In the last case 2.99 + 0.02 = 3.01 passes one whole coin. A tap worth 0 stays 0 and is not
    // lifted to a cent.
    for (const Case& test : {Case{"0", "0.001", "0.01", 0}, Case{"0", "0.5", "0.5", 0},
                             Case{"1", "0", "0", 0}, Case{"2.99", "0.02", "0.02", 1}}) {
        StaticVariables::SetCoinDonate(Decimal::Parse(test.pending));
        const auto donation = Game().AddCoinDonateFromTap(Decimal::Parse(test.tap));
        EXPECT_EQ(donation.roundedCoinAmount, Decimal::Parse(test.added)) << test.tap;
        EXPECT_EQ(donation.wholeCoinsCrossed, test.crossed) << test.tap;
    }
    Game().AddCoinDonateFromTap(Decimal::Max());
    EXPECT_EQ(StaticVariables::CoinDonate(), Decimal::Max());
}

TEST_F(TapTest, OnlyTheFirstFingerHoldsAndHeldTapsPassTheWindows) {
    Input::FeedTouch(0, TouchPhase::Began, Middle());
    StepFrames(2);
    Input::FeedTouch(1, TouchPhase::Began, Middle());
    StepSeconds(1.25);
    // One payment for the touch and five for the hold within 1.25 seconds, more than one a second
    // would allow.
    EXPECT_EQ(paid, 1 + 5);
    EXPECT_EQ(manual, 1);

    // The second finger is still down but does not take over the hold, so nothing more is paid.
    Input::FeedTouch(0, TouchPhase::Ended, Middle());
    StepSeconds(2);
    EXPECT_EQ(paid, 1 + 5);
}

TEST_F(TapTest, FiftyTapsStartAHypePhaseThatPaysByItselfAndEndsOnce) {
    static int stops = 0;
    IdolController::OnHypeAnimStop.Add([] { ++stops; });
    FillMeter();
    EXPECT_EQ(paid, 50);
    EXPECT_EQ(Game().AutoMultiplier(), 2);
    EXPECT_FALSE(Game().CanInteractWithGameplayUI());

    Tap(Middle());
    StepSeconds(29);
    EXPECT_EQ(manual, 1);
    EXPECT_EQ(TheIdol().CurrentState(), IdolState::Hype);
    // The phase ends between 29 and 31 seconds after it began and has paid about once a second,
    // hence 50 + 30, give or take one.
    StepSeconds(2);
    EXPECT_NEAR(paid, 50 + 30, 1);
    EXPECT_EQ(stops, 1);
    EXPECT_EQ(Game().AutoMultiplier(), 1);
    EXPECT_EQ(Taps().HypeValueNormalized(), 0);
    EXPECT_EQ(Taps().GetCamera()->GetTransform().Rotation(), 0);
}

// How much of the screen the drawables of a kind fill now, together.
template <typename T>
float ScreensFilledBy() {
    engine::DrawList list;
    list.Reset(engine::Screen::Size(), engine::Patience::WaitForAll);
    for (T* drawable : engine::Scenes::FindAll<T>()) {
        list.Begin(engine::Camera::Main()->View());
        drawable->Draw(list);
    }
    return list.GetBatches().Overdraw();
}

TEST_F(TapTest, AHypePhaseOpensWithABurstOfRaysAndThenLightsTheSpotlights) {
    FillMeter();
    float widestRays = 0;
    float lightDuringRays = 0;
    // Reads after every frame and keeps the largest value: a single reading could miss the peak of
    // the rays or a brief light.
    for (double end = engine::Time::Real() + 0.85; engine::Time::Real() < end;) {
        StepFrames();
        widestRays = std::max(widestRays, ScreensFilledBy<RayBurst>());
        lightDuringRays = std::max(lightDuringRays, ScreensFilledBy<LightBeam>());
    }
    // The rays spread beyond the screen, but leave out their gaps.
    EXPECT_GT(widestRays, 0.3f);
    EXPECT_LT(widestRays, 0.7f);
    EXPECT_EQ(lightDuringRays, 0);

    StepSeconds(0.5);
    EXPECT_EQ(ScreensFilledBy<RayBurst>(), 0);
    EXPECT_GT(ScreensFilledBy<LightBeam>(), 0.3f);
}

TEST_F(TapTest, AnAdBreakDoesNotCountAsIdleTime) {
    Tap(Middle());
    StepSeconds(1);
    Taps().SetAdBreakHypePaused(true);
    StepSeconds(10);
    Taps().SetAdBreakHypePaused(false);
    // Counted idle time is 1 + 1.3 = 2.3 seconds here and 3.3 after the next step; the meter
    // empties somewhere between them. Were the 10 paused seconds counted, it would be empty
    // already.
    StepSeconds(1.3);
    EXPECT_FLOAT_EQ(Taps().HypeValueNormalized(), 0.02f);
    StepSeconds(1);
    EXPECT_EQ(Taps().HypeValueNormalized(), 0);
}

TEST_F(TapTest, AutoClickTakesOverAndGoesOnAfterAHypePhase) {
    FillMeter();
    Game().SetAutoClickActive(true);
    StepSeconds(31);
    paid = 0;
    Tap(Middle());
    StepSeconds(5);
    EXPECT_NEAR(paid, 5, 1);
    EXPECT_EQ(manual, 1);
    EXPECT_GT(Taps().HypeValueNormalized(), 0.07f);
}

TEST_F(TapTest, WhatIsMissingGivesNothingOrTheDefaults) {
    EXPECT_FALSE(TheIdol().TryGetLoadedSprite(-1));
    EXPECT_FALSE(TheIdol().TryGetLoadedSprite(1000));

    // Without a camera the tap still pays but throws no heart, and without the remote config the
    // boost time falls back to the defaults in TuningValues.
    Taps().GetCamera()->Owner().Destroy();
    RemoteConfig::Instance()->Owner().Destroy();
    StepFrames(2);
    Tap(Middle());
    StepFrames(2);
    EXPECT_EQ(paid, 1);
    EXPECT_THAT(Taps()._heartVisual->Spawned(), IsEmpty());
    Game().ZoomCam(true, 0.2f, true);
    Game().SetAdsBoostActive(true);
    EXPECT_EQ(Game().GetAdsBoostRemainingTime(), TuningValues().X2CoinRewardTime);
}
