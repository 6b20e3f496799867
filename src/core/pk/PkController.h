#pragma once

#include "core/visuals/PunchSpring.h"
#include "engine/scene/Component.h"
#include "engine/values/BigInteger.h"
#include "engine/values/Color.h"
#include "foundation/events/EventDispatcher.h"
#include "ui/ScreenNames.h"

#include <optional>
#include <vector>

namespace engine {
class Image;
class Slider;
class Text;
} // namespace engine

class InputHandler;

enum class PkPresentation { Popup, Gameplay };
enum class PkState { Idle, Countdown, Fighting, Finished };
enum class PkDifficulty { Easy, Medium, Hard };

// Runs a duel: a timed race of the player's taps against a rival who scores every second. In its
// popup it counts raw touches after a countdown, and begins whenever it is enabled. On the main
// screen it counts the taps that paid. Only the form that the game controller has chosen starts.
class PkController final : public engine::Component {
public:
    PkPresentation _presentation = PkPresentation::Popup;

    // Seconds and reward rates, of the popup form and of the main-screen ("new") form.
    float TimePkOld = 60.0f;
    float TimePkNew = 3600.0f;
    float RewardWinRate = 2.5f;
    float RewardLoseRate = 1.0f;
    float NewRewardWinRate = 0.05f;
    float NewRewardLoseRate = 0.001f;

    // The least and most points that the rival scores in a second.
    engine::Vec2 EasyMode{0.2f, 0.7f};
    engine::Vec2 MediumMode{1.0f, 2.5f};
    engine::Vec2 HardMode{3.0f, 5.0f};

    engine::Color _pkTimeWarningColor{1.0f, 0.0f, 0.0f, 1.0f};
    float _pkTimeWarningBlinkInterval = 0.25f;
    float _counterStepDuration = 1.0f;
    float _counterStartScale = 1.5f;
    float _tapTextMinAlpha = 0.6f;
    float _tapTextFadeDuration = 0.6f;
    float _tapTextMaxScale = 1.05f;
    float _punchScaleIntensity = 0.06f;
    float _punchTapForce = 20.0f;
    float _punchSpringStiffness = 180.0f;
    float _punchSpringDamping = 12.0f;

    // The view; every part is optional. The bar shows the player's share of the points. Its object
    // is active only while there is a fight, so whatever should come and go with it goes below it,
    // and this component does not.
    engine::Ref<engine::Slider> bar;
    engine::Ref<engine::Text> userScoreText;
    engine::Ref<engine::Text> enemyScoreText;
    engine::Ref<engine::Text> timeText;
    engine::Ref<engine::Text> tapText;
    // These bounce as their side scores.
    engine::Ref<engine::Object> idolCharacter;
    engine::Ref<engine::Object> enemyCharacter;
    // For the main-screen form.
    engine::Ref<engine::Image> idolAvatar;
    engine::Ref<engine::Image> enemyAvatar;
    // For the popup form: its popup, then "3", "2", "1" and "VS".
    engine::Ref<PkPopup> popup;
    std::vector<engine::Ref<engine::Image>> countdownImages;
    engine::Ref<engine::Image> versusImage;

    // Sets the main-screen form up as the game plays it: half a minute, against a rival who keeps
    // pace with the few taps a second that pay.
    void UseMainScreenForm();

    // The main-screen form needs the game controller to hold a rival. True when the duel began.
    bool StartPkAtGameplayScene();
    void CompletePkAtGameplayScene();

    bool IsSessionActive() const {
        return _state == PkState::Countdown || _state == PkState::Fighting;
    }
    bool IsGameplayPresentation() const { return _presentation == PkPresentation::Gameplay; }
    float CurrentPkDuration() const;
    float CurrentWinRewardRate() const;
    float CurrentLoseRewardRate() const;

    // The result of the last duel. A tie is a win.
    bool IsPkFinished() const { return _isPkFinished; }
    bool IsUserWin() const { return _isUserWin; }
    const engine::BigInteger& RewardValue() const { return _rewardValue; }

    // The product of them all, rounded half up; 0 unless each is positive.
    static engine::BigInteger CalculateReward(const engine::BigInteger& scoreUnit, int maxTap,
                                              float duration, float convertRate, float rewardRate);

private:
    // Scores are held at ten times what is shown.
    static constexpr int ScoreScale = 10;
    static constexpr float EvenShare = 0.5f;

    // The rules: PkController.cpp.
    void OnEnabled() override;
    void OnDisabled() override;
    void OnFrame() override;
    void OnShowUpgradePopup(EventName, const EventData& data);
    bool TryBegin();
    void ResetDuel();
    void BeginFighting();
    void AddUserTaps(int count);
    void AdvanceEnemy(float seconds);
    void DrawEnemyScoreStep();
    void OnScoreChanged();
    void Finish();
    void StopFighting();
    void CleanUp();

    // What is seen and felt: PkControllerView.cpp.
    void PrepareView();
    void ShowRivals();
    engine::Task PlayCountdown();
    engine::Task ZoomIn(engine::Ref<engine::Image> image, double startTime, float seconds);
    void ShowCounter(engine::Image& image, float progress) const;
    engine::Task PulseHaptics();
    void SetBarVisible(bool isVisible);
    void ShowScores();
    void ShowTime();
    void UpdateFightingVisuals(float seconds);
    void ShowTapTextPulse(float strength);
    void ResetFightingVisuals();

    PkState _state = PkState::Idle;
    PkDifficulty _difficulty = PkDifficulty::Easy;
    // Every score and the reward are multiples of this, which grows with the player's income.
    engine::BigInteger _scoreUnit;
    engine::BigInteger _userScore;
    engine::BigInteger _enemyScore;
    engine::BigInteger _rewardValue;
    float _remainingTime = 0.0f;
    int _enemyScoreStep = 0;
    float _enemyScoreTimer = 0.0f;
    float _enemyPunchTimer = 0.0f;
    bool _isUserWin = false;
    bool _isPkFinished = false;
    bool _isUpgradePopupOpen = false;
    engine::Ref<InputHandler> _tapSource;

    float _barTarget = EvenShare;
    std::optional<int> _shownSecond;
    std::optional<engine::Color> _timeTextColor;
    std::optional<engine::Vec2> _tapTextScale;
    float _tapTextTime = 0.0f;
    PunchSpring _idolSpring;
    PunchSpring _enemySpring;
    engine::TaskHandle _countdownTask;
    engine::TaskHandle _hapticTask;
};
