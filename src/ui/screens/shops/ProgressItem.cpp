/*
 * Shows progress as a filled bar cut into steps. Init and UpdateProgress both go through Prepare,
 * which stops any running fill, shows or hides the bar and works out the share; they differ in
 * whether the fill jumps or glides there. BuildProgressItem creates the parts that these methods
 * rely on.
 */
#include "ui/screens/shops/ProgressItem.h"

#include "engine/tween/Tweens.h"
#include "engine/ui/CanvasGroup.h"
#include "ui/kit/Kit.h"

namespace {

constexpr float FillSeconds = 0.5f;

} // namespace

void ProgressItem::Init(int levelCurrent, int levelMax, int levelMin) {
    // With a maximum of 0 the steps are left alone, as the whole bar is about to be hidden.
    for (int index = 0; levelMax > 0 && index < std::ssize(lines); ++index) {
        lines[index]->Owner().SetActive(index < levelMax);
    }
    if (const std::optional<float> share = Prepare(levelCurrent, levelMax, levelMin)) {
        fill->SetFillAmount(*share);
    }
}

void ProgressItem::UpdateProgress(int levelCurrent, int levelMax, int levelMin) {
    if (const std::optional<float> share = Prepare(levelCurrent, levelMax, levelMin)) {
        engine::TweenFill(*fill, *share, FillSeconds);
    }
}

std::optional<float> ProgressItem::Prepare(int levelCurrent, int levelMax, int levelMin) {
    // Otherwise a tween still running could overwrite the amount that is set next.
    engine::KillTweens(*fill);
    const bool isShown = levelCurrent >= 0 && levelMax > 0;
    canvasGroup->SetAlpha(isShown ? 1.0f : 0.0f);
    if (!isShown) {
        fill->SetFillAmount(0.0f);
        return std::nullopt;
    }
    // Avoids a division by zero; a range without length counts as full.
    if (levelMax == levelMin) {
        return 1.0f;
    }
    // Level 3 between 1 and 5 gives 2 / 4, or 0.5.
    return static_cast<float>(levelCurrent - levelMin) / static_cast<float>(levelMax - levelMin);
}

ProgressItem& BuildProgressItem(kit::Parent parent, std::string name, int maxSteps, kit::Tone tone,
                                const kit::Place& place) {
    using namespace kit;
    const BarParts bar = Bar(parent, std::move(name), tone, place);
    auto& progress = bar.track.Owner().Add<ProgressItem>();
    progress.canvasGroup = bar.track.Owner().Add<engine::CanvasGroup>();
    progress.fill = bar.fill;

    // The steps share the width, and each but the first begins with a notch.
    auto& steps = Row(bar, "Steps", {.gap = 0}, Fill(6));
    for (int index = 0; index < maxSteps; ++index) {
        auto& step = Shape(steps, "Step", "", engine::Color::Clear(), Flex().Tall());
        if (index > 0) {
            Shape(step, "Notch", "", color::Ink.WithAlpha(0.55f), Left(-2).Tall(4));
        }
        // Kept in order from the left, since Init shows the first levelMax of them.
        progress.lines.emplace_back(step);
    }
    return progress;
}
