#pragma once

#include <cstdint>
#include <filesystem>
#include <string_view>
#include <vector>

namespace engine {

struct Pixel {
    std::uint8_t r = 0;
    std::uint8_t g = 0;
    std::uint8_t b = 0;
    std::uint8_t a = 0;

    bool operator==(const Pixel&) const = default;
};

// A picture in memory, row by row from the top, with straight alpha.
struct Bitmap {
    Bitmap() = default;
    Bitmap(int width, int height, Pixel fill = {});

    // Reads PNG, JPEG and the other usual formats. Throws AssetError for anything else.
    static Bitmap Decode(std::string_view bytes);
    // Throws std::runtime_error, naming the file, when it cannot be written.
    void SavePng(const std::filesystem::path& file) const;

    void FlipVertically();
    // The graphics device wants the bottom row first, and alpha multiplied in so that edges filter
    // cleanly.
    void ConvertForDevice();

    Pixel& At(int x, int y) { return pixels[static_cast<std::size_t>(y) * width + x]; }
    Pixel At(int x, int y) const { return pixels[static_cast<std::size_t>(y) * width + x]; }

    int width = 0;
    int height = 0;
    std::vector<Pixel> pixels;
};

} // namespace engine
