#pragma once

#include "core/pk/PkEnemySession.h"
#include "core/visuals/IdolState.h"
#include "data/save/TypeCloset.h"
#include "engine/tween/Tween.h"
#include "engine/values/Decimal.h"
#include "foundation/content/HouseType.h"
#include "foundation/events/EventDispatcher.h"
#include "foundation/singletons/Singleton.h"

#include <memory>
#include <optional>
#include <string>

namespace engine {
class Camera;
class SpriteRenderer;
} // namespace engine

class IdolController;
class InputHandler;
class RoomVisualController;
class SpriteData;
class TouchSuggest;
struct EnemyDataSO;
struct RankFollowerItemData;
struct RoomPrefab;

// Runs the stream. It starts up once the tables are there, puts the room and the idol's outfit in
// place, pays the passive income, times the boosters and offers duels.
class GameController final : public Singleton<GameController> {
public:
    static constexpr int PKUnlockRankIndex = 2;

    // What one tap added to the pending donations.
    struct TapDonation {
        engine::Decimal roundedCoinAmount;
        engine::BigInteger wholeCoinsCrossed;
    };

    // For the camera: over how many seconds, and whether it is for the closet.
    static inline engine::Event<float, bool> ZoomOutCam;
    static inline engine::Event<float, bool> ZoomInCam;

    // Whether duels are offered at all, whether they run on the main screen rather than in their
    // popup, and the factor on their rewards.
    bool IsPkEnabled = false;
    bool IsNewPkMode = false;
    float ConvertRate = 0.0f;

    engine::Ref<::IdolController> IdolController;
    engine::Ref<::InputHandler> InputHandler;
    engine::Ref<::TouchSuggest> TouchSuggest;
    // The closet's backdrop, which fades in over the room.
    engine::Ref<engine::Object> _bg;

    static GameController* TryGetInstance() { return Instance(); }

    // Readiness. "Ready" means answered: a load that failed is ready too.
    bool IsInitialized() const { return _isInitialized; }
    bool IsSpriteDataReady() const { return _isSpriteDataReady; }
    bool IsRoomReady() const { return _isRoomReady; }
    bool IsWaitingForRoomContent() const { return _isWaitingForRoomContent; }
    bool HasRoomContentDownloadFailed() const { return _hasRoomContentDownloadFailed; }
    const std::string& RequiredRoomContentKey() const { return _requiredRoomContentKey; }

    // Gates. The static ones are false while there is no controller.
    static bool TryCanInteractWithGameplayUI();
    static bool TryCanChangeOutfit();
    static bool IsStoryPresenting();
    // Neither a story nor a hype phase is running.
    bool CanInteractWithGameplayUI() const;
    bool IsIdleMode() const;

    // Moves into the next house, which has been paid for. False changes nothing.
    bool UpdateData();
    // Shows the new room if it was held back for its story.
    void ApplyDeferredRoomVisual();
    // The picture of the bare room, or none.
    engine::Sprite TryGetCurrentRoomSprite();

    // The outfit on show: a previewed one, or else the equipped one.
    TypeCloset DisplayedClosetType() const;
    void UpdateSpriteData();
    void PreviewOutfit(TypeCloset type);
    void ClearPreview();
    void OnEquippedClosetChanged();

    // The view. Either of the first two may be null.
    engine::SpriteRenderer* GetIdolSpriteRenderer() const;
    engine::Camera* GetGameplayCamera() const;
    void ZoomCam(bool isZoomOut, float zoomDuration, bool isClothes);
    void TweenBackground(bool isVisible, float duration);
    void StartTouchSuggestCountdown();
    void StopTouchSuggest();
    void PlayDonateClaimHaptics();

    // Income.
    void InitializeIdleIncome();
    void StopIdleIncome();
    void ResetIdleIncomeProgress() { _idleIncomeRemainder = 0; }
    // Rounds the amount up to a hundredth of a coin.
    TapDonation AddCoinDonateFromTap(engine::Decimal coinAmount);
    // How many taps a second pay.
    int GetMaxTap() const;

    // The factors that the double-coin booster and a hype phase put on income.
    float AdsMultiplier() const { return _adsMultiplier; }
    float AutoMultiplier() const { return _autoMultiplier; }
    void SetAutoHypeActive(bool isActive);

    // The double-coin booster. Switching it on again extends it.
    void SetAdsBoostActive(bool isActive);
    float GetAdsBoostRemainingTime() const;
    void StartAdsBoostForDuration(float totalDuration, bool persist);
    void StopAdsBoostInternal(bool clearPersisted, bool notifyUi);

    // The auto-click booster, in the same way.
    void SetAutoClickActive(bool isActive);
    bool IsAutoClickActive() const { return _isAutoClickActive; }
    float GetAutoClickRemainingTime() const;
    void StartAutoClickForDuration(float totalDuration, bool persist);
    void StopAutoClickInternal(bool clearPersisted);

    // Both boosters keep their time through stories and restarts.
    void PauseBoostersForStory();
    void ResumeBoostersAfterStory();
    bool AreBoostersPausedForStory() const { return _boostersPausedForStory; }
    void TryRestoreBoostersAfterSplash();
    void PersistBoosterRemainingImmediate();

    // The offer of a duel.
    bool IsPkFeatureUnlocked() const;
    bool IsPkRequestAvailable() const { return _isPkRequestAvailable; }
    void RefreshPKUnlockState();
    // Withdraws the offer and counts down to the next.
    void StartPKCount();

