#pragma once

#include "engine/assets/Sprite.h"
#include "engine/tween/Tween.h"
#include "engine/values/Color.h"
#include "foundation/ui/BasePopup.h"
#include "story/data/StoryChapterRuntime.h"

#include <array>
#include <memory>
#include <span>

namespace engine {
class CanvasGroup;
class Image;
class SkeletonPlayer;
class Text;
} // namespace engine

namespace Quillon::UI {

// The stage on which every chapter plays: a curtain, two portraits in the player's room and lines
// that type themselves out; in a sub-story, then a choice and its reward. It runs on real time.
// Its payload is a StoryChapterBuilder::Chapter or a chapter's id. Any of its parts may be missing.
class StoryLitePopup final : public BasePopup {
public:
    static constexpr int ChoiceCount = 3;
    // The sub-story in which a hand shows that the choices can be pressed.
    static constexpr char FirstChoiceTutorialChapterId[] = "B1-1";

    engine::Ref<engine::Text> speakerText;
    engine::Ref<engine::Text> bodyText;
    engine::Ref<engine::Button> buttonNext;
    engine::Ref<engine::Text> nextButtonText;
    std::array<engine::Ref<engine::Button>, ChoiceCount> choiceButtons;
    engine::Ref<engine::Object> choiceHand;
    engine::Vec2 choiceHandOffset{350.0f, 20.0f};
    engine::Ref<engine::Object> nameTagRoot;
    engine::Ref<engine::Image> leftPortrait;
    engine::Ref<engine::Image> rightPortrait;
    // Both are children of the root, so that the curtain can fall between them.
    engine::Ref<engine::Object> chatPanel;
    engine::Ref<engine::Object> contentFrame;
    engine::Ref<engine::Object> blocker;

    engine::Ref<engine::SkeletonPlayer> curtainSkeleton;
    std::string curtainInAnim = "in";
    std::string curtainOutAnim = "out";

    engine::Color dimColor{0.55f, 0.55f, 0.55f, 1.0f};
    engine::Vec2 nameTagLeftOffset{48.0f, 28.0f};
    engine::Vec2 nameTagRightOffset{-48.0f, 28.0f};
    // For the image on the name tag's root.
    engine::Sprite nameTagLeftSprite;
    engine::Sprite nameTagRightSprite;

    float typewriterSecondsPerChar = 0.03f;
    float typewriterMinDuration = 0.4f;
    float typewriterMaxDuration = 3.0f;

    float choiceSlideDuration = 0.3f;
    float choiceSlideStagger = 0.2f;
    float choiceSlideDistance = 300.0f;

    engine::Ref<engine::Button> buttonClaim;
    engine::Ref<engine::CanvasGroup> claimGroup;
    engine::Ref<engine::Text> claimRewardText;
    float claimFadeDuration = 0.5f;

    // The curtain is the only animation, whatever the arguments say.
    void Show(bool isDoAnimation = true, float delay = 0.0f) override;
    void Hide(bool isDoAnimation = true, float delay = 0.0f) override;
    void HideWithoutMarkingSeen(bool isDoAnimation = true, float delay = 0.0f);
    // Only once the curtain has lifted off the first page.
    bool HasFinishedShowing() const override;

    // Takes the same chapter in another language, and stays where it is in it.
    void RefreshLocalization(std::shared_ptr<const StoryChapterRuntime> chapter);

    void _OnButtonNext();
    void _OnButtonClaim();

protected:
    void OnDisabled() override;
    bool StaysActiveAfterImmediateHide() const override { return true; }

private:
    static constexpr int NoChoice = -1;

    enum class ChoiceIntroState { None, Pending, Playing, Done };

    struct ChoiceSlot {
        int index = 0;
        engine::Ref<engine::Object> object{};
        engine::Ref<engine::Text> text{};
        engine::Ref<engine::CanvasGroup> group{};
        engine::Vec2 home{};
    };

