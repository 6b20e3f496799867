/*
 * Drives tweens and sequences frame by frame and reads back where their target stands. Each test
 * starts tweens on the fixture's object, steps a counted number of frames and compares position
 * and call count. The expected numbers rest on sixty frames making a second.
 */
#include "engine/tween/Tweens.h"
#include "support/EngineTest.h"

using namespace engine;

namespace {

class TweenTest : public EngineTest {
protected:
    float X() const { return object.GetTransform().Position().x; }
    // Linear must be asked for: an unset ease is at 0.75 by half time, not at 0.5.
    Tween Slide(float to, float seconds) { return TweenX(object, to, seconds).Eased(Ease::Linear); }
    Callback<> Counter() {
        return Callback<>::Unowned([this] { ++count; });
    }

    Object& object = NewObject();
    int count = 0;
};

TEST(Ease, FollowsItsFormula) {
    const struct {
        Ease ease;
        float time;
        float share;
    } cases[] = {
        {Ease::Unset, 0.5f, 0.75f},         {Ease::InSine, 0.5f, 0.29289f},
        {Ease::InOutSine, 0.25f, 0.14645f}, {Ease::OutCubic, 0.5f, 0.875f},
        {Ease::InOutCubic, 0.75f, 0.9375f}, {Ease::OutBack, 0.5f, 1.0877f},
        {Ease::OutBounce, 0.5f, 0.765625f}, {Ease::OutElastic, 0.15f, 1.35355f},
    };
    for (const auto& [ease, time, share] : cases) {
        EXPECT_NEAR(Evaluate(ease, time), share, 1e-4) << static_cast<int>(ease);
    }
    EXPECT_NEAR(Curve::From(Ease::OutBack).Evaluate(0.4f), Evaluate(Ease::OutBack, 0.4f), 1e-3);
    EXPECT_FLOAT_EQ(Curve::Linear().Evaluate(0.3f), 0.3f);
    EXPECT_EQ(Curve::Linear().Evaluate(7.0f), 1.0f);
}

TEST_F(TweenTest, StartsFromTheValueAfterItsDelayAndArrivesExactlyOnTime) {
    const Tween tween = Slide(0.1f, 1.0f).After(0.5f).Then(Counter());
    StepFrames(20);
    // Still within the delay of 30 frames, so the slide must start from here: at frame 60 it is
    // halfway, (100.1 + 0.1) / 2 = 50.1.
    object.GetTransform().SetX(100.1f);
    StepFrames(40);
    EXPECT_NEAR(X(), 50.1f, 0.01f);
    StepFrames(29);
    EXPECT_TRUE(tween.IsRunning());
    StepFrames(1);
    EXPECT_EQ(X(), 0.1f);
    EXPECT_FALSE(tween.IsRunning());
    StepFrames(5);
    EXPECT_EQ(count, 1);
}

TEST_F(TweenTest, OnlyRealTimeTweensMoveWhileGameTimeStands) {
    Time::SetScale(0.0f);
    Slide(10.0f, 0.2f);
    TweenScale(object, 2.0f, 0.2f).InRealTime();
    StepSeconds(1);
    EXPECT_EQ(X(), 0.0f);
    EXPECT_EQ(object.GetTransform().Scale().x, 2.0f);
}

TEST_F(TweenTest, AYoyoSwingsPausesAndRestarts) {
    const Tween tween = Slide(60.0f, 1.0f).Yoyo();
    StepFrames(80);
    EXPECT_NEAR(X(), 40.0f, 0.01f);
    tween.Pause();
    StepFrames(10);
    EXPECT_NEAR(X(), 40.0f, 0.01f);
    tween.Restart();
    EXPECT_EQ(X(), 0.0f);
    // 6000 frames are 100 passes, an even number, so the last 15 frames run forwards from 0 to 15.
    StepFrames(6015);
    EXPECT_NEAR(X(), 15.0f, 0.01f);
}

TEST_F(TweenTest, AKilledOrOrphanedTweenNeverCompletes) {
    // Declared first so that the callback can kill the tween from within its own step, before a
    // length of zero completes it.
    Tween self;
    self = Slide(1.0f, 0.0f).OnStep({&object, [&] { self.Kill(); }}).Then(Counter());
    Object& killed = NewObject();
    Object& destroyed = NewObject();
    TweenX(killed, 1.0f, 0.2f).Then(Counter());
    // Sits in a sequence on another object, yet killing by target must reach it.
    Sequence(object).Append(TweenY(killed, 1.0f, 0.2f).Then(Counter()));
    TweenX(destroyed, 1.0f, 0.2f).Then(Counter());
    KillTweens(killed);
    destroyed.Destroy();
    StepSeconds(1);
    EXPECT_EQ(count, 0);
    EXPECT_EQ(killed.GetTransform().Position(), Vec2{});
}

TEST_F(TweenTest, AFaultEndsOnlyItsOwnTween) {
    TweenValue(object, 0.0f, 1.0f, 1.0f, [](float) { throw std::runtime_error("broken"); });
    Slide(5.0f, 0.5f);
    // One error is expected for 60 frames: the throwing tween must not be stepped again.
    StepSeconds(1);
    // Named after its target, which is the object here.
    EXPECT_EQ(TakeErrors("Object] Uncaught exception: broken"), 1);
    EXPECT_EQ(X(), 5.0f);
}

TEST_F(TweenTest, ASequencePlaysItsMembersInTheirPlacesAtItsSpeed) {
    // In the sequence's own seconds: slide 0 to 1, joined tween 1 to 1.5 (its delay counts from
    // the slide's start), call at 1.5, pause to 2, slide back 2 to 3. At double speed 44 frames
    // reach 1.47, just before the call, and 75 frames reach 2.5, halfway back.
    const Tween sequence = Sequence(object)
                               .Append(Slide(60.0f, 1.0f))
                               .Join(TweenY(object, 8.0f, 0.5f).After(1.0f))
                               .AppendCall(Counter())
                               .AppendPause(0.5f)
                               .Append(Slide(0.0f, 1.0f))
                               .AtSpeed(2.0f);
    StepFrames(44);
    EXPECT_EQ(X(), 60.0f);
    EXPECT_EQ(count, 0);
    StepFrames(31);
    EXPECT_EQ(object.GetTransform().Position().y, 8.0f);
    EXPECT_EQ(count, 1);
    EXPECT_NEAR(X(), 30.0f, 0.01f);
    sequence.Finish();
    EXPECT_EQ(X(), 0.0f);
    EXPECT_FALSE(sequence.IsRunning());
}

TEST_F(TweenTest, ARepeatingSequenceRewindsAndCallsOnceInEveryPass) {
    Sequence(object)
        .Append(Slide(30.0f, 0.5f))
        .Append(Slide(90.0f, 0.5f))
        .AppendCall(Counter())
        .Repeat(3);
    StepFrames(130);
    // A pass takes 60 frames, so this is 10 frames into the third, with the first slide starting
    // from 0 again.
    EXPECT_NEAR(X(), 10.0f, 0.01f);
    EXPECT_EQ(count, 2);
    StepSeconds(2);
    EXPECT_EQ(X(), 90.0f);
    EXPECT_EQ(count, 3);
}

Task ThereAndBack(Object* object) {
    co_await TweenX(*object, 10.0f, 0.2f);
    co_await TweenX(*object, -10.0f, 0.2f);
}

TEST_F(TweenTest, ATaskWaitsUntilATweenHasEndedOrIsKilled) {
    const TaskHandle task = StartDetached(ThereAndBack(&object));
    StepFrames(12);
    EXPECT_EQ(X(), 10.0f);
    StepFrames(4);
    EXPECT_LT(X(), 10.0f);
    // The second tween is 4 frames old out of 12, so the task can end in the next frame only
    // because the kill releases its wait.
    KillTweens(object);
    StepFrames(1);
    EXPECT_FALSE(task.IsRunning());
}

} // namespace
