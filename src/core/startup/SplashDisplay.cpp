/*
 * Draws the loading bar and the text with it. The text shows moving dots while
 * _shownRoomDownloadPercent is RoomDownloadNotShown, and otherwise the percentage of a room
 * download or its failure message. OnFrame steps the dots, and the last wait of the sequence calls
 * RefreshRoomDownloadDisplay to switch between the two.
 */
#include "core/startup/Splash.h"

#include "core/game/GameController.h"
#include "data/content/ContentDeliveryManager.h"
#include "engine/ui/Slider.h"
#include "engine/values/Math.h"
#include "foundation/localization/GameLocalization.h"
#include "foundation/localization/LocalizationKeys.h"

using namespace engine;

namespace {

// Gives 0 to 3 dots: step 3 draws three and step 4 none.
constexpr int DotCycle = 4;

} // namespace

void Splash::OnFrame() {
    if (!_sequence.IsRunning() || _shownRoomDownloadPercent != RoomDownloadNotShown) {
        return;
    }
    _loadingTextElapsed += Time::RealDelta();
    if (_loadingTextElapsed >= std::max(_speedTextLoading, ShortestStep)) {
        _loadingTextElapsed = 0.0f;
        StepLoadingText();
    }
}

// Starts from where the bar stands. Without curve keys it is linear: halfway from 0.8 to 0.99 is
// 0.895.
Task Splash::FillBar(float target, float seconds) {
    const float start = _loadingSlider ? _loadingSlider->Value() : 0.0f;
    for (float elapsed = Time::Delta(); elapsed < seconds; elapsed += Time::Delta()) {
        const float fraction = elapsed / seconds;
        SetProgress(
            Lerp(start, target, _timeCurve.HasKeys() ? _timeCurve.Evaluate(fraction) : fraction));
        co_await NextFrame();
    }
    // The loop ends short of the target, or never runs if one frame outlasts the fill.
    SetProgress(target);
}

void Splash::SetProgress(float progress) {
    if (_loadingSlider) {
        _loadingSlider->SetValue(progress);
    }
}

void Splash::StepLoadingText() {
    ++_loadingTextDotCount;
    DrawLoadingText();
}

void Splash::DrawLoadingText() {
    GameLocalization::SetText(_textLoading, LocalizationKeys::Gameplay::LoadingStatus,
                              std::string(_loadingTextDotCount % DotCycle, '.'));
}

// Tells whether the game is waiting for its room.
bool Splash::RefreshRoomDownloadDisplay() {
    const GameController* game = GameController::Instance();
    ContentDeliveryManager* content = ContentDeliveryManager::Instance();
    if (!game || !game->IsWaitingForRoomContent() || !content) {
        // The exchange makes this reset happen once, on the first call after a download was shown.
        if (std::exchange(_shownRoomDownloadPercent, RoomDownloadNotShown) !=
            RoomDownloadNotShown) {
            SetProgress(AlmostCompleteProgress);
            DrawLoadingText();
        }
        return false;
    }

    const float progress = content->GetProgress(game->RequiredRoomContentKey());
    // Rounds down, so 0.456 gives 45. The failure value of -2 lies outside 0 to 100 and cannot be
    // taken for a percentage.
    const int percent = game->HasRoomContentDownloadFailed()
                            ? RoomDownloadFailedShown
                            : std::clamp(FloorToInt(progress * 100.0f), 0, 100);
    // Bar and text change only with a new whole percent or a new failure.
    if (std::exchange(_shownRoomDownloadPercent, percent) == percent) {
        return true;
    }
    if (percent == RoomDownloadFailedShown) {
        GameLocalization::SetText(_textLoading, LocalizationKeys::UI::NetworkNoConnectionMessage);
    } else {
        SetProgress(progress);
        GameLocalization::SetText(_textLoading, LocalizationKeys::Gameplay::LoadingStatus,
                                  fmt::format(" {}%", percent));
    }
    return true;
}