    // The lines: StoryLitePopup.cpp.
    std::span<const StoryLineRuntime> ActiveLines() const;
    const StoryLineRuntime* CurrentLine() const;
    bool IsOnLastLine() const { return _lineIndex >= std::ssize(ActiveLines()) - 1; }
    bool IsBeforeChoice() const;
    bool IsInBranch() const;
    void RefreshView(bool playLineEvent);
    void ShowNothing();
    void ShowNextLine();
    void ApplySpeaker(const StoryLineRuntime* line);
    void ApplyNameTagSide(StorySpeakerSide side);
    void ApplyPortraits(const StoryLineRuntime* line);
    void ClearPortraits();
    void Hop(StorySpeakerSide side);
    void StartTypewriter(const std::string& text);
    engine::Task Type(std::string text, float seconds);
    void StopTypewriter();
    void CompleteTypewriter();
    void SetButtonsInteractable(bool isInteractable);

    // Opening, closing and the curtain: StoryLitePopupCurtain.cpp.
    bool IsCurtainBusy() const { return _curtainAnimating || _sceneTransitioning; }
    void LocalizeLabels();
    void ResetForShow();
    void SetContentVisible(bool isVisible);
    void ApplyStoryWorldVisibility(bool storyVisible);
    void OnShowCovered();
    void OnShowRevealed();
    void BeginHideTransition(bool markSeen);
    void LeaveStage();
    void OnHideCovered();
    void FinishHide();
    void NotifyClosed(bool markSeen);
    void PlayLineEvent(const StoryLineRuntime* line);
    void PlayCurtainDrop();
    void OnCurtainDropped();
    void AdvanceAfterCurtainLifts();
    void OnCurtainLifted();
    void PlayCurtainAnim(const std::string& animName, engine::Callback<> onComplete);
    void ResetCurtain();
    void SetCurtainLayerTop();
    void SetCurtainLayerBehindChat();

    // The choice and its reward: StoryLitePopupChoices.cpp.
    void BindChoiceButtons();
    void SetChoiceMode(bool isOn);
    void ShowChoices();
    void PrepareChoiceIntro();
    void TryStartChoiceIntro();
    void OnChoiceIntroDone();
    void ResetChoiceIntro();
    bool AreChoicesOpen() const;
    void RefreshChoiceHand();
    void SelectChoice(int index);
    bool IsOnClaimLine() const;
    void TryShowClaimButton();
    void OnClaimFadedIn();
    void ResetClaimButton();
    std::string FormatClaimReward() const;

    static void SetActive(const engine::Ref<engine::Object>& object, bool isActive);
    static void SetActive(const engine::Ref<engine::Component>& component, bool isActive);

    std::shared_ptr<const StoryChapterRuntime> _chapter;
    int _lineIndex = 0;
    engine::Sprite _cachedLeftPortrait;
    engine::Sprite _cachedRightPortrait;
    engine::Tween _hop;
    engine::TaskHandle _typewriter;
    bool _isTyping = false;

    std::vector<ChoiceSlot> _choiceSlots;
    ChoiceIntroState _choiceIntroState = ChoiceIntroState::None;
    engine::Tween _choiceIntroSequence;
    engine::Tween _claimFadeTween;
    int _selectedChoiceIndex = NoChoice;
    int _choiceHandIndex = NoChoice;
    bool _showingChoices = false;
    bool _branchCompleted = false;
    bool _claimShown = false;
    bool _claimReady = false;

    // A curtain drop has covered the room, and waits for a tap to lift.
    bool _curtainDown = false;
    bool _curtainAnimating = false;
    bool _sceneTransitioning = false;
    bool _worldHiddenForStory = false;
    bool _hiding = false;
    // A close was asked for while the popup was still opening.
    bool _hideAfterReveal = false;
    bool _pendingHideMarkSeen = true;
    bool _closedNotified = false;
};

} // namespace Quillon::UI

using Quillon::UI::StoryLitePopup;
