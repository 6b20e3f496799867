#include "engine/render/ParticleEmitter.h"

#include "engine/render/DrawList.h"
#include "engine/scene/Object.h"
#include "engine/time/Time.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"

#include <boost/container/small_vector.hpp>

#include <algorithm>
#include <random>

namespace engine {

namespace {

constexpr float SwaysPerSecond = 0.8f;
constexpr float HaloScale = 1.8f;
constexpr float HaloAlpha = 0.25f;
constexpr float ShortestLife = 0.001f;

// Particles have a generator of their own, so that retouching an effect leaves the game's luck,
// and the scripts that rely on it, as they were.
float Chance() {
    static std::minstd_rand generator;
    return static_cast<float>(generator()) / static_cast<float>(std::minstd_rand::modulus);
}

float Between(ParticleSettings::Range range) {
    return Lerp(range.x, range.y, Chance());
}

std::size_t IndexBelow(std::size_t count) {
    return std::min(static_cast<std::size_t>(Chance() * static_cast<float>(count)), count - 1);
}

constexpr std::size_t UsualPictureCount = 4;

// What a particle's shape is cut from.
struct Picture {
    static Picture Of(const Sprite& sprite) {
        return {sprite.GetTexture().get(), sprite.Patches(sprite.RectAroundPivot({1, 1})),
                sprite ? sprite.Size().y / sprite.Size().x : 1};
    }

    const Texture* texture;
    SpritePatches patches;
    // Height for a width of one.
    float aspect;
};

// The place, made larger as it is first.
Affine Scaled(const Affine& place, Vec2 size) {
    return {place.xAxis * size.x, place.yAxis * size.y, place.origin};
}

// Gives an emitter its place among the graphics of a canvas. It is enabled only while the emitter
// has particles, which it then draws from the emitter's pointer.
class ParticleGraphic final : public Graphic {
public:
    ParticleGraphic() = default;
    // A copy looks for the emitter of its own object.
    ParticleGraphic(const ParticleGraphic& original) : Graphic(original) {}
    ParticleGraphic& operator=(const ParticleGraphic&) = delete;
    ~ParticleGraphic() override = default;

    void Draw(DrawList& list, float opacity) override {
        if (const ParticleEmitter* emitter = _emitter ? _emitter : Owner().Get<ParticleEmitter>()) {
            emitter->DrawParticles(list, opacity);
        }
    }

