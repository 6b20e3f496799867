#include "sdk/stopwatches/Stopwatches.h"

#include "engine/prefs/Prefs.h"
#include "engine/time/WallClock.h"

#include <algorithm>
#include <utility>

namespace tvk {
namespace {

constexpr const char* SessionKey = "session_time";
constexpr const char* TotalKey = "time_play_no_pause";
constexpr const char* FirstSessionKey = "is_first_session_time";

} // namespace

void MarkedPauseStopwatch::NotifyPause() {
    isMarkApplicationPause = true;
    if (isApplicationPaused) {
        BeginMarkedPause();
    }
}

void MarkedPauseStopwatch::NotifyResume() {
    isMarkApplicationPause = false;
    if (!isApplicationPaused) {
        CountPauseTime();
    }
}

void MarkedPauseStopwatch::OnAppPause(bool pause) {
    isApplicationPaused = pause;
    Stopwatch::OnAppPause(pause);
    if (pause && isMarkApplicationPause) {
        BeginMarkedPause();
    } else if (!pause && !isMarkApplicationPause) {
        CountPauseTime();
    }
}

engine::DateTime MarkedPauseStopwatch::GetCurrentTime() const {
    return engine::WallClock::Now();
}

int MarkedPauseStopwatch::TakePauseTime() {
    return std::exchange(totalPauseTime, 0);
}

void MarkedPauseStopwatch::BeginMarkedPause() {
    timeStartPause = GetCurrentTime();
    isMarkApplicationPause = false;
}

void MarkedPauseStopwatch::CountPauseTime() {
    if (const auto start = std::exchange(timeStartPause, std::nullopt)) {
        // The clock may have been set back meanwhile.
        totalPauseTime +=
            static_cast<int>(std::max((GetCurrentTime() - *start).TotalSeconds(), 0.0));
    }
}

void TVKSessionTime::Start() {
    GetInstance().Start(SessionKey);
}

void TVKSessionTime::Restart() {
    GetInstance().RemoveKey(SessionKey);
    Start();
}

int TVKSessionTime::GetDuration() {
    return GetInstance().End(SessionKey) + GetInstance().TakePauseTime();
}

bool TVKSessionTime::IsFirstSessionTime() {
    if (engine::Prefs::Has(FirstSessionKey)) {
        return false;
    }
    engine::Prefs::SetInt(FirstSessionKey, 0);
    return true;
}

void TVKSessionTime::OnLoadGame() {
    Stopwatch::OnLoadGame();
    Restart();
}

int TVKTotalTimePlay::GetTotalTimePlay() {
    return GetInstance().GetDuration(TotalKey);
}

void TVKTotalTimePlay::OnLoadGame() {
    Stopwatch::OnLoadGame();
    if (!Exist(TotalKey)) {
        Start(TotalKey);
    }
}

int TVKTotalTimePlay::GetDuration(const std::string& key) {
    int seconds = Stopwatch::GetDuration(key);
    if (key == TotalKey) {
        seconds += TakePauseTime();
        Set(key, seconds);
    }
    return seconds;
}

} // namespace tvk
