#pragma once

#include "sdk/client/TVKSettings.h"

namespace tvk {

// Brings the SDK up from its settings asset. No game code has to.
class TVKInitialization final {
public:
    // Null while the asset cannot be loaded.
    static const TVKSettings* TvkSettings();

    // Start-up hook, before everything else: forgets what an earlier run in this process left.
    static void ResetStaticsOnLoad();
    // Start-up hook, before the first scene: creates the client.
    static void LoadSettings();
    // Start-up hook, after the first scene.
    static void OnRuntimeInitialized() { GetTVKConfig(); }
    static void GetTVKConfig();

private:
    static inline bool _initialized = false;
    static inline bool autoInit = false;
    static inline std::optional<TVKSettings> _tvkSettings;
};

} // namespace tvk
