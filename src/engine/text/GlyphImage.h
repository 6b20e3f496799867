#pragma once

#include "engine/render/Bitmap.h"
#include "engine/values/Rect.h"

#include <cstdint>

namespace engine {

class FontFace;

// One glyph drawn at one size: white, unless it is a colour emoji.
struct GlyphImage {
    // All lengths are screen pixels. `weight` thickens the strokes; `outline` then grows the whole
    // shape on every side.
    static GlyphImage Draw(const FontFace& face, std::uint32_t glyph, float size, float weight,
                           float outline);

    // Empty for a glyph that shows nothing.
    Bitmap bitmap;
    // What the bitmap covers, from the pen's position on the baseline.
    Rect rect;
    // A picture from a colour font; the others are white, and only their alpha tells.
    bool isColoured = false;
};

} // namespace engine
