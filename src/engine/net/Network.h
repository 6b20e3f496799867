#pragma once

#include "engine/values/EnumNames.h"

namespace engine {

ENGINE_ENUM(Reachability, None, Mobile, Wifi);

// What the device says about its connection. Each application starts on Wi-Fi, until a setting
// or a script says otherwise; with None, every request fails.
class Network final {
public:
    static Reachability Current() { return _reachability; }
    static bool IsReachable() { return _reachability != Reachability::None; }
    static void Set(Reachability reachability) { _reachability = reachability; }

private:
    static inline Reachability _reachability = Reachability::Wifi;
};

} // namespace engine
