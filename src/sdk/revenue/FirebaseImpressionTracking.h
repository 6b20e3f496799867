#pragma once

#include "engine/scene/Delegate.h"

#include <string>

namespace tvk {

// Reports an ad's revenue to Firebase Analytics.
class FirebaseImpressionTracking final {
public:
    // Set by the game, which starts Firebase. Until it holds, impressions are dropped.
    static inline engine::Delegate<bool()> isFirebaseReady;

    static void LogImpression(const std::string& adPlatform, const std::string& adSource,
                              const std::string& adUnitName, const std::string& adFormat,
                              double revenue, const std::string& currencyCode);
};

} // namespace tvk
