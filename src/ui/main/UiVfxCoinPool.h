#pragma once

#include "engine/values/BigInteger.h"
#include "ui/main/FloatingEffect.h"

namespace engine {
class CanvasGroup;
class Text;
} // namespace engine

// The "+12" that flies up from the donation button when taps have earned coins.
class UiVfxCoinPool final : public FloatingEffect {
public:
    engine::Ref<engine::Text> textCountCoin;
    engine::Ref<engine::CanvasGroup> canvasGroup;

    void Init(const engine::BigInteger& countCoin);

private:
    void AddEnding(const engine::Sequence& flight, float seconds) override;
};
