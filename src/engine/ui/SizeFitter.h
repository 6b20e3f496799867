#pragma once

#include "engine/ui/Layout.h"
#include "engine/values/Vec2.h"

#include <cstdint>
#include <optional>

namespace engine {

class Graphic;
class LayoutGroup;

enum class Fit { Width, Height, Both };

// Sizes its object to the layout group on it or, without one, to its graphic.
class SizeFitter final : public Layout {
public:
    static constexpr float Unlimited = 100000.0f;

    explicit SizeFitter(Fit sides = Fit::Both) : fit(sides) {}

    Fit fit;
    Vec2 minSize;
    Vec2 maxSize{Unlimited, Unlimited};

private:
    bool Refresh() override;
    void Invalidate() override { _revision.reset(); }
    Vec2 WantedSize();

    std::optional<std::uint32_t> _revision;
    Ref<LayoutGroup> _group;
    Ref<Graphic> _graphic;
};

} // namespace engine
