#pragma once

#include "engine/scene/Component.h"
#include "engine/values/Color.h"

namespace engine {
class Text;
}

// An overlay that shows the frame rate, averaged over a short while and coloured by how good it is.
class FPSDisplay final : public engine::Component {
public:
    bool _showFPS = true;
    // Left empty, it is the first text of the branch.
    engine::Ref<engine::Text> _fpsText;
    float _updateInterval = 0.5f;
    engine::Color _goodColor{0.0f, 1.0f, 0.0f, 1.0f};
    engine::Color _warningColor{1.0f, 0.92156863f, 0.015686275f, 1.0f};
    engine::Color _badColor{1.0f, 0.0f, 0.0f, 1.0f};

    // The overlay that was created last, or null.
    static FPSDisplay* Instance() { return _instance.Get(); }

    bool IsShowing() const { return _showFPS; }
    void SetShowFPS(bool show);
    void ToggleFPS() { SetShowFPS(!_showFPS); }

private:
    void OnCreated() override;
    void OnFrame() override;
    engine::Color ColorOf(float framesPerSecond) const;

    static inline engine::Ref<FPSDisplay> _instance;

    float _accumDelta = 0.0f;
    int _frames = 0;
};
