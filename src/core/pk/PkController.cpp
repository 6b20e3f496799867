/*
 * Runs the duel as a state machine: TryBegin leads from Idle through Countdown, BeginFighting
 * enters Fighting, OnFrame counts the time down and calls Finish, and CleanUp returns to Idle. The
 * player's points arrive through AddUserTaps, from raw touches in the popup form and from the
 * input handler's event in the main-screen form. The rival's points come from AdvanceEnemy. Both
 * sides score in multiples of _scoreUnit, which is fixed when a duel is reset.
 */
#include "core/pk/PkController.h"

#include "core/game/GameController.h"
#include "core/game/InputHandler.h"
#include "data/DataManager.h"
#include "engine/input/Input.h"
#include "engine/ui/Slider.h"
#include "engine/values/Math.h"
#include "engine/values/Random.h"
#include "foundation/ui/UIManager.h"
#include "services/ads/AdsManager.h"
#include "ui/main/pk/PkWinLosePopup.h"

using engine::BigInteger;
using engine::Decimal;
using engine::Input;
using engine::Random;

namespace {

constexpr int SliderRatioScale = 10000;
constexpr int CalculationScale = 1000;
constexpr int Percent = 100;

// Seconds.
constexpr float EnemyScoreInterval = 1.0f;

// A tap scores from 1 to this many units.
constexpr int MostUnitsPerTap = 5;

// Turns a rate into whole thousandths, so 0.6 becomes 600 and the reward can be multiplied in
// integers. Infinite, NaN, zero and negative values become 0, which makes the whole reward 0.
BigInteger ToFixedPoint(float value) {
    if (!std::isfinite(value) || value <= 0.0f) {
        return 0;
    }
    return BigInteger::FromDouble(std::round(static_cast<double>(value) * CalculationScale));
}

int CountRawTaps() {
    // The mouse counts only when there are no touches, so a touch that is also reported as a mouse
    // press is not counted twice.
    if (Input::Touches().empty()) {
        return Input::WasMousePressed() ? 1 : 0;
    }
    return static_cast<int>(
        std::ranges::count(Input::Touches(), engine::TouchPhase::Began, &engine::Touch::phase));
}

} // namespace

void PkController::UseMainScreenForm() {
    // Choose the form before the component is enabled: OnEnabled and OnDisabled branch on it, and
    // must agree on whether the upgrade popup is listened to.
    _presentation = PkPresentation::Gameplay;
    TimePkNew = 30.0f;
    NewRewardWinRate = 3.0f;
    NewRewardLoseRate = 0.6f;
    // Tapping scores about 0.3 points a second, and holding five times that until the hype begins.
    EasyMode = {0.1f, 0.3f};
    MediumMode = {0.3f, 0.6f};
    HardMode = {0.5f, 0.9f};
}

bool PkController::StartPkAtGameplayScene() {
    return IsGameplayPresentation() && IsLive() && TryBegin();
}

void PkController::CompletePkAtGameplayScene() {
    if (IsGameplayPresentation()) {
        CleanUp();
    }
}

float PkController::CurrentPkDuration() const {
    return IsGameplayPresentation() ? TimePkNew : TimePkOld;
}

float PkController::CurrentWinRewardRate() const {
    return IsGameplayPresentation() ? NewRewardWinRate : RewardWinRate;
}

float PkController::CurrentLoseRewardRate() const {
    return IsGameplayPresentation() ? NewRewardLoseRate : RewardLoseRate;
}

BigInteger PkController::CalculateReward(const BigInteger& scoreUnit, int maxTap, float duration,
                                         float convertRate, float rewardRate) {
    if (scoreUnit <= 0 || maxTap <= 0) {
        return 0;
    }
    // The rate is taken in percent to keep two more decimals. With unit 10, 3 taps, 30 seconds,
    // convert rate 0.1 and reward rate 3, the product is 30 * 30000 * 10000 * 3000, and the
    // divisor of 10^11 brings it to 270.
    const BigInteger product = scoreUnit * maxTap * ToFixedPoint(duration) *
                               ToFixedPoint(convertRate * Percent) * ToFixedPoint(rewardRate);
    const BigInteger divisor = BigInteger::Pow(CalculationScale, 3) * Percent;
    // Adding half the divisor first makes the truncating division round to nearest.
    return (product + divisor / 2) / divisor;
}

