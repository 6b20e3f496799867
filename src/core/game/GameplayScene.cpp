/*
 * Builds the whole stream in code: objects, components and the references between them. AddStream
 * hands each builder a fresh child object, and the builders fill in the fields that the components
 * use at run time. Inside BuildGameController the order matters, because the idol is connected to
 * an input handler that must already be stored in the controller. Effects, hint and backdrop are
 * created switched off or idle and wait for their components to show them.
 */
#include "core/game/GameplayScene.h"

#include "core/game/ChatSpawnController.h"
#include "core/game/GameController.h"
#include "core/game/InputHandler.h"
#include "core/visuals/CameraFit.h"
#include "core/visuals/CameraHype.h"
#include "core/visuals/EffectPool.h"
#include "core/visuals/Idol.h"
#include "core/visuals/IdolController.h"
#include "core/visuals/IdolMotion.h"
#include "core/visuals/SkillVisualController.h"
#include "core/visuals/StreamEffects.h"
#include "core/visuals/TouchSuggest.h"
#include "engine/render/Camera.h"
#include "engine/render/ParticleEmitter.h"
#include "ui/kit/Theme.h"

using engine::Object;
using engine::Sprite;
using engine::SpriteRenderer;
using engine::Vec2;
using enum engine::Ease;

namespace {

// In world units, from the middle of the screen.
constexpr float VisibleWidth = 10.8f;
// The common anchor for the idol, the closet backdrop and the skill effects; moving it moves all
// three together.
constexpr Vec2 IdolFeet{0.0f, -5.3f};
// On her hoodie, beside its heart: the hand reaches it from her right, over her hair, and so stays
// above the buttons and the chat of the bottom corners in every window, banner or not.
constexpr Vec2 TapHintPoint{0.6f, -1.2f};
constexpr float TapHintTurn = 90.0f;
// Given as two opposite corners: 8.8 wide and 3 high, which leaves 1 unit free on either side of
// the visible width.
constexpr engine::Rect AutoTapArea{{-4.4f, -4.8f}, {4.4f, -1.8f}};

// The position counts from the parent, so the shadow's 0.1 lies just above her feet and not near
// the middle of the screen.
Object& AddAt(Object& parent, std::string name, Vec2 position) {
    Object& object = parent.AddChild(std::move(name));
    object.GetTransform().SetPosition(position);
    return object;
}

void BuildCameraRig(Object& rig) {
    // Comes first, because its zoomed-in size is the starting value for both the fit and the
    // camera.
    auto& hype = rig.Add<CameraHype>();
    rig.Add<CameraFit>(VisibleWidth, hype._zoomInCamOrtho);

    auto& camera = rig.AddChild("Camera").Add<engine::Camera>();
    camera.SetOrthographicSize(hype._zoomInCamOrtho);
    camera.SetBackground(kit::color::Ink);

    // In step with her dance, and gentle enough to watch for half a minute.
    hype._targetCamera = camera;
    // Equal limits on both sides keep the swing centred on an upright picture.
    hype._minRotationZ = -2.0f;
    hype._maxRotationZ = 2.0f;
    hype._rotationDuration = 0.8f;
    hype._minOrthographicSize = 11.6f;
    hype._zoomDuration = 0.4f;
}

// She crouches, springs up in a flash of light, and a gleam runs over her new outfit.
engine::AnimatorState OutfitImpact() {
    // The times share the unit of the duration. At 0.1 she is 1.08 wide and 0.9 high, at 0.25 it
    // is 0.95 and 1.09, and by 0.6 both are back at 1. The gleam ends at 0.9 together with the
    // state, so shortening the duration would cut it off.
    return {.name = IdolController::ImpactState,
            .duration = 0.9f,
            .motion = {.scaleX = {{0, 1}, {0.1f, 1.08f}, {0.25f, 0.95f}, {0.6f, 1, OutBack}},
                       .scaleY = {{0, 1}, {0.1f, 0.9f}, {0.25f, 1.09f}, {0.6f, 1, OutBack}}},
            .material = {{"_Flash", {{0, 0}, {0.12f, 0.9f}, {0.45f, 0, OutQuad}}},
                         {"_Shine", {{0.35f, 0}, {0.9f, 1}}}}};
}

void AddFloorShadow(Object& idol) {
    Object& shadow = AddAt(idol, "Shadow", {0.0f, 0.1f});
    shadow.GetTransform().SetScale({2.3f, 0.5f});
    shadow.Add<SpriteRenderer>(Sprite::Load("fx/glow"), StreamLayer::BehindIdol)
        .SetColor(kit::color::Ink.WithAlpha(0.75f));
}

// Taps, her own motion and the outfit flash each move an object of their own, one within the other.
void AddIdol(Object& root, GameController& game) {
    auto& controller = AddAt(root, "IdolController", IdolFeet).Add<IdolController>();
    auto& idol = controller.Owner().AddChild("Idol").Add<Idol>();
    // The shadow hangs on the idol beside Punch and not below it, so it stays still on the floor
    // while a tap squeezes her.
    AddFloorShadow(idol.Owner());
    Object& punch = idol.Owner().AddChild("Punch");
    Object& motion = punch.AddChild("Motion");
    Object& picture = motion.AddChild("Picture");
    motion.Add<IdolMotion>(controller);

    idol._spriteRenderer = picture.Add<SpriteRenderer>();
    idol._upgradeAnimator = picture.Add<engine::Animator>();
    idol._upgradeAnimator->AddState(OutfitImpact());
    idol._upgradeAnimator->SetEnabled(false);
    idol._halloweenEffect = idol.Owner().AddChild("Halloween", BuildHalloweenEffect);
    idol._halloweenEffect->SetActive(false);

    Object& hypeLight = controller.Owner().AddChild("HypeLight", BuildHypeLight);
    hypeLight.SetActive(false);
    controller._idol = idol;
    controller._lightEffect = hypeLight.Get<engine::ParticleEmitter>();
    controller._outfitUpgradeLightPrefab = BuildOutfitUpgradeLight;
    controller._outfitUpgradeMaterial = engine::Material::Create("shaders/UpgradeFlash.glsl");
    // A layout to begin with; PresentRoom applies the one that belongs to the loaded room.
    controller.ApplyRoomLayout(HouseType::House1);

    game.IdolController = controller;
    // Needs the input handler to be in the controller already, which is why AddIdol runs last.
    // InputHandler::OnCreated attaches its spring to this object and would otherwise fall back to
    // its own.
    game.InputHandler->_punchScaleTarget = punch;
}

InputHandler& AddTapInput(Object& root) {
    auto& input = root.AddChild("InputHandler").Add<InputHandler>();
    input._heartVisual = root.AddChild("Hearts").Add<EffectPool>(BuildTapHearts);
    input.autoTapVisualArea = AutoTapArea;
    return input;
}

// Turn and scale come on top of those of the parent hand: with its 90 degrees, the lifted picture
// stands at 108 and the pressing one at 120.
Object& AddHintHand(Object& hint, std::string name, Vec2 offset, float degrees, float scale) {
    Object& hand = AddAt(hint, std::move(name), offset);
    hand.GetTransform().SetRotation(degrees);
    hand.GetTransform().SetScale(scale);
    hand.Add<SpriteRenderer>(Sprite::Load("ui/hand"), StreamLayer::TapHint);
    hand.SetActive(false);
    return hand;
}

TouchSuggest& AddTapHint(Object& root) {
    auto& hint = AddAt(root, "TouchSuggest", TapHintPoint).Add<TouchSuggest>();
    hint._ringPS = hint.Owner().AddChild("Ring", BuildTapHintRing).Get<engine::ParticleEmitter>();
    Object& hand = AddAt(hint.Owner(), "Hand", {});
    hand.GetTransform().SetRotation(TapHintTurn);
    // The parent is switched off like both of its pictures, so showing one takes two steps: the
    // parent and the picture itself.
    hand.SetActive(false);
    hint._hand = hand;
    hint._hand1 = AddHintHand(hand, "Lifted", {0.35f, -0.2f}, 18.0f, 1.3f);
    hint._hand2 = AddHintHand(hand, "Pressing", {}, 30.0f, 1.12f);
    return hint;
}

// Large enough to fill the closet's view with its podium under her feet.
Object& AddClosetBackdrop(Object& root) {
    constexpr float Scale = 1.4f;
    constexpr float PodiumHeight = 1.5f;
    // The podium is 1.5 high in the picture and 2.1 after scaling. The backdrop therefore sits at
    // -7.4, which brings the podium's top to her feet at -5.3. A change of scale keeps them
    // aligned, as the offset is derived from it.
    Object& backdrop = AddAt(root, "Background", IdolFeet - Vec2{0.0f, PodiumHeight * Scale});
    backdrop.GetTransform().SetScale(Scale);
    backdrop.Add<SpriteRenderer>(Sprite::Load("closet/background"), StreamLayer::ClosetBackdrop);
    // Starting hidden makes the first TweenBackground begin its fade from full transparency.
    backdrop.SetActive(false);
    return backdrop;
}

void BuildGameController(Object& root) {
    auto& game = root.Add<GameController>();
    game.IsPkEnabled = true;
    game.IsNewPkMode = true;
    game.ConvertRate = 1.0f;
    game.InputHandler = AddTapInput(root);
    game.TouchSuggest = AddTapHint(root);
    game._bg = AddClosetBackdrop(root);
    AddIdol(root, game);
}

void BuildSkillVisuals(Object& root) {
    auto& skills = root.Add<SkillVisualController>();
    skills._upSkillEffect =
        AddAt(root, "Effects", IdolFeet)
            .Add<EffectPool>(BuildSkillUpgradeEffect, skills._maxConcurrentEffects);
}

} // namespace

void AddStream(Object& root) {
    root.AddChild("CameraRig", BuildCameraRig);
    root.AddChild("GameController", BuildGameController);
    root.AddChild("SkillVisuals", BuildSkillVisuals);
    root.AddChild("ChatSpawner").Add<ChatSpawnController>();
}
