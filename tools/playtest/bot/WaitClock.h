#pragma once

#include "foundation/ui/PopupId.h"

#include <set>
#include <vector>

namespace playtest {

// The clock of waiting, fed what the window shows after each frame: it keeps the stretches in
// which the main screen offered nothing to press but the idol. A chapter, an ad or an ad break
// stops the clock. A popup that came up by itself ends the wait, since the player answers it; one
// that the player opened by pressing what is always there does not, since it offers nothing new.
class WaitClock {
public:
    struct Wait {
        double beganAt = 0.0;
        double endedAt = 0.0;
        // Without the time that the clock was stopped.
        double seconds = 0.0;
    };

    // What the window shows, after a frame.
    struct Sight {
        // A chapter, an ad or an ad break.
        bool isPaused = false;
        // Besides the idol, on the main screen.
        bool isAnythingToDo = false;
        // Those over the main screen, but the tutorial's card and the ad break.
        std::vector<PopupId> popups;
        bool areDonationsWorthClaiming = false;
        bool isAutoClickFree = false;
    };

    // Only the waits of this many seconds of play are kept; one still running then ends there.
    explicit WaitClock(double watchedSeconds);

    void Watch(double now, const Sight& sight);

    const std::vector<Wait>& Waits() const { return _waits; }

private:
    bool IsAnswering(const Sight& sight) const;
    void NoteIdlePopups(const Sight& sight);
    void EndWait(double moment);

    double _watchedSeconds = 0.0;
    double _watchedAt = 0.0;
    bool _isWaiting = false;
    double _beganAt = 0.0;
    double _secondsWaiting = 0.0;
    // Those showing that the player opened with a press that offered nothing.
    std::set<PopupId> _idlePopups;
    // The popups and the offers of the last frame, which the press of this frame saw.
    std::set<PopupId> _popupsBefore;
    bool _wereDonationsWorthClaiming = false;
    bool _wasAutoClickFree = false;
    std::vector<Wait> _waits;
};

} // namespace playtest
