#pragma once

#include <cstdint>

namespace engine {

// A colour with straight alpha, each channel from 0 to 1. White unless told otherwise.
struct Color {
    float r = 1.0f;
    float g = 1.0f;
    float b = 1.0f;
    float a = 1.0f;

    // Color::Hex(0xFF4F98)
    static constexpr Color Hex(std::uint32_t rgb, float alpha = 1.0f) {
        const auto channel = [rgb](int shift) {
            return static_cast<float>((rgb >> shift) & 0xFFU) / 255.0f;
        };
        return {channel(16), channel(8), channel(0), alpha};
    }

    static constexpr Color White() { return {}; }
    static constexpr Color Black() { return {0.0f, 0.0f, 0.0f, 1.0f}; }
    static constexpr Color Clear() { return {0.0f, 0.0f, 0.0f, 0.0f}; }

    constexpr Color WithAlpha(float alpha) const { return {r, g, b, alpha}; }

    constexpr bool operator==(const Color&) const = default;
    constexpr Color operator+(Color c) const { return {r + c.r, g + c.g, b + c.b, a + c.a}; }
    constexpr Color operator-(Color c) const { return {r - c.r, g - c.g, b - c.b, a - c.a}; }
    constexpr Color operator*(Color c) const { return {r * c.r, g * c.g, b * c.b, a * c.a}; }
    constexpr Color operator*(float k) const { return {r * k, g * k, b * k, a * k}; }
};

} // namespace engine