    // The rival. A new one looks different from the last, and is of about the player's rank.
    bool CreatePkEnemySession(const EnemyDataSO* enemyData);
    // Keeps the rival that is held, or else draws one of the packaged ones.
    bool EnsurePkEnemySession();
    const std::optional<PkEnemySession>& CurrentPkEnemy() const { return _currentPkEnemy; }
    const PkEnemySession* TryGetCurrentPkEnemy() const;
    void ClearPkEnemySession() { _currentPkEnemy.reset(); }
    static const RankFollowerItemData* TryGetRandomPkEnemyRank();

private:
    static constexpr float AutoMultiplierDefault = 1.0f;
    static constexpr float AdsMultiplierDefault = 1.0f;
    static constexpr float AdsMultiplierOn = 2.0f;

    // Start-up and shut-down: GameController.cpp.
    void RegisterInstance() override;
    void MarkQuitting() override;
    void ReleaseInstance() override;
    void OnFirstFrame() override;
    void OnPause(bool isPaused) override;
    engine::Task IEStart();
    bool HasIdol() const;
    bool ResolveIdol();
    void InitData();
    void ResetSessionData();

    // The room: GameControllerRoom.cpp.
    engine::Task WaitForRequiredRoomContent();
    void UpdateRoomIconData();
    void UpdateRoomPrefab();
    void BeginRoomPrefabLoad(HouseType house);
    void CompleteRoomPrefabLoad(const RoomPrefab* prefab, const std::string& key, HouseType house,
                                int version);
    engine::Task TimeOutRoomLoad(int version);
    void PresentRoom();
    void ReleaseCurrentRoomInstance();
    RoomVisualController* CurrentRoomVisualController();
    void ProtectAdBreakAfterNewRoomReady();
    void EnterHouse(HouseType house);

    // What is seen and felt: GameControllerView.cpp.
    void ApplySpriteData(TypeCloset type);
    bool AcceptSpriteData(std::shared_ptr<SpriteData> data, TypeCloset type, int version);
    engine::SpriteRenderer* BackgroundRenderer();
    void FinishBackgroundFade(bool isVisible);
    void OnIdolStateChanged(IdolState state);
    engine::Task SuggestTouchWhenIdle();
    static bool CanShowTouchSuggest();
    engine::Task PulseClaimHaptics();

    // Income and boosters: GameControllerIncome.cpp and GameControllerBoosters.cpp.
    engine::Task EarnIdleIncome();
    void SetAdsMultiplier(float value);
    void SetAutoMultiplier(float value);
    engine::Task ExpireAutoHype();
    engine::Task ExpireAdsBoost(float seconds);
    engine::Task ExpireAutoClick(float seconds);
    void StartBoosters(float adsBoostSeconds, float autoClickSeconds);

    // The duel offer: GameControllerPk.cpp.
    void OnChangeRankFollower(EventName, const EventData&);
    engine::Task CountDownToPkOffer(bool isFirst);
    void SetPKButtonActive(bool isOn);

    bool _isDuplicate = false;
    bool _isInitialized = false;
    bool _isSpriteDataReady = false;
    bool _isRoomReady = false;
    bool _isWaitingForRoomContent = false;
    bool _hasRoomContentDownloadFailed = false;
    std::string _requiredRoomContentKey;

    // A load whose version is no longer the current one is stale.
    engine::Ref<engine::Object> _currentRoomInstance;
    engine::Ref<RoomVisualController> _currentRoomVisualController;
    std::string _currentRoomKey;
    HouseType _currentRoomType = HouseType::None;
    HouseType _inFlightRoomType = HouseType::None;
    HouseType _pendingAdBreakRoomProtection = HouseType::None;
    bool _pendingRoomVisualApply = false;
    int _roomLoadVersion = 0;
    engine::TaskHandle _roomTimeoutTask;

    int _spriteLoadVersion = 0;
    std::optional<TypeCloset> _previewClosetType;
    bool _isCameraZoomedOut = false;
    engine::Ref<engine::SpriteRenderer> _bgSpriteRenderer;
    float _bgDefaultAlpha = 1.0f;
    engine::Tween _bgFadeTween;
    engine::TaskHandle _touchSuggestTask;
    engine::TaskHandle _claimHapticsTask;

    engine::Decimal _idleIncomeRemainder;
    engine::TaskHandle _idleIncomeTask;
    float _adsMultiplier = AdsMultiplierDefault;
    float _autoMultiplier = AutoMultiplierDefault;
    float _autoHypeTime = 0.0f;
    engine::TaskHandle _autoHypeTask;

    // The end times are in game time.
    bool _isAutoClickActive = false;
    double _boostEndTime = 0.0;
    double _autoClickEndTime = 0.0;
    engine::TaskHandle _adsBoostTask;
    engine::TaskHandle _autoClickTask;
    bool _hasRestoredBoostersThisSession = false;
    bool _boostersPausedForStory = false;
    float _storyPausedAdsBoostRemaining = 0.0f;
    float _storyPausedAutoClickRemaining = 0.0f;

    std::optional<PkEnemySession> _currentPkEnemy;
    int _lastPkEnemyVisualIndex = -1;
    bool _isPkRequestAvailable = false;
    bool _isPkFeatureUnlocked = false;
    bool _isFirstPKCountdown = true;
    engine::TaskHandle _pkCountdownTask;
};
