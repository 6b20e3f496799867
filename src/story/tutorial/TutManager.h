#pragma once

#include "foundation/singletons/Singleton.h"

// Leads a new player through tapping, the hype meter and the first claim.
class TutManager final : public Singleton<TutManager> {
public:
    // The switch of every tutorial and hint. It is off without the remote tuning.
    static bool IsTutorialEnabled();
    static bool IsClaimTutorialDone();
    // Marks every tutorial step done.
    static void ApplyDisabledTutorialProgress(bool notifyClaimCompleted);

    // It has decided whether to run; until then the other answers mean nothing.
    bool IsTutorialInitialized() const;
    // Its overlay is visible, or about to be.
    bool IsShowingTutorial() const;
    bool IsGameplayTutorialCompleted() const;
    bool IsSettingsBlockedByTutorial() const;

    // Hides its visuals while a popup covers the main screen.
    void SetOverlayVisualSuppressed(bool isSuppressed);
};
