#pragma once

#include "engine/render/Motion.h"
#include "engine/scene/Component.h"

#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class SpriteRenderer;

// One named state of an Animator.
struct AnimatorState {
    std::string name;
    float duration = 1;
    bool loop = false;
    Motion motion{};
    // Float properties of the sprite renderer's material, by name.
    std::map<std::string, Keyframes> material{};
    ENGINE_FIELDS(name, duration, loop, motion, material)
};

// Plays keyed states on game time while it is enabled. It moves its own object and, when that has
// a SpriteRenderer, drives its alpha and its material. A state that does not loop holds its end.
class Animator final : public Component {
public:
    // Optional. It is played whenever the animator is enabled.
    std::string startingState;

    void AddState(AnimatorState state);

    // Starts a state at once, around the pose that the object has; while another is under way,
    // around the pose that it had. An unknown name is an error.
    void Play(std::string_view stateName);
    // How often the current state has been played through: 1 at its end. Also 1 without a state.
    float NormalizedTime() const;

protected:
    void OnEnabled() override;
    void OnDisabled() override;

private:
    void OnFrame() override;
    Pose CurrentPose() const;
    void Show();
    // Looked up again only when the object's components have changed.
    SpriteRenderer* Renderer();

    std::vector<AnimatorState> _states;
    std::size_t _current = 0;
    bool _isPlaying = false;
    float _time = 0;
    Pose _rest;
    std::optional<std::uint32_t> _rendererRevision;
    Ref<SpriteRenderer> _renderer;
};

} // namespace engine
