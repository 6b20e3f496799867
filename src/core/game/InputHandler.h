#pragma once

#include "core/game/TapWindow.h"
#include "core/visuals/PunchSpring.h"
#include "engine/scene/Component.h"
#include "engine/scene/Event.h"
#include "engine/values/BigInteger.h"
#include "engine/values/Rect.h"
#include "ui/ScreenNames.h"

#include <optional>

namespace engine {
class Camera;
}

class BarHype;
class EffectPool;
class IdolController;

// Turns taps on the stream into donations, hearts and hype. A held press taps on by itself, as do
// the auto-click booster and the hype phase that a full meter starts.
class InputHandler final : public engine::Component {
public:
    // A tap of the player's own that paid.
    engine::Event<> ManualGameplayTapAccepted;
    // Any tap that paid: manual, held or automatic. Carries the count.
    engine::Event<int> GameplayTapProcessed;

    // Times are in seconds.
    float _tapTimeWindow = 1.0f;
    int _autoTapVisualPerSecond = 8;
    float _returnIdleDelay = 0.6f;
    int _hypeTapPerPercentage = 1;
    float _timeStartResetHypeState = 2.5f;

    engine::Ref<EffectPool> _heartVisual;
    // Where in the world the hearts of automatic taps appear.
    engine::Rect autoTapVisualArea;

    // This component's own object when it is not set.
    engine::Ref<engine::Object> _punchScaleTarget;
    float _punchScaleIntensity = 0.1f;
    float _punchTapForce = 7.0f;
    float _punchSpringStiffness = 90.0f;
    float _punchSpringDamping = 18.0f;

    // The remote tuning, as it is used.
    static int MaxTapCoinCount();
    static int MaxTapHypeCount();
    static bool IsHoldEnabled();
    static float HoldActivateSeconds();
    static int HoldTapsPerSecond();

    // How full the hype meter is, from 0 to 1.
    float HypeValueNormalized() const { return _hypeValue; }
    // May be null.
    engine::Camera* GetCamera();

    void StartAutoClick();
    void StopAutoClick();
    void StopHoldTap();

    // Keeps the player's taps out. A press still down on the stream when they come back goes on
    // as a hold, though not as a tap.
    void SetTutorialInputBlocked(bool isBlocked);
    // Each keeps the meter from draining.
    void SetTutorialHypePaused(bool isPaused);
    void SetAdBreakHypePaused(bool isPaused);
    void SetStoryHypePaused(bool isPaused);

    // Makes the idol bounce and pose as for a tap, which earns nothing.
    void PlayCharacterTapVisualFeedback(float poseHoldDuration);

private:
    // How a tap came about decides which limits apply to it, and whether it fills the meter.
    enum class TapKind { Limited, Held, DuringHype };

    // The press that may become a hold.
    struct Press {
        int pointerId = 0;
        double startTime = 0.0;
        engine::Vec2 position;
    };

    void OnCreated() override;
    void OnFrame() override;
    void OnDisabled() override;
    static bool IsGameRunning();
    static IdolController* FindIdol();
    static GamePlayUI* FindReadyScreen();

    // Fingers and the mouse: InputHandler.cpp.
    void ReadPointers();
    void ReadTouches();
    void ReadMouse();
    bool IsInputBlocked() const;
    bool CanTap() const;
    bool IsPointerDownOnStream() const;
    void BeginPress(int pointerId, engine::Vec2 position);
    // A press that began while taps were kept out, and is still down, goes on as a hold.
    void TakeOverHeldPress();
    void UpdatePress(engine::Vec2 position);
    void TryManualTap(engine::Vec2 position);
    engine::Task TapWhileHeld();

    // What a tap earns and how it looks: InputHandlerTaps.cpp.
    bool PayTap(TapKind kind);
    void PayCoins();
    double WindowSeconds() const;
    void ShowCoinFeedback(const engine::BigInteger& wholeCoins);
    engine::Task ShowCoinsLater(engine::BigInteger amount);
    void ShowTapAt(engine::Vec2 screenPoint);
    void ShowAutomaticTap();
    void PlayTapFeedback();
    void StrikePose(float seconds, bool showsBar);
    void EndPose();
    void StartAutoClickRoutine();
    engine::Task TapAutomatically(TapKind kind);

    // The meter: InputHandlerHype.cpp.
    void CountHypeTap();
    void SetHypeValue(float value, bool isAnimated);
    void UpdateHypeMeter();
    void StartHypePhase();
    void ResetHypeMeter();
    bool SwitchTimedPause(std::optional<double>& pausedSince, bool isPaused);
    void BindHypeBar();
    void UpdateHypeBarVisibility();
    void ShowHypeValue(bool isAnimated);
    void ShowHypeBar(bool isVisible, bool immediate);

    engine::Ref<engine::Camera> _camera;
    engine::Ref<BarHype> _hypeBar;
    PunchSpring _spring;
    TapWindow _coinWindow;
    TapWindow _hypeWindow;

    // All instants are in real time.
    std::optional<Press> _press;
    std::optional<double> _poseEndTime;
    bool _poseShowsBar = false;
    bool _isTutorialInputBlocked = false;
    bool _isAutoClickActive = false;

    float _hypeValue = 0.0f;
    int _hypeTapCount = 0;
    std::optional<double> _lastHypeTapTime;
    bool _isDraining = false;
    bool _isHypePlaying = false;
    bool _isTutorialHypePaused = false;
    std::optional<double> _adBreakPausedSince;
    std::optional<double> _storyPausedSince;

    engine::TaskHandle _holdTask;
    engine::TaskHandle _autoClickTask;
    engine::TaskHandle _autoHypeTask;
};
