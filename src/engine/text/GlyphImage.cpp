/*
 * Draws one glyph into a bitmap and gives the rectangle that the bitmap fills around the pen's
 * position. Draw sends a colour face to DrawPicture, which shrinks a stored picture by averaging
 * blocks of it, and any other to DrawOutlines, which renders the letter, and a stroke along its
 * edges if asked, into the alpha of a white bitmap. The FreeType face keeps its last size and
 * glyph between calls, so both functions set these anew.
 */
#include "engine/text/GlyphImage.h"

#include "engine/text/FontFace.h"
#include "engine/values/Math.h"

#include <ft2build.h>
#include FT_FREETYPE_H
#include FT_GLYPH_H
#include FT_OUTLINE_H
#include FT_STROKER_H

#include <memory>

namespace engine {

namespace {

// Small glyphs get two texels to a pixel across, which keeps them sharp between pixels and so
// lets letters be spaced exactly.
constexpr float LargestOversampledSize = 40;
// A clear margin, so that filtering at the edges reads nothing else.
constexpr int Margin = 1;
constexpr int FixedOne = 64;
constexpr FT_Fixed MatrixOne = 0x10000;

using OwnedGlyph = std::unique_ptr<FT_GlyphRec, decltype(&FT_Done_Glyph)>;

// FreeType counts 64 units to a pixel, so 1.5 pixels are 96.
FT_Pos ToFixed(float pixels) {
    return RoundToInt(pixels * FixedOne);
}

FT_Outline& OutlineOf(const OwnedGlyph& glyph) {
    // The cast holds only for outline glyphs; DrawOutlines turns away a glyph without points
    // before it copies any.
    return reinterpret_cast<FT_OutlineGlyph>(glyph.get())->outline;
}

OwnedGlyph CopyOfSlot(FT_GlyphSlot slot) {
    FT_Glyph copy = nullptr;
    FT_Get_Glyph(slot, &copy);
    return {copy, FT_Done_Glyph};
}

// The band that a round pen covers along the glyph's edges.
OwnedGlyph StrokeOfSlot(FT_GlyphSlot slot, float radius) {
    FT_Glyph glyph = CopyOfSlot(slot).release();
    FT_Stroker stroker = nullptr;
    if (FT_Stroker_New(slot->library, &stroker) == 0) {
        FT_Stroker_Set(stroker, ToFixed(radius), FT_STROKER_LINECAP_ROUND,
                       FT_STROKER_LINEJOIN_ROUND, 0);
        // On success this frees the glyph and puts the stroked one in its place, which is why the
        // copy was released from its owner above. On failure the plain copy is returned.
        FT_Glyph_Stroke(&glyph, stroker, 1);
        FT_Stroker_Done(stroker);
    }
    return {glyph, FT_Done_Glyph};
}

// Adds the shape, whose origin is the bitmap's bottom left corner, to the bitmap's alpha.
void Cover(Bitmap& bitmap, const OwnedGlyph& shape) {
    // Rendered apart from the bitmap, so that a second shape adds to the first: coverages of 200
    // and 100 end at 255, and 100 and 50 at 150.
    std::vector<unsigned char> coverage(bitmap.pixels.size());
    FT_Bitmap target{};
    target.width = static_cast<unsigned>(bitmap.width);
    target.rows = static_cast<unsigned>(bitmap.height);
    target.pitch = bitmap.width;
    target.buffer = coverage.data();
    target.num_grays = 256;
    target.pixel_mode = FT_PIXEL_MODE_GRAY;
    FT_Outline_Get_Bitmap(shape->library, &OutlineOf(shape), &target);
    for (std::size_t i = 0; i < coverage.size(); ++i) {
        bitmap.pixels[i].a =
            static_cast<std::uint8_t>(std::min(255, bitmap.pixels[i].a + coverage[i]));
    }
}

GlyphImage DrawOutlines(FT_Face face, std::uint32_t glyph, float size, float weight,
                        float outline) {
    // A width of 0 repeats the height, and a resolution of 0 means 72 dots an inch, at which a
    // point is a pixel.
    if (FT_Set_Char_Size(face, 0, ToFixed(size), 0, 0) != 0 ||
        FT_Load_Glyph(face, glyph, FT_LOAD_NO_BITMAP | FT_LOAD_NO_HINTING) != 0 ||
        face->glyph->outline.n_points == 0) {
        return {};
    }
    // Thickening grows a glyph up and to the right; half of the height goes below the baseline.
    FT_Outline_Embolden(&face->glyph->outline, ToFixed(weight));
    FT_Outline_Translate(&face->glyph->outline, 0, -ToFixed(weight / 2));

    std::vector<OwnedGlyph> shapes;
    shapes.push_back(CopyOfSlot(face->glyph));
    if (outline > 0) {
        shapes.push_back(StrokeOfSlot(face->glyph, outline));
    }
    const int oversampling = size <= LargestOversampledSize ? 2 : 1;
    // Widening must follow the stroking; the other way round, the pen's band would be only half as
    // wide across on the screen.
    const FT_Matrix widen{oversampling * MatrixOne, 0, 0, MatrixOne};
    for (const OwnedGlyph& shape : shapes) {
        FT_Outline_Transform(&OutlineOf(shape), &widen);
    }

    FT_BBox box{};
    // The last shape is the stroke if there is one, and it reaches further out than the letter, so
    // its box holds both.
    FT_Glyph_Get_CBox(shapes.back().get(), FT_GLYPH_BBOX_PIXELS, &box);
    box = {box.xMin - Margin, box.yMin - Margin, box.xMax + Margin, box.yMax + Margin};
    GlyphImage image;
    image.bitmap = Bitmap(static_cast<int>(box.xMax - box.xMin),
                          static_cast<int>(box.yMax - box.yMin), {255, 255, 255, 0});
    for (const OwnedGlyph& shape : shapes) {
        // Shifts by whole pixels to bring the box's corner to the origin: an xMin of -3 moves the
        // shape right by 192 units.
        FT_Outline_Translate(&OutlineOf(shape), -box.xMin * FixedOne, -box.yMin * FixedOne);
        Cover(image.bitmap, shape);
    }
    // Undoes the oversampling: 24 texels across fill 12 pixels.
    const auto toPixels = [oversampling](FT_Pos x, FT_Pos y) {
        return Vec2{static_cast<float>(x) / static_cast<float>(oversampling),
                    static_cast<float>(y)};
    };
    image.rect = {toPixels(box.xMin, box.yMin), toPixels(box.xMax, box.yMax)};
    return image;
}

// The mean of a block of a premultiplied blue-green-red-alpha picture, with straight alpha.
Pixel Average(const FT_Bitmap& source, int left, int top, int right, int bottom) {
    int sums[4] = {};
    for (int y = top; y < bottom; ++y) {
        const unsigned char* row = source.buffer + static_cast<std::ptrdiff_t>(y) * source.pitch;
        for (int byte = left * 4; byte < right * 4; ++byte) {
            sums[byte % 4] += row[byte];
        }
    }
    const auto [blue, green, red, alpha] = sums;
    // Dividing by the summed alpha keeps clear pixels from darkening an edge: an opaque red pixel
    // and a clear one give red 255 at alpha 127. The minimum of 1 avoids a division by zero in a
    // block that is wholly clear.
    const auto straight = [alpha = std::max(alpha, 1)](int sum) {
        return static_cast<std::uint8_t>(std::min(255, sum * 255 / alpha));
    };
    return {straight(red), straight(green), straight(blue),
            static_cast<std::uint8_t>(alpha / ((right - left) * (bottom - top)))};
}

// A colour font holds pictures of one size, which are shrunk to the size wanted.
GlyphImage DrawPicture(FT_Face face, std::uint32_t glyph, float size) {
    if (FT_Select_Size(face, 0) != 0 || FT_Load_Glyph(face, glyph, FT_LOAD_COLOR) != 0 ||
        face->glyph->bitmap.pixel_mode != FT_PIXEL_MODE_BGRA) {
        return {};
    }
    const FT_Bitmap& source = face->glyph->bitmap;
    const auto sourceWidth = static_cast<int>(source.width);
    const auto sourceHeight = static_cast<int>(source.rows);
    const float scale = size / static_cast<float>(face->size->metrics.y_ppem);
    const Vec2 shown =
        Vec2{static_cast<float>(sourceWidth), static_cast<float>(sourceHeight)} * scale;
    // There are never more texels than the source has pixels, so each block given to Average holds
    // at least one. Beyond that size the rectangle grows and the bitmap does not.
    const int width = std::min(sourceWidth, CeilToInt(shown.x));
    const int height = std::min(sourceHeight, CeilToInt(shown.y));

    GlyphImage image;
    image.isColoured = true;
    image.bitmap = Bitmap(width + 2 * Margin, height + 2 * Margin);
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            // The blocks meet without gaps even when the division is uneven: 100 columns shrunk to
            // 40 give 0 to 2, 2 to 5, 5 to 7 and so on.
            image.bitmap.At(x + Margin, y + Margin) =
                Average(source, x * sourceWidth / width, y * sourceHeight / height,
                        (x + 1) * sourceWidth / width, (y + 1) * sourceHeight / height);
        }
    }
    // FreeType gives the height of the picture's top edge above the baseline, so the shown height
    // is taken off to reach the bottom corner.
    const Vec2 corner{static_cast<float>(face->glyph->bitmap_left) * scale,
                      static_cast<float>(face->glyph->bitmap_top) * scale - shown.y};
    const Vec2 texel = shown / Vec2{static_cast<float>(width), static_cast<float>(height)};
    image.rect = Rect{corner, corner + shown}.Expanded(texel * Margin);
    return image;
}

} // namespace

GlyphImage GlyphImage::Draw(const FontFace& face, std::uint32_t glyph, float size, float weight,
                            float outline) {
    const FT_Face glyphs = face.Glyphs();
    if (glyphs == nullptr || size < 1) {
        return {};
    }
    // Weight and outline have no effect on pictures.
    return face.IsColored() ? DrawPicture(glyphs, glyph, size)
                            : DrawOutlines(glyphs, glyph, size, weight, outline);
}

} // namespace engine
