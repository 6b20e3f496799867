/*
 * Shows the duel from the scores, time and state that the rules keep. PrepareView sets the parts
 * up for a new duel, UpdateFightingVisuals moves them in each frame of the fight, and
 * ResetFightingVisuals puts them at rest when it stops. PlayCountdown also drives the rules, since
 * its end begins the fight.
 */
#include "core/pk/PkController.h"

#include "core/closet/ClosetDataSO.h"
#include "core/game/GameController.h"
#include "data/save/StaticVariables.h"
#include "engine/text/Text.h"
#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"
#include "engine/values/Math.h"
#include "foundation/audio/Vibration.h"
#include "foundation/tools/NumberShortFormatter.h"
#include "ui/main/pk/PkPopup.h"

#include <fmt/format.h>

using engine::BigInteger;
using engine::Image;
using engine::Ref;
using engine::Task;
using engine::Time;

namespace {

// Shares of the bar a second.
constexpr float SliderMoveSpeed = 2.0f;

constexpr int CountdownSteps = 3;
constexpr int PkTimeWarningSeconds = 5;
constexpr int ScoreDecimals = 2;

// Seconds.
constexpr float PkHapticInterval = 1.0f;
constexpr float ShortestBlinkInterval = 0.05f;
constexpr float ShortestAnimation = 0.01f;

} // namespace

void PkController::PrepareView() {
    if (tapText) {
        // ResetDuel has already put the text back to its resting scale, so a half-finished pulse
        // is not taken as the base.
        _tapTextScale = tapText->GetTransform().Scale();
    }
    // Taken only once, so that the warning colour can never be mistaken for the normal one.
    if (timeText && !_timeTextColor) {
        _timeTextColor = timeText->GetColor();
    }
    ShowRivals();
    const PunchTuning punch{_punchScaleIntensity, _punchTapForce, _punchSpringStiffness,
                            _punchSpringDamping};
    _idolSpring.Attach(idolCharacter.Get(), punch);
    _enemySpring.Attach(enemyCharacter.Get(), punch);

    std::vector<Ref<Image>> counters = countdownImages;
    counters.push_back(versusImage);
    for (const Ref<Image>& image : counters) {
        if (image) {
            // Set to the first look of the zoom before it is hidden, so that it does not flash at
            // full size when it is shown.
            ShowCounter(*image, 0.0f);
            image->Owner().SetActive(false);
        }
    }

    if (bar) {
        bar->SetInteractable(false);
        bar->SetValue(EvenShare);
    }
    SetBarVisible(false);
    ShowScores();
    // Forgetting the second makes ShowTime write the text again even if the number is the same.
    _shownSecond.reset();
    ShowTime();
}

void PkController::ShowRivals() {
    if (!IsGameplayPresentation()) {
        if (popup) {
            popup->PreparePkPresentation();
        }
        return;
    }
    if (idolAvatar) {
        idolAvatar->SetSprite(
            ClosetDataSO::GetAvatar(ZORTool::StaticVariables::TypeClosetCurrent()));
    }
    if (enemyAvatar) {
        // TryBegin has made sure that the game controller exists before this runs.
        const PkEnemySession* enemy = GameController::Instance()->TryGetCurrentPkEnemy();
        enemyAvatar->SetSprite(enemy ? enemy->Avatar : engine::Sprite());
    }
}

Task PkController::PlayCountdown() {
    const float seconds = std::max(_counterStepDuration, ShortestAnimation);
    double stepStart = Time::Real();
    for (int step = 0; step < CountdownSteps; ++step) {
        if (step < std::ssize(countdownImages) && countdownImages[step]) {
            co_await ZoomIn(countdownImages[step], stepStart, seconds);
            countdownImages[step]->Owner().SetActive(false);
        }
        // Starts are added up from the first one, so late frames do not build up: steps of 1
        // second start at 0, 1 and 2, and the last image at 3. The start moves on for a missing
        // image too, so the next one still ends on time.
        stepStart += seconds;
    }
    if (versusImage) {
        co_await ZoomIn(versusImage, stepStart, seconds);
    }
    BeginFighting();
}

