/*
 * Sends up one randomly picked emoji and fades it near the end of its flight.
 */
#include "ui/main/chat/VfxEmoji.h"

#include "engine/tween/Tweens.h"
#include "engine/ui/Image.h"
#include "engine/values/Random.h"

void VfxEmoji::Init() {
    if (!imageEmoji || listEmoji.empty()) {
        return;
    }
    // Ended first, so that an earlier fade cannot act on the new emoji.
    FinishFlight();
    imageEmoji->SetSprite(engine::Random::Pick(listEmoji));
    imageEmoji->SetColor(engine::Color::White());
    Launch();
}

void VfxEmoji::AddEnding(const engine::Sequence& flight, float seconds) {
    constexpr float FadeStartShare = 0.7f;
    constexpr float FadeShare = 0.2f;
    // A flight of 2 s fades from 1.4 s to 1.8 s.
    flight.Insert(FadeStartShare * seconds, TweenAlpha(*imageEmoji, 0.0f, FadeShare * seconds));
}
