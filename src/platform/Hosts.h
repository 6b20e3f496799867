#pragma once

#include "platform/Service.h"

#include <string>
#include <string_view>

namespace platform {

// Where this installation's servers are. No address is built into the game.
class Hosts {
public:
    // These two roles have a whole address. Every other has an origin without a trailing slash.
    static constexpr std::string_view Probe = "probe";
    static constexpr std::string_view Geolocation = "geolocation";

    virtual ~Hosts() = default;

    virtual std::string Address(std::string_view role) const = 0;
};

// The address of a role, or the empty text on a device that knows of no servers.
inline std::string AddressOf(std::string_view role) {
    const Hosts* hosts = Service<Hosts>::Get();
    return hosts ? hosts->Address(role) : std::string();
}

} // namespace platform
