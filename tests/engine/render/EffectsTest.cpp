/*
 * Steps frames over particle emitters, animators and skeleton players, and checks what they hold,
 * move or draw. Each test builds its objects with NewObject and Add, starts an effect with Play
 * and advances the clock, as the results show only once a frame has run. Drawing is judged by the
 * order of the drawables, by the measured overdraw or by single pixels of a captured frame.
 * Several tests replay, move or replace something midway, to find state left over from before.
 */
#include "engine/assets/Assets.h"
#include "engine/render/Animator.h"
#include "engine/render/Camera.h"
#include "engine/render/ParticleEmitter.h"
#include "engine/render/Renderer.h"
#include "engine/render/SkeletonPlayer.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/Texture.h"
#include "engine/time/Time.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "support/EngineTest.h"

using namespace engine;

namespace {

using EffectsTest = EngineTest;

TEST_F(EffectsTest, AnEffectLivesUntilTheLastParticleOfItsLastLayerIsGone) {
    Object& effect = NewObject();
    // The burst asks for 50 particles, but maxParticles stops it at 5.
    auto& burst = effect.Add<ParticleEmitter>(
        ParticleSettings{.burst = 50, .duration = 0, .maxParticles = 5, .playOnEnable = false});
    auto& stream = effect.AddChild("Stream").Add<ParticleEmitter>(
        ParticleSettings{.rate = 10, .delay = 1, .playOnEnable = false});
    EXPECT_FALSE(burst.IsAlive());

    // Playing the parent's emitter also starts the one on its child, whose delay of 1 second keeps
    // it empty at first.
    burst.Play();
    StepSeconds(0.5);
    EXPECT_EQ(burst.ParticleCount(), 5);
    EXPECT_EQ(stream.ParticleCount(), 0);
    StepSeconds(1.05);
    EXPECT_EQ(burst.ParticleCount(), 0);
    // 1.55 seconds have passed, less the delay of 1: at 10 a second, 0.55 seconds give 5
    // particles.
    EXPECT_EQ(stream.ParticleCount(), 5);
    // It has no particles of its own left, but counts as alive as long as the layer below it has
    // some.
    EXPECT_TRUE(burst.IsAlive());
    StepSeconds(1.6);
    EXPECT_FALSE(burst.IsAlive());
}

TEST_F(EffectsTest, AnEmitterThatHasGoneIdleEmitsInTheFrameInWhichItIsPlayedAgain) {
    Object& effect = NewObject();
    auto& emitter = effect.Add<ParticleEmitter>(ParticleSettings{
        .burst = 3, .duration = 0, .playOnEnable = false, .lifetime = {0.1f, 0.1f}});
    for (int round = 0; round < 3; ++round) {
        // Five times the lifetime of 0.1 seconds, so the emitter is idle by the time it is played.
        StepSeconds(0.5);
        EXPECT_EQ(emitter.ParticleCount(), 0);
        emitter.Play();
        StepFrames();
        EXPECT_EQ(emitter.ParticleCount(), 3) << round;
        // Switches the object off and on while particles live. As playOnEnable is false this must
        // not start a burst, and the last round has to find the emitter empty and still playable.
        if (round == 1) {
            effect.SetActive(false);
            effect.SetActive(true);
        }
    }
}

// An emitter keeps its place among the drawables, also those of its own object; under a canvas
// its graphic draws it, and is live only while some particle lives.
TEST_F(EffectsTest, AnEmitterKeepsItsPlaceInTheDrawingAndUnderACanvasItsGraphicDrawsIt) {
    Object& stage = NewObject();
    Drawable* back = &stage.AddChild("Back").Add<SpriteRenderer>();
    Object& effect = stage.AddChild("Effect");
    auto& emitter = effect.Add<ParticleEmitter>(ParticleSettings{
        .burst = 2, .duration = 0, .playOnEnable = false, .lifetime = {0.1f, 0.1f}});
    // Added after the emitter on the same object, so it is drawn after it.
    Drawable* beside = &effect.Add<SpriteRenderer>();
    Object& front = stage.AddChild("Front");
    Drawable* ahead = &front.Add<SpriteRenderer>();
    const auto drawn = [] { return Drawable::InDrawingOrder(); };
    using Order = std::vector<Drawable*>;

    StepFrames();
    EXPECT_EQ(drawn(), (Order{back, &emitter, beside, ahead}));
    emitter.Play();
    StepSeconds(0.5);
    // The emitter has played and gone idle by now; the new sibling order must move the front
    // sprite and leave the emitter before its neighbour.
    front.SetAsFirstSibling();
    StepFrames();
    EXPECT_EQ(drawn(), (Order{ahead, back, &emitter, beside}));

    Object& canvas = NewObject();
    canvas.Add<Canvas>();
    effect.SetParent(canvas);
    emitter.Play();
    StepFrames();
    // The test adds no Graphic: it comes with the emitter's move under the canvas.
    const Graphic* graphic = effect.Get<Graphic>();
    ASSERT_NE(graphic, nullptr);
    EXPECT_TRUE(graphic->IsLive());
    StepSeconds(0.5);
    EXPECT_FALSE(graphic->IsLive());
}

TEST_F(EffectsTest, ParticlesAreTheSameSizeInTheWorldAndUnderACanvas) {
    NewObject().Add<Camera>().SetOrthographicSize(9.6f);
    Object& canvas = NewObject();
    canvas.Add<Canvas>();
    Object& effect = NewObject();
    auto& emitter = effect.Add<ParticleEmitter>(ParticleSettings{.burst = 1, .size = {540, 540}});
    // The part of a 1080 by 1920 screen that one particle of 540 by 540 covers: 291600 / 2073600,
    // about 0.141.
    constexpr float Share = 540.0f * 540 / (1080 * 1920);
    StepFrames();
    EXPECT_NEAR(Renderer::Measure().overdraw, Share, 0.001);

    // Clears the particle from the world, which would otherwise be measured along with the new
    // one.
    emitter.StopAndClear();
    effect.SetParent(canvas);
    emitter.Play();
    StepFrames();
    EXPECT_NEAR(Renderer::Measure().overdraw, Share, 0.001);
}

// An emitter keeps what it cut from its sprites from frame to frame, until the sprites change.
TEST_F(EffectsTest, ParticlesShowTheSpritesThatTheirEmitterHasNow) {
    constexpr Pixel Red{255, 0, 0, 255};
    constexpr Pixel Green{0, 255, 0, 255};
    constexpr Pixel White{255, 255, 255, 255};
    Camera& camera = NewObject().Add<Camera>();
    camera.SetOrthographicSize(9.6f);
    const auto solid = [](Pixel color) {
        return Sprite::FromTexture(Texture::FromBitmap(Bitmap(10, 10, color)));
    };
    // One particle with a lifetime of 60 seconds lasts through all steps, so only the sprites
    // change. The empty alphaOverLife keeps it opaque, which the exact comparison of colors needs.
    auto& emitter = NewObject().Add<ParticleEmitter>(ParticleSettings{
        .burst = 1, .duration = 0, .lifetime = {60, 60}, .size = {200, 200}, .alphaOverLife = {}});
    // Each sprite is made afresh, and the one before is let go, so that a new one may come to
    // the address of the last. Without a sprite a particle is a white square.
    const std::optional<Pixel> steps[] = {Red, Green, std::nullopt, Green, Red};
    for (std::size_t step = 0; step < std::size(steps); ++step) {
        const std::optional<Pixel>& sprite = steps[step];
        emitter.settings.sprites.clear();
        if (sprite) {
            emitter.settings.sprites.push_back(solid(*sprite));
        }
        StepFrames();
        const Bitmap shot = Renderer::Capture();
        const Vec2 middle = camera.WorldToScreen({});
        EXPECT_EQ(shot.At(FloorToInt(middle.x), FloorToInt(middle.y)), sprite.value_or(White))
            << step;
    }
}

TEST_F(EffectsTest, ATrailKeepsEachParticleWhereItWasEmittedAfterAnOlderOneDies) {
    Camera& camera = NewObject().Add<Camera>();
    camera.SetOrthographicSize(9.6f);
    Object& effect = NewObject();
    auto& emitter = effect.Add<ParticleEmitter>(ParticleSettings{
        .burst = 1, .duration = 0, .playOnEnable = false, .leavesTrail = true, .size = {40, 40}});
    const Vec2 first{-2, 0};
    const Vec2 second{2, 0};
    effect.GetTransform().SetPosition(first);
    emitter.Play();
    StepFrames();
    effect.GetTransform().SetPosition(second);
    // Applies to the second particle alone. The first keeps the lifetime it was emitted with and
    // dies within the 1.5 seconds, which leaves one.
    emitter.settings.lifetime = {3, 3};
    emitter.Play();
    StepFrames();
    // Moves the emitter away from both particles, so that one drawn at the emitter's place would
    // show up there.
    effect.GetTransform().SetPosition({0, 3});
    StepSeconds(1.5);
    ASSERT_EQ(emitter.ParticleCount(), 1);

    const Bitmap shot = Renderer::Capture();
    const auto brightness = [&](Vec2 worldPoint) {
        const Vec2 point = camera.WorldToScreen(worldPoint);
        // Screen points and bitmap rows count in opposite vertical directions, hence the flip. The
        // middle of the screen can do without it, but not the point at height 3.
        return shot.At(FloorToInt(point.x), shot.height - 1 - FloorToInt(point.y)).r;
    };
    EXPECT_EQ(brightness(second), 255);
    // The survivor must not take over the place of the particle that died before it.
    EXPECT_EQ(brightness(first), 0);
    EXPECT_EQ(brightness({0, 3}), 0);
}

TEST_F(EffectsTest, AnAnimatorRestartedMidwayKeepsItsRestPose) {
    Object& object = NewObject();
    // The motion is added to this height: halfway through the jump, 3 + 2 gives 5.
    object.GetTransform().SetY(3);
    auto& animator = object.Add<Animator>();
    animator.AddState({.name = "Jump", .motion = {.y = {{0, 0}, {0.5f, 2}, {1, 0}}}});
    animator.Play("Jump");
    StepSeconds(0.5);
    EXPECT_NEAR(object.GetTransform().Position().y, 5, 0.1);

    // Restarted at height 5. If the animator took that for its rest pose, the jump would end at 5
    // and not at 3.
    animator.Play("Jump");
    EXPECT_EQ(animator.NormalizedTime(), 0);
    StepSeconds(1.1);
    EXPECT_GE(animator.NormalizedTime(), 1);
    EXPECT_EQ(object.GetTransform().Position().y, 3);
}

// Plays a state of an animator in its next frame.
class Replayer : public Component {
public:
    Animator* animator = nullptr;

private:
    void OnFrame() override {
        if (animator) {
            // Clears the pointer while taking it, so the state is played once and not in every
            // frame.
            std::exchange(animator, nullptr)->Play("Rise");
        }
    }
};

TEST_F(EffectsTest, AnAnimatorThatHeldItsEndPlaysAgainInItsOwnTurnOfTheFrame) {
    // Played by a hook that comes before it in the frame, it moves in that frame already; by one
    // that comes after it, from the next.
    for (const bool isPlayedFromBefore : {true, false}) {
        Object& object = NewObject();
        // Components of an object get their frame in the order in which they were added, so this
        // one runs ahead of the animator and the one below runs behind it.
        Replayer* before = isPlayedFromBefore ? &object.Add<Replayer>() : nullptr;
        auto& animator = object.Add<Animator>();
        Replayer* after = isPlayedFromBefore ? nullptr : &object.Add<Replayer>();
        animator.AddState({.name = "Rise", .duration = 1, .motion = {.y = {{0, 0}, {1, 6}}}});
        animator.Play("Rise");
        StepSeconds(1.5);
        EXPECT_EQ(object.GetTransform().Position().y, 6);

        // The state has ended, so the animator must leave the height alone: 0 stays 0 for a whole
        // second.
        object.GetTransform().SetY(0);
        StepSeconds(1);
        EXPECT_EQ(object.GetTransform().Position().y, 0);
        (isPlayedFromBefore ? before : after)->animator = &animator;
        StepFrames();
        // Played from before, the animator already advances by one frame, at 6 units a second.
        // Played from behind, its turn is over and it has not moved yet. Half a second later each
        // is 3 units further.
        const float moved = isPlayedFromBefore ? 6 * FrameSeconds : 0;
        EXPECT_NEAR(object.GetTransform().Position().y, moved, 1e-4) << isPlayedFromBefore;
        StepSeconds(0.5);
        EXPECT_NEAR(object.GetTransform().Position().y, moved + 3, 1e-3) << isPlayedFromBefore;
        object.Destroy();
        StepFrames();
    }
}

TEST_F(EffectsTest, AnAnimatorFadesTheRendererThatItsObjectHasNow) {
    Object& object = NewObject();
    auto& animator = object.Add<Animator>();
    animator.AddState({.name = "Fade", .duration = 1, .motion = {.alpha = {{0, 1}, {1, 0}}}});
    animator.Play("Fade");
    StepSeconds(0.25);
    // Added a quarter of a second after the fade began, so the animator cannot rely on a renderer
    // found when it was played.
    auto& first = object.Add<SpriteRenderer>();
    StepSeconds(0.25);
    EXPECT_NEAR(first.GetColor().a, 0.5f, 0.05f);

    first.Destroy();
    // Lets the removal take effect before the replacement is added. The tolerance below has room
    // for this extra frame.
    StepFrames();
    auto& second = object.Add<SpriteRenderer>();
    StepSeconds(0.25);
    EXPECT_NEAR(second.GetColor().a, 0.25f, 0.05f);
}

TEST_F(EffectsTest, OnlyTheClipThatIsStillOnItsTrackCompletes) {
    auto& curtain =
        NewObject().Add<SkeletonPlayer>(Assets::Load<Skeleton>("skeletons/Curtain.json"));
    std::string heard;
    const auto note = [&](const char* word) {
        return Callback<>::Unowned([&heard, word] { heard += word; });
    };
    // Game time stands still, so the curtain can advance only by realTime, and after that only
    // once it is no longer frozen.
    Time::SetScale(0);
    curtain.realTime = true;
    curtain.frozen = true;
    curtain.Play(0, "in", false, note("replaced"));
    // Takes the track from the clip above, whose callback must then stay silent. Its own callback
    // starts another clip on the same track while this one is still completing, and that clip has
    // to complete too.
    curtain.Play(0, "in", false, Callback<>::Unowned([&] {
                     heard += "in ";
                     curtain.Play(0, "out", false, note("out"));
                 }));
    StepSeconds(3);
    EXPECT_EQ(heard, "");
    curtain.frozen = false;
    StepSeconds(3);
    EXPECT_EQ(heard, "in out");

    // A clip that the skeleton lacks gives NoPlay and one logged error instead of a play.
    EXPECT_EQ(curtain.Play(0, "sideways"), SkeletonPlayer::NoPlay);
    EXPECT_EQ(TakeErrors("sideways"), 1);
}

} // namespace