    void Show(const ParticleEmitter* emitter) {
        _emitter = emitter;
        SetEnabled(emitter != nullptr);
    }

private:
    const ParticleEmitter* _emitter = nullptr;
};

} // namespace

ParticleEmitter::ParticleEmitter(ParticleSettings initialSettings, int sortingOrder)
    : settings(std::move(initialSettings)) {
    SetSortingOrder(sortingOrder);
}

void ParticleEmitter::Play() {
    for (ParticleEmitter* layer : Layers()) {
        layer->Begin();
    }
}

void ParticleEmitter::Stop() {
    for (ParticleEmitter* layer : Layers()) {
        layer->_isEmitting = false;
    }
}

void ParticleEmitter::Clear() {
    for (ParticleEmitter* layer : Layers()) {
        if (!layer->_particles.empty()) {
            layer->_particles.clear();
            layer->_birthplaces.clear();
            layer->StopShowing();
        }
    }
}

void ParticleEmitter::StopAndClear() {
    Stop();
    Clear();
}

bool ParticleEmitter::IsAlive() const {
    return std::ranges::any_of(Layers(), [](const ParticleEmitter* layer) {
        return layer->IsLive() && (layer->_isEmitting || !layer->_particles.empty());
    });
}

// Only while it is in the world's drawing order, which is while particles live outside a canvas.
// Under a canvas its graphic draws it.
void ParticleEmitter::Draw(DrawList& list) {
    if (!_isInInterface) {
        DrawParticles(list, 1);
    }
}

void ParticleEmitter::DrawParticles(DrawList& list, float opacity) const {
    static const Sprite square;
    if (_particles.empty()) {
        return;
    }
    // Read once, since the list's writes could be to anything as far as the compiler can tell.
    const Keyframes& alphaOverLife = settings.alphaOverLife;
    const Keyframes& sizeOverLife = settings.sizeOverLife;
    const std::vector<Sprite>& sprites = settings.sprites;
    const bool isAdditive = settings.additive;
    const Affine toWorld = ToWorld();
    // Each picture is cut into patches once, for a rectangle one unit wide around its pivot,
    // which each particle's place then scales. The plain square comes last.
    boost::container::small_vector<Picture, UsualPictureCount> pictures;
    for (const Sprite& sprite : sprites) {
        pictures.push_back(Picture::Of(sprite));
    }
    pictures.push_back(Picture::Of(square));
    DrawList::SpriteRun run(list);
    for (std::size_t index = 0; index < _particles.size(); ++index) {
        const Particle& particle = _particles[index];
        const float life = particle.age / particle.lifetime;
        const float alpha = particle.color.a * opacity * alphaOverLife.At(life, 1);
        // The list would leave it out, and its halo too, so it need not be placed.
        if (DrawList::IsTooFaint(alpha)) {
            continue;
        }
        const Picture& picture = pictures[std::min<std::size_t>(particle.sprite, sprites.size())];
        const float width = particle.size * sizeOverLife.At(life, 1);
        const Vec2 size{width, width * picture.aspect};
        const Affine place = Place(particle, life, _birthplaces[index], toWorld);
        const std::span<const SpritePatch> patches{picture.patches.begin(), picture.patches.end()};
        if (particle.hasHalo) {
            run.Add(Scaled(place, size * HaloScale), picture.texture, patches,
                    particle.color.WithAlpha(alpha * HaloAlpha), true);
        }
        run.Add(Scaled(place, size), picture.texture, patches, particle.color.WithAlpha(alpha),
                isAdditive);
    }
}

void ParticleEmitter::OnEnabled() {
    Drawable::OnEnabled();
    if (settings.playOnEnable) {
        Begin();
    }
}

void ParticleEmitter::OnDisabled() {
    Drawable::OnDisabled();
    _isEmitting = false;
    if (!_particles.empty()) {
        _particles.clear();
        _birthplaces.clear();
        StopShowing();
    }
}

void ParticleEmitter::OnFrame() {
    if (_particles.empty() && !_isEmitting) {
        return;
    }
    const float seconds = settings.realTime ? Time::RealDelta() : Time::Delta();
    const Vec2 fall = settings.gravity * seconds;
    const float slowing = std::max(0.0f, 1 - settings.drag * seconds);
    // Moves the particles and drops those whose time is up in one pass, keeping their order.
    std::size_t kept = 0;
    for (std::size_t index = 0; index < _particles.size(); ++index) {
        Particle& particle = _particles[index];
        particle.age += seconds;
        particle.velocity += fall;
        particle.velocity *= slowing;
        particle.position += particle.velocity * seconds;
        particle.rotation += particle.spin * seconds;
        if (particle.age >= particle.lifetime) {
            continue;
        }
        if (kept != index) {
            _particles[kept] = particle;
            _birthplaces[kept] = _birthplaces[index];
        }
        ++kept;
    }
    _particles.resize(kept);
    _birthplaces.resize(kept);
    if (kept == 0) {
        StopShowing();
    }
    if (_isEmitting) {
        AdvanceCycle(seconds);
    }
}

std::vector<ParticleEmitter*> ParticleEmitter::Layers() const {
    return Owner().GetAllInChildren<ParticleEmitter>();
}

void ParticleEmitter::StartShowing() {
    // Pooled effects are moved about the tree, so this is asked anew whenever one starts to show.
    _isInInterface = Owner().GetInParents<Canvas>() != nullptr;
    if (_isInInterface) {
        Owner().GetOrAdd<ParticleGraphic>().Show(this);
    }
}

void ParticleEmitter::StopShowing() {
    if (_isInInterface) {
        if (ParticleGraphic* graphic = Owner().Get<ParticleGraphic>()) {
            graphic->Show(nullptr);
        }
    }
}

void ParticleEmitter::Begin() {
    if (_isEmitting && settings.loop) {
        return;
    }
    _isEmitting = true;
    _isBurstDue = true;
    _cycleTime = -settings.delay;
    _particlesOwed = 0;
}

void ParticleEmitter::AdvanceCycle(float seconds) {
    const float before = std::max(_cycleTime, 0.0f);
    _cycleTime += seconds;
    if (_cycleTime < 0) {
        return;
    }
    const float emittingUntil =
        settings.loop ? _cycleTime : std::min(_cycleTime, settings.duration);
    _particlesOwed += settings.rate * (emittingUntil - before);
    if (std::exchange(_isBurstDue, false)) {
        _particlesOwed += static_cast<float>(settings.burst);
    }
    for (; _particlesOwed >= 1; _particlesOwed -= 1) {
        Emit();
    }
    if (_cycleTime >= settings.duration) {
        _cycleTime = 0;
        _isEmitting = _isBurstDue = settings.loop;
    }
}

void ParticleEmitter::Emit() {
    if (ParticleCount() >= settings.maxParticles) {
        return;
    }
    if (_particles.empty()) {
        StartShowing();
    }
    const float angle = Radians(Between(settings.direction));
    const Vec2 heading{std::cos(angle), std::sin(angle)};
    const Vec2 spot = settings.area * Vec2{Chance() - 0.5f, Chance() - 0.5f};
    const auto& colors = settings.colors;
    _birthplaces.push_back(ToWorld());
    _particles.push_back({
        .position = spot + heading * Between(settings.radius),
        .velocity = heading * Between(settings.speed),
        .lifetime = std::max(Between(settings.lifetime), ShortestLife),
        .size = Between(settings.size),
        .rotation = Between(settings.rotation),
        .spin = Between(settings.spin),
        .swayPhase = Chance() * 2 * Pi,
        .color = colors.empty() ? startColor : startColor * colors[IndexBelow(colors.size())],
        .sprite = static_cast<std::uint32_t>(IndexBelow(settings.sprites.size())),
        .hasHalo = settings.lights && Chance() < settings.lightRatio,
    });
    _particles.back().swayStart = std::sin(_particles.back().swayPhase);
}

Affine ParticleEmitter::ToWorld() const {
    const float unit = _isInInterface ? 1 : 1 / CanvasUnitsPerWorldUnit;
    return GetTransform().LocalToWorld() * Affine::From({}, 0, {unit, unit});
}

Affine ParticleEmitter::Place(const Particle& particle, float life, const Affine& birthplace,
                              const Affine& emitterToWorld) const {
    Vec2 position = particle.position;
    if (settings.sway != 0) {
        const float swing = std::sin(particle.swayPhase + particle.age * SwaysPerSecond * 2 * Pi) -
                            particle.swayStart;
        position = particle.position + Vec2{swing * settings.sway, 0};
    }
    const Vec2 velocity = particle.velocity;
    const float facing =
        settings.facesTravel ? std::atan2(-velocity.x, velocity.y) / Radians(1) : 0;

    const Affine& toWorld = settings.leavesTrail ? birthplace : emitterToWorld;
    Affine place = toWorld * Affine::From(position, particle.rotation + facing, {1, 1});
    // Most effects pull nothing, and a pull of 0 leaves the place as it is.
    if (!settings.pullOverLife.Keys().empty()) {
        const float pull = settings.pullOverLife.At(life, 0);
        place.origin = LerpUnclamped(place.origin, _target.value_or(toWorld.origin), pull);
    }
    return place;
}

} // namespace engine
