#pragma once

#include <string>
#include <vector>

namespace engine {

// Opens web pages and store pages outside the game.
class Links final {
public:
    // Takes http, https and market links; any other is refused with a warning. A headless run only
    // records the link.
    static bool Open(const std::string& link);
    static const std::vector<std::string>& Opened();
};

} // namespace engine
