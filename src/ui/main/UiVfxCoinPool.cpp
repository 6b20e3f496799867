/*
 * Writes the earned coins on a floating label and launches it, with a shrinking end to its flight.
 */
#include "ui/main/UiVfxCoinPool.h"

#include "engine/text/Text.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/CanvasGroup.h"
#include "foundation/tools/NumberShortFormatter.h"

void UiVfxCoinPool::Init(const engine::BigInteger& countCoin) {
    if (!textCountCoin) {
        return;
    }
    // An earlier flight is finished before the label is set up again.
    FinishFlight();
    textCountCoin->SetText("+" + NumberShortFormatter::Format(countCoin, 1));
    canvasGroup->SetAlpha(1.0f);
    Launch();
}

void UiVfxCoinPool::AddEnding(const engine::Sequence& flight, float seconds) {
    constexpr float ShrinkShare = 0.3f;
    flight.Append(TweenScale(Owner(), 0.0f, ShrinkShare * seconds));
}