Task PkController::ZoomIn(Ref<Image> image, double startTime, float seconds) {
    image->Owner().SetActive(true);
    while (Time::Real() < startTime + seconds) {
        ShowCounter(*image, static_cast<float>(Time::Real() - startTime) / seconds);
        co_await engine::NextFrame();
    }
    // The last frame seldom falls exactly on the end, so the final look is set here.
    ShowCounter(*image, 1.0f);
}

void PkController::ShowCounter(Image& image, float progress) const {
    // Halfway, the image has alpha 0.5 and, from a start scale of 1.5, a scale of 1.25.
    const float eased = engine::SmoothStep(0.0f, 1.0f, progress);
    image.SetAlpha(eased);
    image.GetTransform().SetScale(engine::Lerp(_counterStartScale, 1.0f, eased));
}

Task PkController::PulseHaptics() {
    // The loop has no end of its own; StopFighting ends it through _hapticTask.
    while (true) {
        Vibration::Haptic(PresetType::Light);
        co_await engine::RealSeconds(PkHapticInterval);
    }
}

void PkController::SetBarVisible(bool isVisible) {
    if (bar) {
        bar->Owner().SetActive(isVisible);
    }
}

void PkController::ShowScores() {
    const auto show = [this](const Ref<engine::Text>& text, const BigInteger& score) {
        if (text) {
            // Rounds up, so stored scores 1 to 10 show 1 and 11 shows 2; a side that has scored
            // never shows 0.
            const BigInteger points = (score + ScoreScale - 1) / ScoreScale;
            text->SetText(IsGameplayPresentation()
                              ? NumberShortFormatter::Format(points, ScoreDecimals)
                              : points.ToString());
        }
    };
    show(userScoreText, _userScore);
    show(enemyScoreText, _enemyScore);
}

void PkController::ShowTime() {
    if (!timeText) {
        return;
    }
    // Rounds up, so 29.2 seconds show as 00:30, and 00:00 appears only when the time is out.
    const int second = engine::CeilToInt(_remainingTime);
    if (std::exchange(_shownSecond, second) != second) {
        timeText->SetText(fmt::format("{:02}:{:02}", second / 60, second % 60));
    }

    const bool isWarning =
        _state == PkState::Fighting && second >= 1 && second <= PkTimeWarningSeconds;
    // The floor also keeps the division below from dividing by zero. At 0.25 the colour is lit in
    // every other quarter of a second.
    const double interval = std::max(_pkTimeWarningBlinkInterval, ShortestBlinkInterval);
    const bool isLit = isWarning && static_cast<std::int64_t>(Time::Real() / interval) % 2 == 0;
    timeText->SetColor(isLit ? _pkTimeWarningColor : _timeTextColor.value_or(timeText->GetColor()));
}

void PkController::UpdateFightingVisuals(float seconds) {
    if (bar) {
        // At 2 shares a second, the bar needs 0.25 seconds from the middle to either end.
        bar->SetValue(engine::MoveTowards(bar->Value(), _barTarget, SliderMoveSpeed * seconds));
    }
    _tapTextTime += seconds;
    // With a fade of 0.6 seconds the pulse goes out in 0.6 and back in 0.6, so it repeats every
    // 1.2 seconds.
    const float beats = _tapTextTime / std::max(_tapTextFadeDuration, ShortestAnimation);
    ShowTapTextPulse(engine::SmoothStep(0.0f, 1.0f, engine::PingPong(beats, 1.0f)));
    _idolSpring.Step(seconds);
    _enemySpring.Step(seconds);
}

void PkController::ShowTapTextPulse(float strength) {
    if (tapText && _tapTextScale) {
        tapText->SetAlpha(engine::Lerp(1.0f, _tapTextMinAlpha, strength));
        // Scaled from the stored base and not from the current scale, so that repeated frames do
        // not add up.
        tapText->GetTransform().SetScale(*_tapTextScale *
                                         engine::Lerp(1.0f, _tapTextMaxScale, strength));
    }
}

// This also runs before the first PrepareView, when no scale or colour is stored yet; those parts
// are then left alone.
void PkController::ResetFightingVisuals() {
    ShowTapTextPulse(0.0f);
    _idolSpring.Rest();
    _enemySpring.Rest();
    if (timeText && _timeTextColor) {
        timeText->SetColor(*_timeTextColor);
    }
}
