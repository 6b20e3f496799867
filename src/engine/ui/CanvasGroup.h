#pragma once

#include "engine/scene/Component.h"

namespace engine {

// Fades a whole branch of the interface, or takes it out of the player's reach.
class CanvasGroup final : public Component {
public:
    // At 0 the branch is not drawn, but still takes hits.
    float Alpha() const { return _alpha; }
    void SetAlpha(float alpha) { _alpha = alpha; }

    // Controls in a group that is not interactable stop pointers but do nothing.
    bool IsInteractable() const { return _isInteractable; }
    void SetInteractable(bool isInteractable) { _isInteractable = isInteractable; }

    // Pointers pass through a group that takes no hits.
    bool TakesHits() const { return _takesHits; }
    void SetTakesHits(bool takesHits) { _takesHits = takesHits; }

private:
    float _alpha = 1.0f;
    bool _isInteractable = true;
    bool _takesHits = true;
};

} // namespace engine
