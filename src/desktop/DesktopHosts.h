#pragma once

#include "platform/Hosts.h"

namespace desktop {

// Every role is played by the local backend, unless the setting "hosts.<role>" names a server.
class DesktopHosts final : public platform::Hosts {
public:
    std::string Address(std::string_view role) const override;
};

} // namespace desktop
