#pragma once

#include <cstdint>
#include <string>
#include <string_view>

// How a viewer's name and words are made fit for a chat row.
class ChatText final {
public:
    ChatText() = delete;

    // The same for a name on every machine: FNV-1a over its UTF-16 units.
    static std::uint32_t StableHash(std::string_view value);
    // The first Latin letter or digit, else the first of any script, else "?"; in upper case.
    static std::string GetInitial(std::string_view name);

    static int CountGraphemes(std::string_view value);
    // The ellipsis counts towards `max`.
    static std::string TruncateGraphemes(std::string_view value, int max);
    static std::string NormalizeLineBreaks(std::string_view value);
    // Makes a rich text show the value literally, whatever tags it holds.
    static std::string Escape(std::string_view value);

private:
    static std::string StripNoParseClose(std::string_view value);
};
