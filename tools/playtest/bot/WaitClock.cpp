#include "playtest/bot/WaitClock.h"

#include <algorithm>
#include <utility>

namespace playtest {

namespace {

constexpr double ShortestWaitSeconds = 5.0;

} // namespace

WaitClock::WaitClock(double watchedSeconds) : _watchedSeconds(watchedSeconds) {}

void WaitClock::Watch(double now, const Sight& sight) {
    const double frameBegan = std::exchange(_watchedAt, now);
    NoteIdlePopups(sight);
    if (frameBegan >= _watchedSeconds) {
        return;
    }
    // A frame that runs past the watched time counts up to it.
    const double frameEnded = std::min(now, _watchedSeconds);
    // While paused, the clock stands still.
    if (!sight.isPaused && (sight.isAnythingToDo || IsAnswering(sight))) {
        EndWait(frameEnded);
    } else if (!sight.isPaused) {
        if (!std::exchange(_isWaiting, true)) {
            _beganAt = frameBegan;
        }
        _secondsWaiting += frameEnded - frameBegan;
    }
    if (now >= _watchedSeconds) {
        EndWait(_watchedSeconds);
    }
}

bool WaitClock::IsAnswering(const Sight& sight) const {
    return std::ranges::any_of(sight.popups, [&](PopupId id) { return !_idlePopups.contains(id); });
}

// The donations, the double coins and the auto-tapper open a popup only when pressed. Such a press
// offers something only if the donations were worth claiming or the auto-tapper was free.
void WaitClock::NoteIdlePopups(const Sight& sight) {
    const std::set<PopupId> showing(sight.popups.begin(), sight.popups.end());
    std::erase_if(_idlePopups, [&](PopupId id) { return !showing.contains(id); });
    for (const PopupId id : showing) {
        if (_popupsBefore.contains(id)) {
            continue;
        }
        const bool isIdle = (id == PopupId::ClaimDonatePopup && !_wereDonationsWorthClaiming) ||
                            id == PopupId::Boosterx2HeartPopup ||
                            (id == PopupId::BoosterAutoClickPopup && !_wasAutoClickFree);
        if (isIdle) {
            _idlePopups.insert(id);
        }
    }
    _popupsBefore = showing;
    _wereDonationsWorthClaiming = sight.areDonationsWorthClaiming;
    _wasAutoClickFree = sight.isAutoClickFree;
}

void WaitClock::EndWait(double moment) {
    const double seconds = std::exchange(_secondsWaiting, 0.0);
    if (std::exchange(_isWaiting, false) && seconds >= ShortestWaitSeconds) {
        _waits.push_back({_beganAt, moment, seconds});
    }
}

} // namespace playtest
