#pragma once

#include <algorithm>
#include <cmath>
#include <numbers>

namespace engine {

inline constexpr float Pi = std::numbers::pi_v<float>;

constexpr float Radians(float degrees) {
    return degrees * (Pi / 180.0f);
}

constexpr float Clamp01(float value) {
    return std::clamp(value, 0.0f, 1.0f);
}

// Works for numbers, vectors and colours. Overshoots when t lies outside 0..1.
template <class T>
constexpr T LerpUnclamped(T from, T to, float t) {
    return from + (to - from) * t;
}

template <class T>
constexpr T Lerp(T from, T to, float t) {
    return LerpUnclamped(from, to, Clamp01(t));
}

// Where the value lies between the two ends, from 0 to 1; 0 when they are equal.
constexpr float InverseLerp(float from, float to, float value) {
    return from == to ? 0.0f : Clamp01((value - from) / (to - from));
}

constexpr float SmoothStep(float from, float to, float t) {
    t = Clamp01(t);
    return LerpUnclamped(from, to, t * t * (3.0f - 2.0f * t));
}

constexpr float MoveTowards(float current, float target, float maxStep) {
    return current < target ? std::min(current + maxStep, target)
                            : std::max(current - maxStep, target);
}

// Wraps into 0..length, negative values too.
inline float Repeat(float value, float length) {
    return std::clamp(value - std::floor(value / length) * length, 0.0f, length);
}

// Rises from 0 to length and falls back, over and over.
inline float PingPong(float value, float length) {
    return length - std::abs(Repeat(value, length * 2.0f) - length);
}

// Equal but for single-precision rounding.
inline bool Approximately(float a, float b) {
    return std::abs(a - b) <= 1e-6f * std::max(std::abs(a), std::abs(b));
}

// Halves go to the even neighbour.
inline int RoundToInt(float value) {
    return static_cast<int>(std::lrint(value));
}

inline int FloorToInt(float value) {
    return static_cast<int>(std::floor(value));
}

inline int CeilToInt(float value) {
    return static_cast<int>(std::ceil(value));
}

} // namespace engine
