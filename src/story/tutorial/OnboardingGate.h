#pragma once

#include <string_view>

// Decides once per save whether the player is new, and so gets the name prompt, the intro and the
// tutorial. For a returning player it marks all of that done.
class OnboardingGate final {
public:
    static constexpr std::string_view IntroFallbackId = "1-1";
    // What earlier versions called the intro.
    static constexpr std::string_view LegacyIntroId = "intro_velmae_lite";

    OnboardingGate() = delete;

    // Takes the decision, unless the save has it already.
    static void EnsureResolved();
    static bool DetectExistingPlayerSave();

    static bool ShouldPresentFirstEnterOnboarding();
    static bool ShouldRunGameplayTutorial();

    // The intro is being shown, so the tutorial may follow it.
    static void MarkFirstOnboardingTutShown();
    // The intro cannot be shown: marks the main chapters seen and every tutorial step done.
    static void SkipBecauseFirstTutNotShown();
    static void SkipEntireOnboardingChain(bool saveImmediately);
    static void MarkAllLiteFirstEnterStoriesSeen();
};
