/*
 * Turns encoded picture files into rows of RGBA pixels, prepares them for the graphics device and
 * writes them out as PNG. SDL surfaces serve only as go-betweens, each held by a smart pointer
 * that also covers the throwing paths.
 */
#include "engine/render/Bitmap.h"

#include "engine/assets/AssetFile.h"

#include <SDL.h>
#include <SDL_image.h>
#include <fmt/format.h>

#include <algorithm>
#include <cstring>
#include <memory>

namespace engine {

namespace {

using SdlSurface = std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)>;

SdlSurface Own(SDL_Surface* surface) {
    return {surface, SDL_FreeSurface};
}

} // namespace

Bitmap::Bitmap(int width, int height, Pixel fill)
    : width(width), height(height), pixels(static_cast<std::size_t>(width) * height, fill) {}

Bitmap Bitmap::Decode(std::string_view bytes) {
    // Left to the first load, two threads could start the library at once.
    [[maybe_unused]] static const int started = IMG_Init(IMG_INIT_PNG);
    SDL_RWops* stream = SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
    // SDL_TRUE hands the stream over: the loader closes it, whether or not it succeeds.
    SdlSurface picture = Own(IMG_Load_RW(stream, SDL_TRUE));
    if (picture && picture->format->format != SDL_PIXELFORMAT_RGBA32) {
        // The conversion makes a new surface, and the old one is freed only after it was read. A
        // null result falls through to the check below.
        picture = Own(SDL_ConvertSurfaceFormat(picture.get(), SDL_PIXELFORMAT_RGBA32, 0));
    }
    if (!picture || picture->w <= 0 || picture->h <= 0) {
        throw AssetError(fmt::format("it is no picture ({})", SDL_GetError()));
    }
    Bitmap bitmap(picture->w, picture->h);
    const auto* row = static_cast<const char*>(picture->pixels);
    // SDL may pad its rows, so the source advances by the pitch and not by the width.
    for (int y = 0; y < bitmap.height; ++y, row += picture->pitch) {
        std::memcpy(&bitmap.At(0, y), row, bitmap.width * sizeof(Pixel));
    }
    return bitmap;
}

void Bitmap::FlipVertically() {
    // The middle row of an odd height stays put: of 5 rows, 0 swaps with 4 and 1 with 3.
    for (int y = 0; y < height / 2; ++y) {
        Pixel* row = &At(0, y);
        std::swap_ranges(row, row + width, &At(0, height - 1 - y));
    }
}

void Bitmap::ConvertForDevice() {
    FlipVertically();
    for (Pixel& pixel : pixels) {
        const auto scaled = [alpha = pixel.a](std::uint8_t level) {
            // Adding 127 rounds to the nearest level: 100 at alpha 129 gives 13027 / 255 = 51,
            // where plain division gives 50.
            return static_cast<std::uint8_t>((level * alpha + 127) / 255);
        };
        if (pixel.a != 255) {
            pixel = {scaled(pixel.r), scaled(pixel.g), scaled(pixel.b), pixel.a};
        }
    }
}

void Bitmap::SavePng(const std::filesystem::path& file) const {
    constexpr int PixelBytes = sizeof(Pixel);
    // The surface borrows the pixels without copying them, and freeing it leaves them alone.
    const SdlSurface picture = Own(SDL_CreateRGBSurfaceWithFormatFrom(
        const_cast<Pixel*>(pixels.data()), width, height, PixelBytes * 8, width * PixelBytes,
        SDL_PIXELFORMAT_RGBA32));
    if (!picture || IMG_SavePNG(picture.get(), file.c_str()) != 0) {
        throw std::runtime_error(
            fmt::format("Cannot save the picture '{}': {}", file.string(), SDL_GetError()));
    }
}

} // namespace engine
