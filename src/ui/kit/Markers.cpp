/*
 * Makes the markers that move to catch the eye, and the movements that any object can be given.
 * Cycle advances a phase in real time and passes it to Show, where each subclass turns it into a
 * scale, position or rotation. RedDot, Hand and Shine build their pictures and attach one of these
 * movements.
 */
#include "ui/kit/Markers.h"

#include "engine/time/Time.h"
#include "engine/ui/Image.h"
#include "ui/kit/Panels.h"

namespace kit {
namespace {

using engine::Vec2;

// Repeats a movement for as long as it is live.
class Cycle : public engine::Component {
public:
    explicit Cycle(float periodSeconds) : _period(periodSeconds) {}

protected:
    // The phase runs from 0 to 1.
    virtual void Show(float phase) = 0;

    // Smoothly from 0 to 1 and back.
    static float Swing(float phase) { return 0.5f - 0.5f * std::cos(phase * 2.0f * engine::Pi); }

private:
    // Back to the start of the movement, so that an object switched off halfway is not left
    // swollen, shifted or turned.
    void OnDisabled() override {
        _phase = 0.0f;
        Show(_phase);
    }

    void OnFrame() override {
        // The period must be above zero. With 2 seconds, a frame of 0.02 adds 0.01 to the phase,
        // and what passes 1 carries over into the next round.
        _phase = engine::Repeat(_phase + engine::Time::RealDelta() / _period, 1.0f);
        Show(_phase);
    }

    float _period;
    float _phase = 0.0f;
};

class Pulsing final : public Cycle {
public:
    Pulsing(float periodSeconds, float growth) : Cycle(periodSeconds), _growth(growth) {}

private:
    void Show(float phase) override { GetTransform().SetScale(1.0f + _growth * Swing(phase)); }

    float _growth;
};

class Bobbing final : public Cycle {
public:
    Bobbing(float periodSeconds, Vec2 reach) : Cycle(periodSeconds), _reach(reach) {}

private:
    void Show(float phase) override {
        // Wherever someone else has put the object since is its new home.
        if (GetTransform().Position() != _lastPosition) {
            // If a layout moves an object from its bob to (50, 0), that becomes the point it
            // swings from. Its own last step is remembered below, or each frame would take it for
            // such a move and the object would drift away.
            _home = GetTransform().Position();
        }
        _lastPosition = _home + _reach * Swing(phase);
        GetTransform().SetPosition(_lastPosition);
    }

    Vec2 _reach;
    Vec2 _home;
    Vec2 _lastPosition;
};

class Spinning final : public Cycle {
public:
    using Cycle::Cycle;

private:
    // A full turn per round, so the jump of the phase from 1 to 0 cannot be seen.
    void Show(float phase) override { GetTransform().SetRotation(phase * -360.0f); }
};

class Tapping final : public Cycle {
public:
    explicit Tapping(engine::Image& image) : Cycle(PeriodSeconds), _image(image) {}

private:
    static constexpr float PeriodSeconds = 0.9f;
    static constexpr Vec2 Lift{18.0f, -40.0f};
    // The finger is down while it is no further than this share of the lift away.
    static constexpr float Contact = 0.2f;

    // The picture is on the spot at phase 0 and furthest away, at (18, -40), at 0.5. The pressing
    // sprite shows while the swing is below 0.2, which is about 0.27 of the 0.9 seconds.
    void Show(float phase) override {
        const float lift = Swing(phase);
        GetTransform().SetPosition(Lift * lift);
        if (_image) {
            _image->SetSprite(lift < Contact ? _pressing : _pointing);
        }
    }

    engine::Ref<engine::Image> _image;
    engine::Sprite _pointing = engine::Sprite::Load("kit/hand");
    engine::Sprite _pressing = engine::Sprite::Load("kit/hand-press");
};

} // namespace

engine::Image& RedDot(Parent parent, std::string name, const Place& place) {
    // Floating belongs to the default place here, so a place that is passed in must ask for it
    // itself. Hand applies it to either.
    auto& dot = Picture(parent, std::move(name), "kit/dot", place.Or(TopRight(-8, -8).Floating()));
    Pulse(dot, 0.16f, 0.9f);
    return dot;
}

engine::Object& Hand(Parent parent, std::string name, const Place& place) {
    constexpr float Tilt = 22.0f;
    // Two objects, because the tapping sets the picture's position in every frame. The spot stays
    // free for the caller to move.
    engine::Object& spot = Box(parent, std::move(name), place.Or(Centre()).Floating());
    engine::Image& image = Picture(spot, "Image", "kit/hand");
    // The sprite's own pivot becomes the point that touches the spot and that the tilt turns
    // about.
    image.GetTransform().SetPivot(image.GetSprite().Pivot());
    image.GetTransform().SetRotation(Tilt);
    image.Owner().Add<Tapping>(image);
    return spot;
}

engine::Object& Shine(Parent parent, std::string name, const Place& place, engine::Color tint) {
    engine::Object& shine = Box(parent, std::move(name), place);
    // The rays turn by themselves, which leaves the glow still and the root's rotation to the
    // caller.
    Spin(Shape(shine, "Rays", "kit/rays", tint));
    Shape(shine, "Glow", "kit/glow", tint);
    return shine;
}

void Pulse(Parent object, float growth, float periodSeconds) {
    // The constructor takes the period first, the reverse of this function. Both are floats, so a
    // mix-up would compile.
    object->Add<Pulsing>(periodSeconds, growth);
}

void Bob(Parent object, Vec2 reach, float periodSeconds) {
    object->Add<Bobbing>(periodSeconds, reach);
}

void Spin(Parent object, float periodSeconds) {
    object->Add<Spinning>(periodSeconds);
}

} // namespace kit
