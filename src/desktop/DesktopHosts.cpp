#include "desktop/DesktopHosts.h"

#include "desktop/Settings.h"
#include "desktop/backend/LocalBackend.h"

#include <fmt/format.h>

namespace desktop {

std::string DesktopHosts::Address(std::string_view role) const {
    const bool hasPath = role == Probe || role == Geolocation;
    const std::string local =
        hasPath ? fmt::format("{}/{}", LocalBackend::Origin(), role) : LocalBackend::Origin();
    return Settings::Text(fmt::format("hosts.{}", role), local);
}

} // namespace desktop
