#pragma once

#include "engine/scene/Event.h"
#include "foundation/ui/PopupId.h"

#include <string>

// The foundation's few calls up into the game, which it may not include. The application connects
// them at start-up; until then everything is switched on and nothing is reported.
struct GameHooks {
    // The player's settings.
    static inline engine::Delegate<bool()> isSoundOn = [] { return true; };
    static inline engine::Delegate<bool()> isMusicOn = [] { return true; };
    static inline engine::Delegate<bool()> isVibrateOn = [] { return true; };

    // Analytics of opened and closed popups.
    static inline engine::Delegate<bool(PopupId)> shouldTrackPopup;
    static inline engine::Callback<const std::string&> logShowPopup;
    static inline engine::Callback<const std::string&> logClosePopup;

    // What keeps unasked-for ads away.
    static inline engine::Delegate<bool()> isRemoveAds;
    static inline engine::Delegate<bool()> isNoAdsEffectActive;

    // The idol's hype phases, passed on for the music.
    static inline engine::Event<> onHypeAnimPlay;
    static inline engine::Event<> onHypeAnimStop;

    // Back to how they are before the application connects them.
    static void Reset() {
        isSoundOn = [] { return true; };
        isMusicOn = [] { return true; };
        isVibrateOn = [] { return true; };
        shouldTrackPopup = {};
        logShowPopup = {};
        logClosePopup = {};
        isRemoveAds = {};
        isNoAdsEffectActive = {};
        onHypeAnimPlay.Clear();
        onHypeAnimStop.Clear();
    }
};
