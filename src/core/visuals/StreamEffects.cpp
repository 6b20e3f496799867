/*
 * Builds the stream's visual effects in code. Each Build function furnishes the object it is given
 * with emitters, on the root or on child layers, and some add a component that recycles the object
 * when its time is up. Ripple and Sparks are shared recipes that the builders vary by picture,
 * colour, count and size, while looping effects spell out their own settings. Where a recycling
 * component is present, its duration has to cover the longest particle, or the effect is cut off
 * in flight.
 */
#include "core/visuals/StreamEffects.h"

#include "core/visuals/LightBeam.h"
#include "core/visuals/RayBurst.h"
#include "core/visuals/SelfReturningEffect.h"
#include "core/visuals/SkillUpgradeEffect.h"
#include "engine/render/Animator.h"
#include "engine/render/ParticleEmitter.h"
#include "ui/kit/Theme.h"

using engine::Color;
using engine::Keyframes;
using engine::Object;
using engine::ParticleEmitter;
using engine::ParticleSettings;
using engine::Sprite;
using engine::Vec2;
using enum engine::Ease;
namespace color = kit::color;

namespace {

// From the idol's feet, in world units.
constexpr Vec2 IdolWaist{0.0f, 3.6f};
constexpr Vec2 IdolChest{0.0f, 5.4f};
// Both the height at which spotlights and confetti start and the distance from which the lights'
// angle is worked out.
constexpr float CeilingHeight = 18.5f;

const std::vector<Color> PartyColors{color::Rose, color::Gold, color::Sky, color::Mint,
                                     color::Lavender};

// Over a particle's life.
const Keyframes PopIn{{0, 0}, {0.18f, 1, OutBack}, {1, 0.8f}};
// Each key pairs a share of the particle's life with a value. A sparkle that lives 0.8 seconds is
// largest at 0.24, then shrinks to nothing.
const Keyframes Twinkle{{0, 0}, {0.3f, 1, OutQuad}, {1, 0, InQuad}};
// Starts at 0.15 rather than 0, so a ring of size 260 is already 39 across when it appears.
const Keyframes Spread{{0, 0.15f}, {1, 1, OutCubic}};
const Keyframes FadeOut{{0, 1}, {1, 0, InQuad}};
// For a life of 3 seconds, this is 0.6 of fading in, 1.5 at full strength and 0.9 of fading out.
const Keyframes FadeInAndOut{{0, 0}, {0.2f, 1}, {0.7f, 1}, {1, 0}};

ParticleEmitter& AddLayer(Object& effect, std::string name, Vec2 position, int order,
                          ParticleSettings settings) {
    Object& layer = effect.AddChild(std::move(name));
    layer.GetTransform().SetPosition(position);
    return layer.Add<ParticleEmitter>(std::move(settings), order);
}

// One picture that grows to its size as it fades.
ParticleSettings Ripple(std::string_view sprite, Color tint, float size, float seconds) {
    // Equal bounds leave nothing to chance: the picture has exactly this size and life. Designated
    // initializers must follow the order in which ParticleSettings declares its fields.
    return {.sprites = {Sprite::Load(sprite)},
            .colors = {tint},
            .burst = 1,
            .duration = 0,
            .lifetime = {seconds, seconds},
            .size = {size, size},
            .sizeOverLife = Spread,
            .alphaOverLife = FadeOut};
}

// Sparkles that fly about so far in every direction.
ParticleSettings Sparks(int count, float reach, float size) {
    // Where drag slows a particle in proportion to its speed, it travels about speed / Drag in
    // all, so the speeds are the reach times Drag. A reach of 170 gives 425 to 850, for distances
    // of roughly 85 to 170.
    constexpr float Drag = 5.0f;
    return {.sprites = {Sprite::Load("fx/sparkle"), Sprite::Load("fx/star")},
            .colors = {color::White, color::Gold, color::Gold},
            .burst = count,
            .duration = 0,
            .lifetime = {0.45f, 0.8f},
            .speed = {reach * Drag / 2, reach * Drag},
            .drag = Drag,
            .size = {size / 2, size},
            .spin = {-160, 160},
            .sizeOverLife = Twinkle};
}

// A spotlight on the ceiling that sweeps back and forth across the idol once it is on.
void AddSpotlight(Object& effect, float x, Color tint, float seconds, float offSeconds) {
    constexpr float Sweep = 13.0f;
    // The lean from straight down that points the beam at the idol's feet, converted to degrees by
    // the division. For x = -4.8 it is about 14.5, which makes the rotation 194.5; for x = 4.8 the
    // rotation is 165.5.
    const float towardsIdol = -std::atan(x / CeilingHeight) / engine::Radians(1.0f);
    Object& light = effect.AddChild("Spotlight");
    light.GetTransform().SetPosition({x, CeilingHeight});
    light.GetTransform().SetRotation(180.0f + towardsIdol);
    light.GetTransform().SetScale({2.0f, 2.2f});
    light.Add<LightBeam>(tint, StreamLayer::BehindIdol, offSeconds);

    // The sign of x picks the starting side, so lights at -4.8 and 4.8 sweep as mirror images, one
    // from -13 and the other from 13. The first and last keys agree, so the loop closes without a
    // jump.
    const float first = std::copysign(Sweep, x);
    const Keyframes angle{
        {0, first}, {seconds / 2, -first, InOutSine}, {seconds, first, InOutSine}};
    auto& animator = light.Add<engine::Animator>();
    animator.AddState(
        {.name = "Sweep", .duration = seconds, .loop = true, .motion = {.rotation = angle}});
    // Has to match the name of the state added above.
    animator.startingState = "Sweep";
}

} // namespace

