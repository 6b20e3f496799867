#pragma once

#include "engine/render/Drawable.h"
#include "engine/render/ParticleSettings.h"
#include "engine/values/Affine.h"

#include <cstdint>
#include <optional>
#include <vector>

namespace engine {

// Emits and draws particles: in the world at its sorting order, or under a canvas at its place in
// the tree. Play, Stop, Clear and IsAlive take in the emitters below it, so an effect of several
// layers is one object with children. Disabling it clears it. While no particle lives it is not
// drawn at all.
class ParticleEmitter final : public Drawable {
public:
    ParticleEmitter() = default;
    explicit ParticleEmitter(ParticleSettings initialSettings, int sortingOrder = 0);

    // Starts a cycle; one that loops already is left to run.
    void Play();
    // Stops emitting, and lets the particles live out their time.
    void Stop();
    void Clear();
    void StopAndClear();

    bool IsPlaying() const { return _isEmitting; }
    // Still emitting, or some particle lives.
    bool IsAlive() const;
    int ParticleCount() const { return static_cast<int>(_particles.size()); }

    // The world point that `pullOverLife` draws particles to; the emitter itself until it is set.
    void SetTarget(Vec2 worldPoint) { _target = worldPoint; }

    void Draw(DrawList& list) override;
    // For the graphic that stands in for the emitter under a canvas.
    void DrawParticles(DrawList& list, float opacity) const;

protected:
    void OnEnabled() override;
    void OnDisabled() override;

private:
    // What a frame reads and writes of a particle, kept small: an effect has a few hundred.
    struct Particle {
        Vec2 position;
        Vec2 velocity;
        float age = 0;
        float lifetime = 0;
        float size = 0;
        float rotation = 0;
        float spin = 0;
        float swayPhase = 0;
        // Where the sway starts from: the sine of its phase.
        float swayStart = 0;
        Color color;
        std::uint32_t sprite = 0;
        bool hasHalo = false;
    };

    void OnFrame() override;
    std::vector<ParticleEmitter*> Layers() const;
    // As the first particle is emitted and as the last goes: under a canvas, the emitter's graphic
    // comes and goes.
    void StartShowing();
    void StopShowing();
    void Begin();
    void AdvanceCycle(float seconds);
    void Emit();
    Affine ToWorld() const;
    // `life` runs from 0 to 1, and `toWorld` is ToWorld(), which is the same for all particles of
    // a frame.
    Affine Place(const Particle& particle, float life, const Affine& birthplace,
                 const Affine& toWorld) const;

    bool _isInInterface = false;
    bool _isEmitting = false;
    std::vector<Particle> _particles;
    // Where each particle was emitted, in the same order; read only by an effect that leaves a
    // trail.
    std::vector<Affine> _birthplaces;
    std::optional<Vec2> _target;
    bool _isBurstDue = false;
    float _cycleTime = 0;
    float _particlesOwed = 0;

public:
    ParticleSettings settings;
    // Multiplies the colour of the particles that are emitted from now on.
    Color startColor{1, 1, 1, 1};
};

} // namespace engine