void PkController::OnEnabled() {
    if (!IsGameplayPresentation()) {
        TryBegin();
        return;
    }
    EventDispatcher::Instance().AddListener(EventName::OnShowUpgradePopup,
                                            {this, &PkController::OnShowUpgradePopup});
    SetBarVisible(false);
}

void PkController::OnDisabled() {
    if (IsGameplayPresentation()) {
        EventDispatcher::Instance().RemoveListener(EventName::OnShowUpgradePopup,
                                                   {this, &PkController::OnShowUpgradePopup});
        // The closing event is not heard while disabled, so a flag left set would keep the rival
        // paused in the next duel.
        _isUpgradePopupOpen = false;
    }
    CleanUp();
}

void PkController::OnShowUpgradePopup(EventName, const EventData& data) {
    if (const bool* isOpen = std::any_cast<bool>(&data)) {
        _isUpgradePopupOpen = *isOpen;
    }
}

bool PkController::TryBegin() {
    const GameController* game = GameController::Instance();
    // A finished duel is refused too, until CleanUp has put the state back to Idle.
    if (_state != PkState::Idle || !game || game->IsNewPkMode != IsGameplayPresentation()) {
        return false;
    }
    // Tested before ResetDuel, so a refused start leaves the last result as it was.
    if (IsGameplayPresentation() && (!game->TryGetCurrentPkEnemy() || !game->InputHandler)) {
        return false;
    }

    ResetDuel();
    if (IsGameplayPresentation()) {
        _tapSource = game->InputHandler;
        BeginFighting();
    } else {
        _countdownTask = StartTask(PlayCountdown());
    }
    return true;
}

void PkController::ResetDuel() {
    // Stopping first removes any earlier tap listener and tasks, and puts the visuals at rest
    // before PrepareView reads them.
    StopFighting();
    _state = PkState::Countdown;
    _difficulty =
        static_cast<PkDifficulty>(Random::Range(0, static_cast<int>(PkDifficulty::Hard) + 1));

    // A point as it is shown is worth ten plain taps, so that scores and rewards grow with the
    // player.
    const Decimal unit = Decimal::SaturatingMultiply(DataManager::GetTapGPSClean(), ScoreScale);
    // Rounding up keeps a small income scoring: 0.04 a tap gives 0.4, which becomes 1. With no
    // income the unit is 0, neither side scores and the reward is 0.
    _scoreUnit = unit.Ceiling().ToBigInteger();
    _userScore = 0;
    _enemyScore = 0;
    _rewardValue = 0;
    _remainingTime = std::max(CurrentPkDuration(), 0.0f);
    _enemyScoreStep = 0;
    _enemyScoreTimer = 0.0f;
    _enemyPunchTimer = 0.0f;
    _barTarget = EvenShare;
    _isUserWin = false;
    _isPkFinished = false;
    PrepareView();
}

void PkController::BeginFighting() {
    SetBarVisible(true);
    _state = PkState::Fighting;
    // Only the main-screen form sets a tap source; the popup form counts its touches in OnFrame.
    if (_tapSource) {
        _tapSource->GameplayTapProcessed.Add({this, &PkController::AddUserTaps});
    }
    DrawEnemyScoreStep();
    _tapTextTime = 0.0f;
    _shownSecond.reset();
    ShowTime();

    // A duel without time ends at once. The haptics start only in the other case, because Finish
    // would already have run and could not stop them.
    if (_remainingTime <= 0.0f) {
        Finish();
    } else if (!IsGameplayPresentation()) {
        _hapticTask = StartTask(PulseHaptics());
    }
}

void PkController::OnFrame() {
    if (_state != PkState::Fighting || AdsManager::IsAnyFullScreenAdShowing()) {
        return;
    }
    if (!IsGameplayPresentation()) {
        AddUserTaps(CountRawTaps());
    }

    // The last frame is cut to the time left: with 0.2 seconds remaining, a frame of 0.5 advances
    // the rival by 0.2 only.
    const float seconds = std::min(engine::Time::RealDelta(), _remainingTime);
    _remainingTime -= seconds;
    // An open upgrade popup holds the rival back, but the clock runs on.
    if (!_isUpgradePopupOpen) {
        AdvanceEnemy(seconds);
    }
    ShowTime();
    UpdateFightingVisuals(seconds);
    if (_remainingTime <= 0.0f) {
        Finish();
    }
}

