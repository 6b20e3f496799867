#pragma once

#include <string>

namespace engine {

// The desktop's clipboard. A headless run has a private one.
class Clipboard final {
public:
    static std::string Text();
    static void SetText(const std::string& text);
};

} // namespace engine
