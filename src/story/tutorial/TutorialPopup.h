#pragma once

#include "engine/values/Vec2.h"
#include "foundation/ui/BasePopup.h"
#include "story/tutorial/TypeUpgradeTutorial.h"

#include <optional>

namespace engine {
class CanvasGroup;
class Graphic;
class Text;
} // namespace engine

namespace Quillon::UI {

// Where a hand stands from its hole's centre, and how it is turned and sized.
struct HandPlacement {
    float angleZ = 0.0f;
    engine::Vec2 offset;
    float scale = 1.0f;
};

// Puts a hole and a pointing hand over one target. A hard step takes all input; a soft one lets it
// through, and hides while its target is covered. The screens decide when a step begins and ends.
class TutorialPopup final : public BasePopup {
public:
    // Start-up hook: forgets what an earlier run in the same process left.
    static void ResetStatics() {
        CurrentTypeUpgradeTutorial = TypeUpgradeTutorial::None;
        _suppressTutorialShow = false;
    }
    static constexpr char QuestIntroFallbackText[] = "Complete quests to earn rewards!";

    static inline TypeUpgradeTutorial CurrentTypeUpgradeTutorial = TypeUpgradeTutorial::None;

    // The hand is a child of the hole, and turns with it.
    engine::Ref<engine::Object> hole;
    engine::Ref<engine::Object> hand;
    engine::Ref<engine::Text> textBuyItem;
    engine::Ref<engine::Text> textUpgradeItem;
    // These three are made or found when they are not set.
    engine::Ref<engine::Text> textQuestIntro;
    engine::Ref<engine::CanvasGroup> tutorialCanvasGroup;
    engine::Ref<engine::Graphic> backgroundGraphic;

    // The usual size of the hole, and its size over a target that cannot be measured.
    engine::Vec2 sizeHole1;
    engine::Vec2 sizeHole2;
    float homeButtonHoleAngleZ = 110.0f;
    // A buy button stands at the screen's edge with a price on it, and another row, a tab or a
    // reward around it: its hand points from the side where the whole hand has room and covers no
    // words. In a shop's list, from the row's own empty middle; in the closet, from the room above;
    // at a quest, from under its progress bar.
    HandPlacement shopRowHand{.angleZ = -138.0f, .offset = {-122.0f, 32.0f}, .scale = 0.7f};
    HandPlacement closetBuyHand{.angleZ = 158.0f, .offset = {120.0f, 40.0f}, .scale = 0.8f};
    HandPlacement questCollectHand{.angleZ = -92.0f, .offset = {-50.0f, -8.0f}, .scale = 0.8f};
    engine::Vec2 questCompleteHandOffset{10.0f, -4.0f};
    // The buttons of the main screen have their labels under them, and others' labels and figures
    // above them: their hands, smaller, come from the side, the quest button's between its label
    // and the idol's name and rank, the menu's above their labels.
    float questButtonHandAngleZ = -48.0f;
    float menuButtonHandAngleZ = -30.0f;
    float homeButtonHandScale = 0.8f;
    engine::Vec2 menuButtonHandOffset{23.0f, 24.0f};
    float questIntroTextGap = 40.0f;
    float questIntroTapDelay = 0.4f;

    // While it is set, no step can be shown and the hand stays hidden.
    static bool SuppressTutorialShow() { return _suppressTutorialShow; }
    static void SetSuppressTutorialShow(bool isSuppressed) { _suppressTutorialShow = isSuppressed; }

    static bool IsQuestTutorialType(TypeUpgradeTutorial type);
    static bool IsHomeButtonTutorialType(TypeUpgradeTutorial type);
    static bool IsQuestInPopupTutorialType(TypeUpgradeTutorial type);
    static bool IsClosetSoftTutorialType(TypeUpgradeTutorial type);
    static bool IsSkillSoftTutorialType(TypeUpgradeTutorial type);
    static bool IsHouseSoftTutorialType(TypeUpgradeTutorial type);

    // Null until the popup manager has created the overlay.
    static TutorialPopup* Find();
    // Null only without a popup manager.
    static TutorialPopup* FindOrCreate();
    // Ends the step, whether or not the overlay has been created.
    static void DismissCurrentStep();
    // The main screen is showing and nothing covers it.
    static bool CanActivateHomeTutorial();

    // The type None dismisses the current step.
    void ShowUpgradeTutorial(TypeUpgradeTutorial type, engine::Ref<engine::Object> holeTarget,
                             bool isSoft);
    bool IsSoftTutorialActive() const;
    void RefreshSoftHandVisibility();
    void EnsureShownOnTop();

    // Each moves the hole of a running soft step of its group.
    void RebindSoftClosetHole(engine::Ref<engine::Object> target);
    void RebindSoftSkillHole(engine::Ref<engine::Object> target);
    void RebindSoftHouseHole(engine::Ref<engine::Object> target);

    // Always at once. The current step stays as it is.
    void Hide(bool isDoAnimation = true, float delay = 0.0f) override;

private:
    // Steps: TutorialPopup.cpp.
    void OnHideCompleted() override;
    void UpdateStep(bool isSoft);
    void BeginStep(const engine::Ref<engine::Object>& target);
    void EndStep();
    void Deactivate();
    void SetTakesInput(bool takesInput);
    void SetInteractionMode();
    void PlaceHand();
    // The placement of a buy button's hand for the step shown, or none for another step.
    const HandPlacement* BuyButtonHand() const;
    engine::Task RunQuestIntro(engine::Ref<engine::Object> target);
    void EnsureQuestIntroVisuals();
    void SetQuestIntroShown(bool isShown);
    void PlaceQuestIntroText();
    void OnQuestIntroTapped();

    // Following the target: TutorialPopupHole.cpp.
    void OnLateFrame() override;
    engine::Task PlaceHole(const engine::Ref<engine::Object>& target);
    engine::Task SetHolePosition(engine::Ref<engine::Object> targetTransform, float timeDelay,
                                 bool matchTargetSize, std::optional<engine::Vec2> fallbackSize);
    void Rebind(const engine::Ref<engine::Object>& target);
    void Unbind();
    bool CanPointAtTarget() const;
    void FollowTarget();
    engine::Vec2 MatchingHoleSize() const;
    void HideHoleAndHand();

    static inline bool _suppressTutorialShow = false;

    bool _isSoftTutorial = false;
    engine::Ref<engine::Object> _holeFollowTarget;
    bool _holeFollowReady = false;
    bool _matchTargetSize = false;
    std::optional<engine::Vec2> _fallbackHoleSize;
    std::optional<engine::Vec2> _defaultHandPosition;
    engine::TaskHandle _placement;
    engine::Ref<engine::Object> _questTapCatcher;
    // In real time.
    double _questIntroTapEnableTime = 0.0;
};

} // namespace Quillon::UI

using Quillon::UI::TutorialPopup;
