#pragma once

#include "engine/tween/Tween.h"
#include "foundation/singletons/Singleton.h"
#include "story/tutorial/HoleRenderData.h"
#include "ui/ScreenNames.h"

#include <array>
#include <optional>
#include <string_view>

namespace engine {
class Button;
class Image;
} // namespace engine

class InputHandler;
class TutorialRaycastFilter;

// Leads a new player through tapping, the hype meter and the first claim, under a dark mask with a
// hole in the shape of what matters. The steps that are done survive a restart; the taps do not.
class TutManager final : public Singleton<TutManager> {
public:
    enum class TutorialState {
        Initializing,
        FirstTap,
        WaitingForTenTaps,
        HypeTutorial,
        WaitingForFirstHypeEnd,
        PreparingClaim,
        ClaimDonate,
        Completed,
    };
    enum class TutorialVisualPhase { None, FirstTap, WaitingForTenTapsHand, Hype, ClaimDonate };
    enum TextIndex {
        TapTextIndex,
        HypeTextIndex,
        TapToContinueTextIndex,
        CollectTextIndex,
        TextCount
    };

    // The preferences that say which steps are done.
    static constexpr std::string_view FirstTapKey = "PREF_GAMEPLAY_TUT_FIRST_TAP_COMPLETE";
    static constexpr std::string_view HypeKey = "PREF_GAMEPLAY_TUT_HYPE_COMPLETE";
    static constexpr std::string_view ClaimKey = "PREF_GAMEPLAY_TUT_CLAIM_COMPLETE";
    static constexpr std::array ProgressKeys{FirstTapKey, HypeKey, ClaimKey};

    // Times are in real seconds.
    int _manualTapTarget = 10;
    float _tapToContinueDelay = 2.0f;

    // The mask. The second sprite shapes the hole over the hype meter.
    engine::Ref<engine::Image> _maskImage;
    std::shared_ptr<const engine::Shader> _maskShader;
    engine::Sprite _mask2Texture;
    float _holeEdgeSoftness = 16.0f;
    engine::Vec2 _firstTapHolePadding;
    engine::Vec2 _hypeHolePadding;
    engine::Vec2 _claimHolePadding;

    // The hand, its two pictures, and where it stands from the middle of the hole.
    engine::Ref<engine::Image> _hand;
    engine::Sprite _hand1;
    engine::Sprite _hand2;
    engine::Vec2 _firstTapHandOffset{152.0f, -103.0f};
    engine::Vec2 _claimHandOffset{70.0f, -70.0f};
    // Degrees: the hand stands so at the idol, and so at the claim button, whose amount it leaves
    // to be read.
    float _handRotation = 0.0f;
    float _claimHandRotation = 0.0f;

    std::array<engine::Ref<engine::Object>, TextCount> _texts;
    float _textScaleDuration = 0.5f;
    float _textMinScaleMultiplier = 0.9f;

    // The switch of every tutorial and hint. It is off without the remote tuning.
    static bool IsTutorialEnabled();
    // The first claim has been made, or the tutorial skipped. It needs no instance.
    static bool IsClaimTutorialDone();
    // Marks every tutorial step done.
    static void ApplyDisabledTutorialProgress(bool notifyClaimCompleted);

    // It has decided whether to run; until then the other answers mean nothing.
    bool IsTutorialInitialized() const { return _isInitialized; }
    // Its overlay is visible, or about to be.
    bool IsShowingTutorial() const { return _isVisualVisible || _isVisualPending; }
    bool IsGameplayTutorialCompleted() const;
    bool IsSettingsBlockedByTutorial() const;

    // Hides its visuals while a popup covers the main screen.
    void SetOverlayVisualSuppressed(bool isSuppressed);

private:
    // The steps: TutManager.cpp.
    void OnFirstFrame() override;
    void ReleaseInstance() override;
    engine::Task StartWhenReady();
    bool TryFindDependencies();
    void SkipTutorial();
    void ShowHomeHints();
    void Resume();
    void SubscribeEvents();
    void UnsubscribeEvents();
    void ReleaseInput();
    void BeginFirstTapStep();
    void WaitForTenTaps();
    void OnManualTapAccepted();
    void BeginHypeStep();
    void StartTapToContinue();
    engine::Task WaitForTapToContinue();
    void CompleteHypeStep();
    engine::Task UnblockTapsNextFrame();
    void OnHypeAnimStop();
    engine::Task PrepareClaimStep();
    engine::Button* FindUsableClaimButton() const;
    void BeginClaimStep(engine::Button& button);
    void SetClaimButton(engine::Button* button);
    void OnClaimClicked();

    // What is seen of them: TutManagerVisuals.cpp.
    void OnBeforeCanvases() override;
    void PrepareVisuals();
    bool EnsureMaterial();
    void ReleaseMaterial();
    void ShowVisualPhase(TutorialVisualPhase phase);
    void HideVisualPhase();
    void ClearScreen();
    void TryShowPendingPhase();
    void ShowPhaseObjects();
    std::optional<HoleRenderData> ComputeHole() const;
    std::optional<HoleRenderData> HoleOverIdol() const;
    std::optional<HoleRenderData> HoleOverImage(const engine::Image* image,
                                                const engine::Sprite& shape,
                                                engine::Vec2 padding) const;
    void MoveHole(const HoleRenderData& hole);
    void SetTutorialRaycastBlocking(bool isBlocking, engine::Object* allowedTarget);
    void HideAllVisualObjects(bool keepsHand);
    void SetHandShown(bool isShown);
    engine::Task AnimateHand();
    void SetTextShown(int index, bool isShown);

    TutorialState _state = TutorialState::Initializing;
    bool _isInitialized = false;
    bool _firstTapCompleted = false;
    bool _hypeTutorialCompleted = false;
    bool _claimTutorialCompleted = false;
    bool _eventsSubscribed = false;
    int _acceptedManualTapCount = 0;
    engine::Ref<GamePlayUI> _mainScreen;
    engine::Ref<InputHandler> _input;
    engine::Ref<engine::Button> _claimButton;
    engine::TaskHandle _tapToContinueTask;
    engine::TaskHandle _claimPreparationTask;

    TutorialVisualPhase _visualPhase = TutorialVisualPhase::None;
    bool _isVisualPending = false;
    bool _isVisualVisible = false;
    bool _overlayVisualSuppressed = false;
    std::shared_ptr<engine::Material> _material;
    // What the material shows; none until the phase has been drawn.
    std::optional<HoleRenderData> _appliedHole;
    engine::Ref<TutorialRaycastFilter> _raycastFilter;
    std::array<engine::Vec2, TextCount> _textBaseScales;
    std::array<engine::Tween, TextCount> _textPulses;
    engine::TaskHandle _handTask;
};
