/*
 * Runs the bot's main loop: act once, let the diary note what changed, then check that the game is
 * healthy. Act picks one thing to do by priority and hands it to the popup, errand or person code,
 * which reaches the game through Press and Tap. An action may find nothing to press and return
 * without a frame passing; the loop then simply asks again.
 */
#include "playtest/bot/Bot.h"

#include "engine/time/Time.h"
#include "engine/values/Text.h"
#include "playtest/Player.h"
#include "playtest/Sight.h"
#include "playtest/bot/Targets.h"
#include "services/ads/AdsManager.h"
#include "story/scheduler/StoryManager.h"
#include "story/tutorial/TutManager.h"
#include "ui/main/GamePlayUI.h"

#include <fmt/core.h>

namespace playtest {

namespace {

// From one press to the next.
constexpr double PressSeconds = 0.4;
// After the last house: for the last rank, chapter and quests. A quest that only the last
// purchase completes waits for him to look at the quests, which he does now and then.
constexpr double FarewellSeconds = 15 * 60.0;
// Longer than the farewell, during which there may be nothing left to buy or claim.
constexpr double DeadEndSeconds = 30 * 60.0;

// Lets the diary look at every frame, around whatever else runs them, for as long as it lives.
class FrameWatch {
public:
    // The runner found here is kept and called inside the new one, so the diary looks only after
    // the frame's step has run. The lambda refers to the diary, which must therefore outlive this
    // watch; the destructor puts the old runner back.
    FrameWatch(Player& player, Diary& diary) : _player(player), _outer(player.GetFrameRunner()) {
        _player.SetFrameRunner([&diary, outer = _outer](const std::function<void()>& step) {
            outer ? outer(step) : step();
            diary.WatchFrame();
        });
    }
    ~FrameWatch() { _player.SetFrameRunner(_outer); }
    FrameWatch(const FrameWatch&) = delete;
    FrameWatch& operator=(const FrameWatch&) = delete;

private:
    Player& _player;
    Player::FrameRunner _outer;
};

bool IsMainScreenFree() {
    const GamePlayUI* screen = GamePlayUI::Find();
    return screen && screen->IsReady() && !StoryManager::IsStoryPresenting();
}

} // namespace

void Bot::PlayToTheEnd() {
    const FrameWatch watch(_player, _diary);
    while (!IsDone()) {
        Act();
        _diary.Observe();
        RequireHealth();
    }
}

bool Bot::IsDone() const {
    if (IsLight() && _daysPlayed == LightDays) {
        return true;
    }
    // A light player can also end here, before his week is over. The last house's time is read
    // only once the game is complete.
    return _diary.IsGameComplete() &&
           (_diary.Now() > _diary.housesEndedAt.back() + FarewellSeconds ||
            MissingContent(_temperament).empty());
}

void Bot::RequireHealth() const {
    if (!_player.Errors().empty()) {
        throw Failure(fmt::format("at {} the game logged an error: {}", PlayTimeText(_diary.Now()),
                                  _player.Errors().front()));
    }
    // Measured on the diary's clock, after Observe has had the chance to record what the latest
    // act achieved.
    const double lastProgressAt = _diary.LastProgressAt();
    if (_diary.Now() > lastProgressAt + DeadEndSeconds) {
        throw Failure(fmt::format("a dead end: nothing bought or claimed since {}; showing: {}; "
                                  "found: {}; these can be pressed: {}",
                                  PlayTimeText(lastProgressAt), engine::Join(ShowingPopups(), ", "),
                                  HandTargets(), ButtonNames()));
    }
}

// The order matters: an ad leaves nothing to do but wait, and hints and popups come before the
// main screen that they may cover. FollowHint and AnswerPopup do their work while being asked, so
// a true result ends the turn. The later branches can rely on a main screen that exists and is
// ready.
void Bot::Act() {
    if (AdsManager::IsAnyFullScreenAdShowing()) {
        _player.Step();
    } else if (FollowHint() || AnswerPopup()) {
        return;
    } else if (!IsMainScreenFree() || GamePlayUI::IsIdolInHype()) {
        _player.Step();
    } else if (!TutManager::IsClaimTutorialDone() && IsPerson()) {
        LearnToStreamAsAPerson();
    } else if (!TutManager::IsClaimTutorialDone()) {
        LearnToStream();
    } else if (IsPerson()) {
        RunNextMoment();
    } else {
        RunNextErrand();
    }
}

bool Bot::Press(std::string_view name) {
    const std::optional<engine::Vec2> point = FindButton(name);
    if (point) {
        Tap(*point, PressSeconds);
    }
    return point.has_value();
}

void Bot::Tap(engine::Vec2 point, double seconds) {
    // Taken before the tap, so that seconds covers the tap as well: if it takes 0.1 of 0.4
    // seconds, 0.3 are left to wait.
    const double end = engine::Time::Real() + seconds;
    _player.Tap(point);
    _player.Wait(end - engine::Time::Real());
}

} // namespace playtest
