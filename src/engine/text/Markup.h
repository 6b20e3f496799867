#pragma once

#include "engine/values/Color.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

// What the open tags say about a stretch of text.
struct TextStyle {
    // The size is the text's own times the factor, plus the offset.
    float sizeFactor = 1;
    float sizeOffset = 0;
    std::optional<Color> color;
    bool isBold = false;

    float SizeFor(float fontSize) const;
};

// A text without its tags, and the styles that they gave it.
struct StyledText {
    // A style holds from its offset in `text` up to the next span's. The first begins at 0.
    struct Span {
        std::size_t begin = 0;
        TextStyle style;
    };

    static StyledText Plain(std::string_view text);
    // Understands <b>, <color=#RGB, #RRGGBB, #RRGGBBAA or a name>, <size=40, 80%, +4 or -4>, <br>
    // and <noparse>, in any letter case. Whatever else stands in angle brackets is text.
    static StyledText Parse(std::string_view markup);

    std::string text;
    std::vector<Span> spans;
};

} // namespace engine
