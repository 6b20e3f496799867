/*
 * Adds the gift manager, with its system switched on, and the glitter of the x10 income gift to
 * the scene. The glitter is built inactive and handed to the controller that later shows it.
 */
#include "core/gifts/GiftManager.h"

#include "core/game/GameController.h"
#include "core/gifts/X10IncomeFxController.h"
#include "core/visuals/StreamEffects.h"
#include "engine/render/ParticleEmitter.h"
#include "ui/kit/Theme.h"

using engine::Object;
using engine::ParticleEmitter;
using engine::ParticleSettings;
using engine::Sprite;

namespace {

void BuildGlitter(Object& root) {
    // Switched off before the emitters are added, so that they do not play until the controller
    // activates this object.
    root.SetActive(false);

    Object& coins = root.AddChild("Coins");
    coins.GetTransform().SetY(13.5f);
    coins.Add<ParticleEmitter>(ParticleSettings{.sprites = {Sprite::Load("ui/coin")},
                                                .rate = 16,
                                                .loop = true,
                                                .area = {1100, 0},
                                                .lifetime = {2.2f, 2.6f},
                                                .direction = {265, 275},
                                                .speed = {500, 800},
                                                .gravity = {0, -350},
                                                .size = {56, 100},
                                                .spin = {-200, 200}},
                               StreamLayer::BehindIdol);

    // Each sparkle grows from nothing to full size at 0.4 of its life and shrinks back to nothing,
    // so none pops in or out.
    root.AddChild("Sparkles")
        .Add<ParticleEmitter>(ParticleSettings{.sprites = {Sprite::Load("fx/sparkle")},
                                               .colors = {kit::color::Gold, kit::color::White},
                                               .additive = true,
                                               .burst = 12,
                                               .rate = 14,
                                               .loop = true,
                                               .area = {1000, 1700},
                                               .lifetime = {0.5f, 0.9f},
                                               .size = {60, 130},
                                               .sizeOverLife = {{0, 0}, {0.4f, 1}, {1, 0}}},
                              StreamLayer::BehindIdol);
}

} // namespace

void AddGifts(Object& root) {
    root.AddChild("GiftManager").Add<GiftManager>().enableGiftSystem = true;

    // The result is used unchecked, so the game controller must already be under the root.
    Object& game = root.GetInChildren<GameController>()->Owner();
    game.Add<X10IncomeFxController>()._x10Fx = root.AddChild("X10IncomeFx", BuildGlitter);
}
