/*
 * Gathers small static operations that keep no state between calls. The time texts split seconds
 * into minutes and a remainder, the weighted pick maps a share of the total weight to an index,
 * and the child operations work through a reversed copy of the child list. The remaining ones
 * convert positions, numbers and text files.
 */
#include "foundation/tools/Helpers.h"

#include "engine/assets/Assets.h"
#include "engine/log/Log.h"
#include "engine/render/Camera.h"
#include "engine/render/Screen.h"
#include "engine/scene/ObjectPool.h"
#include "engine/system/Files.h"
#include "engine/ui/Canvas.h"
#include "engine/values/Math.h"
#include "foundation/localization/GameLocalization.h"
#include "foundation/localization/LocalizationKeys.h"

#include <numeric>

namespace ZORTool::Utilities {

using engine::Decimal;
using engine::Object;
using engine::Vec2;

namespace {

constexpr int SecondsPerMinute = 60;

struct MinutesAndSeconds {
    // For 125.9 the division floors to 2 minutes and the remainder of 5.9 floors to 5 seconds.
    explicit MinutesAndSeconds(float total)
        : minutes(engine::FloorToInt(total / SecondsPerMinute)),
          seconds(engine::FloorToInt(std::fmod(total, float{SecondsPerMinute}))) {}

    int minutes;
    int seconds;
};

// There is no field for hours, so 7500 seconds come out as "125:00".
std::string ClockText(int minutes, int seconds) {
    return engine::Format("{0:00}:{1:00}", minutes, seconds);
}

// Returns a separate vector, so the loops that destroy or recycle children do not walk the
// parent's own list while it changes.
std::vector<Object*> LastChildFirst(const Object& parent) {
    std::vector<Object*> children = parent.Children();
    std::ranges::reverse(children);
    return children;
}

} // namespace

std::string Helpers::FormatTime(float seconds) {
    const MinutesAndSeconds time(seconds);
    return ClockText(time.minutes, time.seconds);
}

std::string Helpers::FormatCountdown(float seconds) {
    // Rounding comes before the split so that it carries into the minutes: 59.2 becomes 60 and
    // reads "01:00", not "00:60".
    const int total = engine::CeilToInt(std::max(seconds, 0.0f));
    return ClockText(total / SecondsPerMinute, total % SecondsPerMinute);
}

std::string Helpers::FormatTimeString(float seconds) {
    using namespace LocalizationKeys::Common;
    const MinutesAndSeconds time(seconds);
    // 45 seconds give "00:45", 90 use the text with both numbers, and 120 use the one with minutes
    // alone.
    if (time.minutes <= 0) {
        return ClockText(time.minutes, time.seconds);
    }
    if (time.seconds != 0) {
        return GameLocalization::Get(TimeMinutesSeconds, time.minutes, time.seconds);
    }
    return GameLocalization::Get(TimeMinutes, time.minutes);
}

int Helpers::RandomByWeight(std::span<const float> weights) {
    return IndexByWeight(weights, engine::Random::Range(0.0f, 1.0f));
}

int Helpers::IndexByWeight(std::span<const float> weights, float share) {
    const int count = static_cast<int>(weights.size());
    float rest = std::accumulate(weights.begin(), weights.end(), 0.0f) * share;
    // Stands when no weight is above 0, and is -1 for an empty span.
    int lastPossible = count - 1;
    for (int index = 0; index < count; ++index) {
        if (weights[index] > 0.0f) {
            if (rest < weights[index]) {
                return index;
            }
            // Kept for a share of 1, or for rounding in the sums, where the rest may not drop
            // below the final weight. A trailing weight of 0 is then still not picked.
            lastPossible = index;
        }
        rest -= weights[index];
    }
    return lastPossible;
}

void Helpers::DestroyAllChilds(Object& parent) {
    for (Object* child : LastChildFirst(parent)) {
        child->Destroy();
    }
}

void Helpers::DestroyImmediateAllChilds(Object& parent) {
    // The engine frees nothing in mid-frame, so they wait for its end out of everyone's sight.
    for (Object* child : LastChildFirst(parent)) {
        child->SetActive(false);
        // This is the step that takes the child off its parent at once; Destroy by itself leaves
        // it there until the frame ends.
        child->KeepAcrossScenes();
        child->Destroy();
    }
}

void Helpers::RecycleAllChilds(Object& parent, engine::ObjectPool& pool) {
    for (Object* child : LastChildFirst(parent)) {
        pool.GiveBack(*child);
    }
}

bool Helpers::IsLongScreen() {
    // A screen of 1080 by 2400 has an aspect of 0.45, below 0.5625, and counts as long.
    return ScreenAspect() < ReferenceAspect;
}

float Helpers::ScreenAspect() {
    const Vec2 size = engine::Screen::Size();
    return size.x / size.y;
}

Vec2 Helpers::WorldToLocalPointInRectangle(Vec2 worldPosition, const engine::Canvas& canvas) {
    const engine::Ref<engine::Camera> camera = engine::Camera::Main();
    return engine::ScreenToLocal(canvas.GetTransform(), camera->WorldToScreen(worldPosition));
}

Vec2 Helpers::PerpendicularVector(Vec2 direction, Vec2 point) {
    // Turns the direction a quarter turn, keeping its length, and starts it at the point:
    // direction (1, 0) at point (2, 3) gives (2, 4).
    return point + Vec2{-direction.y, direction.x};
}

Decimal Helpers::DecimalClamp(Decimal value, Decimal min, Decimal max) {
    return value < min ? min : std::min(value, max);
}

float Helpers::ParseFloatWithPoint(std::string_view text) {
    // Commas are replaced wherever they stand, so "1,5" reads as 1.5 and "1,234" as 1.234, not as
    // a thousand.
    const std::optional<float> value = engine::TryParseFloat(engine::Replace(text, ",", "."));
    if (!value) {
        engine::Log::Error("Fail to parse: {}", text);
    }
    return value.value_or(0.0f);
}

// Gives 1, 2, 3, 5 for n from 1 to 4, and 1 for anything lower.
int Helpers::Fibonacci(int n) {
    int previous = 1;
    int current = 1;
    for (; n > 1; --n) {
        previous = std::exchange(current, current + previous);
    }
    return current;
}

std::string Helpers::LoadFileToString(std::string_view path) {
    return engine::Assets::Read(fmt::format("Resources/{}.txt", path)).bytes;
}

void Helpers::SaveStringToFile(std::string_view path, std::string_view text) {
    engine::Files::Write(fmt::format("Assets/Resources/{}.txt", path), text);
}

} // namespace ZORTool::Utilities
