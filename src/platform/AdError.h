#pragma once

#include <string>

namespace platform {

// Why an ad network could not load or show an ad.
struct AdError {
    int code = 0;
    std::string message;

    std::string ToString() const { return message + " (code " + std::to_string(code) + ")"; }
};

} // namespace platform