void BuildTapHearts(Object& root) {
    // HeartParticle stays for 1.5 seconds, which covers the longest life below, the 1.1 of the
    // small hearts. Longer lives need a longer WaitTime.
    root.Add<HeartParticle>();
    root.Add<ParticleEmitter>(Ripple("fx/ring", color::White.WithAlpha(0.8f), 260, 0.35f),
                              StreamLayer::Hearts);
    AddLayer(root, "Sparks", {}, StreamLayer::Hearts, Sparks(4, 170, 52));
    AddLayer(root, "Small hearts", {}, StreamLayer::Hearts,
             {.sprites = {Sprite::Load("fx/heart")},
              .colors = PartyColors,
              .burst = 3,
              .duration = 0,
              .lifetime = {0.7f, 1.1f},
              .direction = {10, 170},
              .speed = {380, 620},
              .gravity = {0, 520},
              .drag = 3.5f,
              .size = {40, 66},
              .rotation = {-25, 25},
              .sizeOverLife = PopIn});
    // It darts away, so that fast taps do not heap hearts on her face.
    AddLayer(root, "Heart", {}, StreamLayer::Hearts,
             {.sprites = {Sprite::Load("ui/heart")},
              .burst = 1,
              .duration = 0,
              .lifetime = {0.65f, 0.85f},
              .direction = {0, 180},
              .speed = {900, 1300},
              .gravity = {0, 520},
              .drag = 3.0f,
              .sway = 16,
              .size = {78, 104},
              .rotation = {-18, 18},
              .sizeOverLife = PopIn});
}

void BuildTapHintRing(Object& root) {
    ParticleSettings ring = Ripple("fx/ring", color::White, 380, 0.6f);
    // The ring does not start when its object is enabled; it waits to be played.
    ring.playOnEnable = false;
    // One step below the hint's own order, so that the ring is drawn behind it.
    root.Add<ParticleEmitter>(std::move(ring), StreamLayer::TapHint - 1);
}

// The three upgrade effects grow by rank: 8, 12 and 24 sparks, with a reach of 220, 300 and 440.
// Their components keep the default stay of 1 second, which covers the 0.8 that a spark can live.
void BuildSmallUpgradeEffect(Object& root) {
    root.Add<SmallUpgradeEffect>();
    root.Add<ParticleEmitter>(Sparks(8, 220, 60), StreamLayer::BehindIdol);
}

void BuildRevealItemEffect(Object& root) {
    root.Add<RevealItemEffect>();
    root.Add<ParticleEmitter>(Ripple("fx/puff", color::White, 460, 0.5f), StreamLayer::BehindIdol);
    AddLayer(root, "Sparks", {}, StreamLayer::BehindIdol, Sparks(12, 300, 70));
}

void BuildBigUpgradeEffect(Object& root) {
    root.Add<BigUpgradeEffect>();
    // At 0.9 seconds the rays nearly fill the 1 second before the object is recycled, so a longer
    // ripple needs a longer duration too.
    root.Add<ParticleEmitter>(Ripple("fx/rays", color::Gold, 800, 0.9f), StreamLayer::BehindIdol);
    AddLayer(root, "Sparks", {}, StreamLayer::BehindIdol, Sparks(24, 440, 90));
}