void PkController::AddUserTaps(int count) {
    if (count <= 0 || _scoreUnit <= 0) {
        return;
    }
    // One draw serves the whole batch: 3 taps with a draw of 4 add 12 units.
    _userScore += _scoreUnit * Random::Range(1, MostUnitsPerTap + 1) * count;
    _idolSpring.Punch();
    OnScoreChanged();
}

void PkController::AdvanceEnemy(float seconds) {
    // She bounces as if she tapped once for every point.
    if (_enemyScoreStep > 0) {
        // A step of 25 gives a bounce every 0.4 seconds. A step of 5 would give 2 seconds and is
        // capped at 1.
        const float punchInterval =
            std::min(EnemyScoreInterval, ScoreScale / static_cast<float>(_enemyScoreStep));
        _enemyPunchTimer += seconds;
        while (_enemyPunchTimer >= punchInterval) {
            _enemyPunchTimer -= punchInterval;
            _enemySpring.Punch();
        }
    }

    _enemyScoreTimer += seconds;
    // A long frame catches up: 2.5 seconds score twice, with a fresh step drawn after each, and
    // 0.5 is carried over.
    while (_enemyScoreTimer >= EnemyScoreInterval) {
        _enemyScoreTimer -= EnemyScoreInterval;
        if (_scoreUnit > 0) {
            _enemyScore += _scoreUnit * _enemyScoreStep;
            OnScoreChanged();
        }
        DrawEnemyScoreStep();
    }
}

void PkController::DrawEnemyScoreStep() {
    const std::array ranges{EasyMode, MediumMode, HardMode};
    const engine::Vec2 range = ranges.at(static_cast<std::size_t>(_difficulty));
    // Either order of the two bounds works. The range 0.3 to 0.6 gives steps 3 to 6, the last one
    // included because Range leaves out its upper bound.
    const int least = engine::RoundToInt(std::min(range.x, range.y) * ScoreScale);
    const int most = engine::RoundToInt(std::max(range.x, range.y) * ScoreScale);
    _enemyScoreStep = Random::Range(least, most + 1);
    _enemyPunchTimer = 0.0f;
}

void PkController::OnScoreChanged() {
    _barTarget = EvenShare;
    if (const BigInteger total = _userScore + _enemyScore; total > 0) {
        // The share is divided as whole ten-thousandths, so huge scores are never turned into
        // floats: 1 against 2 gives 3333, or 0.3333.
        const BigInteger share = _userScore * SliderRatioScale / total;
        _barTarget = static_cast<float>(share.ToDouble()) / SliderRatioScale;
    }
    ShowScores();
}

void PkController::Finish() {
    // The state changes first, so that ShowTime below no longer blinks the warning.
    _state = PkState::Finished;
    _remainingTime = 0.0f;
    _isUserWin = _userScore >= _enemyScore;
    if (const GameController* game = GameController::Instance()) {
        const float rate = _isUserWin ? CurrentWinRewardRate() : CurrentLoseRewardRate();
        // The scores decide only which rate applies; the amount comes from the full duration and
        // the tap limit, not from the points made.
        _rewardValue = CalculateReward(_scoreUnit, game->GetMaxTap(), CurrentPkDuration(),
                                       game->ConvertRate, rate);
    }
    _isPkFinished = true;

    StopFighting();
    ShowScores();
    ShowTime();
    if (bar) {
        // No further frame moves the bar, so it jumps to its final share.
        bar->SetValue(_barTarget);
    }

    UIManager* popups = UIManager::Instance();
    if (auto* result =
            popups ? popups->GetPopup<PkWinLosePopup>(PopupId::PkWinLosePopup) : nullptr) {
        result->Init(_rewardValue, IsGameplayPresentation());
        result->Show();
    }
}

// Also called when nothing is running, and leaves the state to its callers.
void PkController::StopFighting() {
    if (_tapSource) {
        _tapSource->GameplayTapProcessed.Remove({this, &PkController::AddUserTaps});
    }
    _tapSource = nullptr;
    _hapticTask.Stop();
    _countdownTask.Stop();
    ResetFightingVisuals();
    if (IsGameplayPresentation()) {
        SetBarVisible(false);
    }
}

void PkController::CleanUp() {
    StopFighting();
    _state = PkState::Idle;
}
