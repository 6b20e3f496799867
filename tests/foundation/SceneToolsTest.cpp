/*
 * Builds small scenes by hand, steps the engine's clock and compares what the scene helpers did
 * with worked-out positions, sizes, labels and log lines. The weight test calls pure functions and
 * needs no engine, while the others run in the shared fixture, which supplies objects and time.
 * Where the view matters, a camera is created before the component that measures it. Components
 * that do their work in a frame show a result only after a step, so the order of creating, setting
 * fields, stepping and checking is part of each test.
 */
#include "FoundationTest.h"
#include "engine/render/Camera.h"
#include "engine/render/Screen.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/text/Text.h"
#include "foundation/scene/Anchor.h"
#include "foundation/scene/GamePlayScale.h"
#include "foundation/scene/LightRotation.h"
#include "foundation/scene/MainUIManager.h"
#include "foundation/scene/ObjectPooler.h"
#include "foundation/scene/SceneTransition.h"
#include "foundation/scene/ScreenScale.h"
#include "foundation/scene/SpriteFitScale.h"
#include "foundation/tools/FPSDisplay.h"
#include "foundation/tools/Helpers.h"
#include "foundation/tools/Picking.h"

using engine::Object;
using ZORTool::Utilities::Collider;

namespace {

using SceneToolsTest = FoundationTest;

TEST(Helpers, AWeightOfZeroIsNeverChosen) {
    const float weights[] = {1.0f, 0.0f, 3.0f, 0.0f};
    // The weights sum to 4, so a share of 0.2 falls at 0.8, inside the first weight. A share of
    // 0.25 falls exactly on its end at 1.0 and must skip the zero at index 1. A share of 1.0 must
    // stop at index 2, not at the trailing zero.
    for (const auto& [share, index] : {std::pair{0.0f, 0}, {0.2f, 0}, {0.25f, 2}, {1.0f, 2}}) {
        EXPECT_EQ(Helpers::IndexByWeight(weights, share), index) << share;
    }
    // When all weights are zero an index is still returned, here the last one. Only an empty list
    // gives -1, so a caller has to check for that before indexing.
    EXPECT_EQ(Helpers::RandomByWeight(std::array{0.0f, 0.0f}), 1);
    EXPECT_EQ(Helpers::RandomByWeight({}), -1);
}

TEST_F(SceneToolsTest, ContentIsFittedToTheScreensShape) {
    NewObject().Add<engine::Camera>();
    auto& scale = NewObject().Add<ScreenScale>();
    EXPECT_FALSE(Helpers::IsLongScreen());
    EXPECT_NEAR(scale.FitLevel(nullptr, 16, 23, 1.0f), 17.0f, 0.01f);
    EXPECT_NEAR(scale.FitLevel(nullptr, 20, 23, 1.0f), 17.89f, 0.01f);
    // Ten times the input of the line before gives exactly 30, not ten times the level.
    EXPECT_EQ(scale.FitLevel(nullptr, 200, 23, 1.0f), 30.0f);

    engine::Screen::SetWindowSize(1080, 2340);
    EXPECT_TRUE(Helpers::IsLongScreen());
    // The screen's width over height is 1080 / 2340 = 0.4615, and dividing that by 9 / 16 = 0.5625
    // gives 0.8205.
    EXPECT_NEAR(NewObject().Add<GamePlayScale>().GetTransform().Scale().x, 0.8205f, 1e-4f);
}

TEST_F(SceneToolsTest, ASpriteIsStretchedOverTheViewAndALightTurnsClockwise) {
    NewObject().Add<engine::Camera>().SetOrthographicSize(16.0f);
    Object& backdrop = NewObject();
    auto& renderer = backdrop.Add<engine::SpriteRenderer>();
    renderer.SetSprite(engine::Sprite::Load("ui/coin"));
    // A starting scale other than 1 shows that the fit does not depend on how large the sprite was
    // before.
    backdrop.GetTransform().SetScale(3.0f);
    backdrop.Add<SpriteFitScale>().scaleToFitWidth = true;
    auto& light = NewObject().Add<LightRotation>();
    light.speed = 90.0f;
    StepSeconds(1);
    // An orthographic size is half the view's height, so 16 gives a view 32 high, and 32 * 9 / 16
    // = 18 wide.
    EXPECT_NEAR(renderer.Bounds().Size().x, 18.0f, 1e-3f);
    EXPECT_NEAR(renderer.Bounds().Size().y, 32.0f, 1e-3f);
    // Clockwise is a negative rotation. At 60 frames a second one frame turns the light 1.5
    // degrees, so the tolerance of 2 forgives a frame more or less.
    EXPECT_NEAR(light.GetTransform().Rotation(), -90.0f, 2.0f);
}

TEST_F(SceneToolsTest, AnAnchorWaitsForTheViewport) {
    NewObject().Add<engine::Camera>().SetOrthographicSize(16.0f);
    auto& anchor = NewObject().Add<Anchor>();
    anchor.anchorType = AnchorType::TopLeft;
    anchor.anchorOffset = {1.0f, -1.0f};
    // These frames pass with no viewport to find, so the anchor has to keep looking instead of
    // giving up after its first try.
    StepFrames(3);
    NewObject().Add<ViewportHandler>();
    StepFrames();
    // The view is 18 by 32 around the origin, so its top left corner is (-9, 16), and the offset
    // of (1, -1) moves the anchor to (-8, 15).
    EXPECT_NEAR(anchor.GetTransform().WorldPosition().x, -8.0f, 1e-3f);
    EXPECT_NEAR(anchor.GetTransform().WorldPosition().y, 15.0f, 1e-3f);
    EXPECT_TRUE(HasLogged("CameraAnchor found ViewportHandler"));
}

TEST_F(SceneToolsTest, APoolRotatesItsObjectsAndAnEmptyOneSpawnsNothing) {
    auto& pooler = NewObject().Add<ObjectPooler>();
    const engine::Template blank = [](Object&) {};
    pooler.Pools = {{"heart", blank, 2}, {"none", blank, 0}};
    // The pools are assigned after the component was added, and this frame lets it fill them
    // before the first spawn.
    StepFrames();
    const Object* first = pooler.SpawnFromPool("heart", {});
    EXPECT_NE(pooler.SpawnFromPool("heart", {}), first);
    // The pool holds two objects, so the third spawn hands out the first again although nobody
    // returned it.
    EXPECT_EQ(pooler.SpawnFromPool("heart", {}), first);
    EXPECT_EQ(pooler.SpawnFromPool("none", {}), nullptr);
    pooler.MoveToPool();
    EXPECT_FALSE(first->IsActiveSelf());
}

TEST_F(SceneToolsTest, ASceneChangesBehindACurtainThatThenLeaves) {
    engine::Scenes::Register("Next", [](Object&) {});
    NewObject().Add<MainUIManager>().Owner().Add<SceneTransition>();
    MainUIManager::LoadScene("Next");
    StepSeconds(0.4);
    // After 0.4 seconds the curtain is still closing, and the new scene must not show yet.
    EXPECT_EQ(engine::Scenes::Find("Next"), nullptr);
    StepSeconds(1);
    EXPECT_NE(engine::Scenes::Find("Next"), nullptr);
    // The curtain lives in the persistent scene to survive the change, so it has to remove itself
    // once the new scene is there.
    EXPECT_EQ(engine::Scenes::Persistent().Find("SceneTransition"), nullptr);
}

TEST_F(SceneToolsTest, ARayHitsTheNearestColliderOfItsLayers) {
    auto& far = NewObject().Add<Collider>();
    auto& near = NewObject().Add<Collider>();
    far.depth = 5.0f;
    near.depth = 2.0f;
    near.layer = 1;
    EXPECT_EQ(Helpers::GetMousePostionOnCollider({}, 0b11).collider.Get(), &near);
    // The mask 0b01 leaves out layer 1, so the ray passes the nearer collider and reaches the one
    // at depth 5.
    EXPECT_EQ(Helpers::GetMousePostionOnCollider({}, 0b01).point.z, 5.0f);
    EXPECT_FALSE(Helpers::GetMousePostionOnCollider({.origin = {3.0f, 0.0f, 0.0f}}, 0b11));
    // Starting at depth 9 the ray has both colliders, at 2 and 5, behind it.
    EXPECT_FALSE(Helpers::GetMousePostionOnCollider({.origin = {0.0f, 0.0f, 9.0f}}, 0b11));
}

TEST_F(SceneToolsTest, TheFrameRateIsColouredBeforeItIsRounded) {
    Object& overlay = NewObject();
    const auto& label = overlay.AddChild("Label").Add<engine::Text>();
    auto& display = overlay.Add<FPSDisplay>();
    // A rate of 49.9 is shown as 50 but must get the colour of a rate below 50, which a comparison
    // made after rounding would miss.
    for (int frame = 0; frame < 30; ++frame) {
        App().Step(1.0 / 49.9);
    }
    EXPECT_EQ(label.GetText(), "FPS: 50");
    EXPECT_EQ(label.GetColor(), display._warningColor);
    display.ToggleFPS();
    EXPECT_FALSE(label.IsLive());
}

} // namespace
