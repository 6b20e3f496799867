#pragma once

namespace engine {
class Object;
}

// The templates of the stream's particle effects.

// The sorting orders around the idol's own, which lie between the first two.
struct StreamLayer {
    static constexpr int BehindIdol = 46;
    static constexpr int BeforeIdol = 50;
    static constexpr int ClosetBackdrop = 60;
    static constexpr int Hearts = 70;
    static constexpr int TapHint = 80;
};

// Around a point.
void BuildTapHearts(engine::Object& root);
void BuildTapHintRing(engine::Object& root);
void BuildSmallUpgradeEffect(engine::Object& root);
void BuildRevealItemEffect(engine::Object& root);
void BuildBigUpgradeEffect(engine::Object& root);

// Around an idol whose feet are at the origin.
void BuildHypeLight(engine::Object& root);
void BuildHalloweenEffect(engine::Object& root);
void BuildSkillUpgradeEffect(engine::Object& root);
void BuildOutfitUpgradeLight(engine::Object& root);