// Notes, confetti and spotlights loop, and no recycling component is added, so this effect lasts
// until something else ends it. Only the flash and the opening sparks happen once.
void BuildHypeLight(Object& root) {
    // The root's emitter is the one that is played, and takes the others with it.
    root.Add<ParticleEmitter>(ParticleSettings{.sprites = {Sprite::Load("fx/note")},
                                               .colors = PartyColors,
                                               .rate = 5,
                                               .loop = true,
                                               .area = {1000, 200},
                                               .lifetime = {2.2f, 3.0f},
                                               .direction = {80, 100},
                                               .speed = {260, 420},
                                               .sway = 40,
                                               .size = {70, 115},
                                               .rotation = {-20, 20},
                                               .sizeOverLife = PopIn},
                              StreamLayer::BehindIdol);
    // The phase opens with a burst of rays, and the spotlights come on when it has faded.
    constexpr float FlashSeconds = 0.9f;
    Object& flash = root.AddChild("Opening flash");
    flash.GetTransform().SetPosition(IdolChest);
    flash.Add<RayBurst>(color::Gold, 1900, FlashSeconds, StreamLayer::BehindIdol);
    // The flash's length is passed as the time the lights stay off, so changing FlashSeconds moves
    // both together.
    AddSpotlight(root, -4.8f, color::Pink.WithAlpha(0.7f), 3.2f, FlashSeconds);
    AddSpotlight(root, 4.8f, color::Blue.WithAlpha(0.7f), 3.2f, FlashSeconds);
    AddLayer(root, "Opening sparks", IdolChest, StreamLayer::BeforeIdol, Sparks(30, 760, 110));
    // Directions are in degrees with 90 upwards, so 255 to 285 falls almost straight down. At 14 a
    // second and about 4.1 seconds of life, some 57 pieces are in the air at once.
    AddLayer(root, "Confetti", {0.0f, CeilingHeight}, StreamLayer::BeforeIdol,
             {.sprites = {Sprite::Load("fx/confetti_0"), Sprite::Load("fx/confetti_1"),
                          Sprite::Load("fx/confetti_2"), Sprite::Load("fx/confetti_3")},
              .colors = PartyColors,
              .rate = 14,
              .loop = true,
              .area = {1200, 100},
              .lifetime = {3.6f, 4.6f},
              .direction = {255, 285},
              .speed = {380, 560},
              .sway = 36,
              .size = {28, 46},
              .rotation = {0, 360},
              .spin = {-260, 260}});
}

void BuildHalloweenEffect(Object& root) {
    AddLayer(root, "Bats", IdolChest, StreamLayer::BehindIdol,
             {.sprites = {Sprite::Load("fx/bat_0"), Sprite::Load("fx/bat_1")},
              .rate = 1.1f,
              .loop = true,
              .radius = {220, 300},
              .lifetime = {2.2f, 3.0f},
              .direction = {0, 180},
              .speed = {70, 130},
              .sway = 30,
              .size = {80, 130},
              .rotation = {-15, 15},
              .alphaOverLife = FadeInAndOut});
    AddLayer(root, "Spooks", {0.0f, 1.0f}, StreamLayer::BehindIdol,
             {.sprites = {Sprite::Load("fx/ghost"), Sprite::Load("fx/pumpkin")},
              .rate = 0.8f,
              .loop = true,
              .area = {820, 100},
              .lifetime = {3.0f, 4.0f},
              .direction = {85, 95},
              .speed = {90, 140},
              .sway = 34,
              .size = {80, 115},
              .rotation = {-12, 12},
              .alphaOverLife = FadeInAndOut});
}

void BuildSkillUpgradeEffect(Object& root) {
    // It gathers the emitters below it in OnCreated, which therefore has to run once the three
    // layers are in place; a layer added later would be neither played nor cleared by it.
    root.Add<SkillUpgradeEffect>();
    AddLayer(root, "Rays", IdolChest, StreamLayer::BehindIdol,
             Ripple("fx/rays", color::Lavender, 1500, 0.9f));
    AddLayer(root, "Sparks", IdolChest, StreamLayer::BeforeIdol, Sparks(16, 560, 100));
    // About ten arrows leave within 0.35 seconds, and the last can live 0.6 more. That ends at
    // 0.95, just inside the default duration of 1 second.
    AddLayer(root, "Arrows", IdolWaist, StreamLayer::BeforeIdol,
             {.sprites = {Sprite::Load("ui/arrow_up"), Sprite::Load("fx/note")},
              .rate = 30,
              .duration = 0.35f,
              .area = {720, 500},
              .lifetime = {0.45f, 0.6f},
              .direction = {90, 90},
              .speed = {600, 950},
              .size = {65, 105},
              .sizeOverLife = PopIn});
}

// Emitters alone, with nothing that recycles the object. The sparkles come for 0.7 seconds and
// live up to 1.1, so the whole effect needs about 1.8 seconds to play out.
void BuildOutfitUpgradeLight(Object& root) {
    root.Add<ParticleEmitter>(ParticleSettings{.sprites = {Sprite::Load("fx/sparkle")},
                                               .colors = {color::White, color::Gold, color::Rose},
                                               .rate = 45,
                                               .duration = 0.7f,
                                               .area = {560, 80},
                                               .lifetime = {0.7f, 1.1f},
                                               .direction = {85, 95},
                                               .speed = {600, 1100},
                                               .sway = 30,
                                               .size = {50, 110},
                                               .sizeOverLife = Twinkle},
                              StreamLayer::BeforeIdol);
    // The rays open behind the idol while the ring and the sparkles pass in front, which sets her
    // in the middle of the light.
    AddLayer(root, "Rays", IdolChest, StreamLayer::BehindIdol,
             Ripple("fx/rays", color::Gold, 1700, 1.1f));
    AddLayer(root, "Ring", IdolChest, StreamLayer::BeforeIdol,
             Ripple("fx/ring", color::Gold.WithAlpha(0.7f), 1300, 0.6f));
}
