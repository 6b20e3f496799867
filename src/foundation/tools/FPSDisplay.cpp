/*
 * Counts frames and adds up real time between refreshes, then writes the quotient into a text and
 * colours it by two thresholds. Creation finds the text and then applies the saved visibility
 * through the same setter that later callers use.
 */
#include "foundation/tools/FPSDisplay.h"

#include "engine/scene/Object.h"
#include "engine/text/Text.h"
#include "engine/values/Format.h"
#include "engine/values/Math.h"

namespace {

constexpr float GoodFramesPerSecond = 50.0f;
constexpr float WarningFramesPerSecond = 30.0f;

} // namespace

void FPSDisplay::SetShowFPS(bool show) {
    _showFPS = show;
    // A call made before the text is found still stores the wish, which OnCreated then applies.
    if (_fpsText) {
        _fpsText->Owner().SetActive(show);
    }
    SetEnabled(show);
}

void FPSDisplay::OnCreated() {
    _instance = this;
    if (!_fpsText) {
        _fpsText = Owner().GetInChildren<engine::Text>(engine::Search::IncludeInactive);
    }
    SetShowFPS(_showFPS);
}

void FPSDisplay::OnFrame() {
    if (!_fpsText) {
        return;
    }
    _accumDelta += engine::Time::RealDelta();
    ++_frames;
    // The second test keeps the division below away from zero when the interval is set to 0 or
    // less.
    if (_accumDelta < _updateInterval || _accumDelta <= 0.0f) {
        return;
    }
    // With 30 frames in 0.5 s this gives 60, which is shown in the good colour.
    const float framesPerSecond = static_cast<float>(_frames) / _accumDelta;
    _accumDelta = 0.0f;
    _frames = 0;
    _fpsText->SetText(engine::Format("FPS: {0}", engine::RoundToInt(framesPerSecond)));
    _fpsText->SetColor(ColorOf(framesPerSecond));
}

engine::Color FPSDisplay::ColorOf(float framesPerSecond) const {
    if (framesPerSecond >= GoodFramesPerSecond) {
        return _goodColor;
    }
    return framesPerSecond >= WarningFramesPerSecond ? _warningColor : _badColor;
}
