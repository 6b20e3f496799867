#pragma once

#include "engine/scene/Component.h"
#include "engine/tween/Curve.h"
#include "ui/ScreenNames.h"

#include <memory>
#include <string>

namespace engine {
class Slider;
class Text;
struct SceneLoad;
} // namespace engine

class AdsManager;

// Runs the start-up behind a loading bar: remote tuning, the launch ad, the tables and the two
// scenes of the game. It then hands over to the story scheduler and unloads its own scene.
class Splash final : public engine::Component {
public:
    std::string _uiStreamerSceneName = "UIStreamerScene";
    std::string _gameplaySceneName = "Gameplay";

    // In seconds: both fills of the bar together, the limits of five waits, and a step of the
    // dots.
    float _timeSliderLoading = 3.0f;
    float _maxAdMediationWait = 20.0f;
    float _maxWaitAtEightyPercent = 2.0f;
    float _maxLaunchAdWait = 60.0f;
    float _maxInitialDataWait = 20.0f;
    float _maxRuntimeReadyWait = 10.0f;
    float _speedTextLoading = 0.5f;

    engine::Ref<engine::Text> _textLoading;
    engine::Ref<engine::Slider> _loadingSlider;
    engine::Curve _timeCurve;

    // Ends start-up. Whoever shows the main screen for the first time calls it, usually after the
    // splash itself has gone.
    static void CompleteSplashTransition();
    static void NotifyBootFlowCompleted() { CompleteSplashTransition(); }

    static GamePlayUI* EnsureGamePlayUiShown();

private:
    static constexpr float WaitProgress = 0.8f;
    static constexpr float AlmostCompleteProgress = 0.99f;
    static constexpr float ShortestStep = 0.01f;
    static constexpr int RoomDownloadNotShown = -1;
    static constexpr int RoomDownloadFailedShown = -2;

    // A scene that the splash loads beside itself. With a blank name there is nothing to load.
    struct AddedScene {
        std::string name;
        std::shared_ptr<const engine::SceneLoad> load;

        static AddedScene Load(std::string name);
        bool IsReady() const;
        std::string DescribeWait() const;
    };

    void OnFirstFrame() override;
    void OnFrame() override;
    void OnLateFrame() override;
    void OnDisabled() override;

    // The sequence (Splash.cpp).
    void BeginLoading();
    engine::Task RunSequence();
    void RegisterLaunch();
    engine::Task WaitForAdMediation();
    void BeginAppOpenAd();
    void OnAppOpenAdFinished() { _splashAppOpenFinished = true; }
    engine::Task WaitForTablesAndAd();
    engine::Task HandOver();
    void ActivateGameplayScene() const;

    // The last wait (SplashReadiness.cpp).
    engine::Task WaitUntilReadyToRun();
    void GiveUpOnTables() const;
    static bool AreTablesPending();
    bool AreScenesReady() const;
    std::string DescribeWaitState() const;
    void LogWaitState();

    // The bar and its text (SplashDisplay.cpp).
    engine::Task FillBar(float target, float seconds);
    void SetProgress(float progress);
    void StepLoadingText();
    void DrawLoadingText();
    bool RefreshRoomDownloadDisplay();

    engine::TaskHandle _sequence;
    AddedScene _interfaceScene;
    AddedScene _gameplayScene;
    engine::Ref<AdsManager> _adsManager;
    std::string _lastRuntimeWaitState;
    float _runtimeReadyLogElapsed = 0.0f;
    float _sessionStartedAtUnscaledTime = 0.0f;
    float _loadingTextElapsed = 0.0f;
    int _loadingTextDotCount = 0;
    int _shownRoomDownloadPercent = RoomDownloadNotShown;
    bool _splashAppOpenFinished = true;
    bool _isFirstSession = false;
    bool _isAwaitingTuning = false;
};

void BuildSplash(engine::Object& root);
