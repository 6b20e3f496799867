#pragma once

#include <functional>
#include <string>

namespace engine {

// Copied text. It stays inside the game until a window connects the system's clipboard.
class Clipboard final {
public:
    Clipboard() = delete;

    static std::string Text();
    static void SetText(const std::string& text);

    // Empty functions disconnect again.
    static void Connect(std::function<std::string()> read,
                        std::function<void(const std::string&)> write);
};

} // namespace engine
