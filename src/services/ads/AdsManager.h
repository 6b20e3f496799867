/*
 * Declares the one service through which the game loads, shows and asks about ads. Rewarded,
 * interstitial and banner ads go through the MAX mediation, app-open and native ads through AdMob,
 * and each network has its own readiness flag. A full-screen show is carried by a shared context
 * that passes from the show call through the ad's events to its completion. Load flags and retry
 * counters are held separately for each kind, so trouble with one does not use up the attempts of
 * another. ConfigureSession and the mediation's ready event are both needed before the first loads
 * and the ad-break flow can begin.
 */
#pragma once

#include "engine/values/DateTime.h"
#include "foundation/events/EventName.h"
#include "foundation/singletons/Singleton.h"
#include "sdk/utilities/ConcurrentQueue.h"
#include "services/ads/AdsType.h"

#include <any>
#include <limits>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

// A forward declaration is enough, since the header holds this type only through shared pointers.
class FullScreenNativeAd;

namespace platform {
// These types stay incomplete here. A source file that creates or reads a std::optional of one of
// them needs its full definition.
class AppOpenAd;
struct AdError;
struct AdValue;
struct MediationAdInfo;
} // namespace platform

// The ad service. It keeps an ad of each kind loaded and shows one full-screen ad at a time, with
// the game held still. Every show ends in exactly one of its caller's closed and failed callbacks.
// All of its times are real time, which runs on under an ad.
class AdsManager final : public Singleton<AdsManager> {
public:
    // A round goes from Counting, while the delay runs down, to Ready, while a fitting moment is
    // awaited, and to Presenting once the popup is up. The end of the popup leads back to
    // Counting. Inactive means that no timer is running.
    ENGINE_NESTED_ENUM(AdBreakState, Inactive, Counting, Ready, Presenting);
    // Each reason holds the ad break back for its own number of seconds, given by
    // ProtectionSeconds in AdsManagerAdBreak.cpp. RewardedCompleted takes its length from remote
    // config and also moves a second block time of its own.
    enum class AdBreakProtectionReason {
        OutfitUnlocked,
        RoomUnlocked,
        DonateClaimed,
        StoryCompleted,
        HypeEnded,
        RewardedCompleted,
    };

    AdsManager() = default;
    // Listeners and tasks are bound to this object's address, so a copy would not receive their
    // calls.
    AdsManager(const AdsManager&) = delete;

    // Ads are removed, or the no-ads gift is running. Rewarded ads are never affected.
    static bool IsNonRewardAdsDisabled();
    static bool IsIapPurchaseInFlight();
    // False while no ad service exists, so an offer is not held back on account of a country that
    // nobody has reported.
    static bool IsRemoveAdsUiBlockedByCountry();
    // IsFullScreenAdShowing and ProtectAdBreak, for callers that may run without an ad service.
    static bool IsAnyFullScreenAdShowing();
    static void TryProtectAdBreak(AdBreakProtectionReason reason);

    // There is nothing more to wait for: the mediation is up, or could not be started.
    bool IsAdsPrivacyFlowCompleted() const { return _isMaxInitialized || _maxInitializationFailed; }
    // Speaks for the mediation alone. IsInitialized also waits for AdMob, on which app-open and
    // native ads depend.
    bool CanRequestAds() const { return _isMaxInitialized; }
    bool IsInitialized() const { return _isMaxInitialized && _isAdMobInitialized; }
    // Empty until the mediation is ready, and still empty afterwards if it reported no country.
    const std::string& MaxCountryCode() const { return _maxCountryCode; }
    bool IsRemoveAdsUiBlockedForCountry() const;

    // This launch. Only the first configuration counts; until then no time has elapsed.
    void ConfigureSession(bool isFirstSession, double sessionStartedAtUnscaledTime);
    float GetSessionElapsedSeconds() const;
    // False for any positive number of seconds until the session is configured, because the
    // elapsed time is then zero.
    bool IsSessionElapsedAtLeast(float seconds) const;
    float GetRemainingSessionDelay(float seconds) const;

    // The gameplay timers, which start once the claim tutorial is known to be complete.
    float GetTimersElapsedSeconds() const;
    bool IsTimersElapsedAtLeast(float seconds) const;
    // Returns the whole delay until the timers are anchored, however long that takes, so the
    // result is not a promise of when the delay will end.
    float GetRemainingTimersDelay(float seconds) const;

    // A true answer does not promise a show. For interstitials the frequency cap is left out,
    // which is why the ad break also asks CanShowInterstitialNow.
    bool IsAvailable(AdsType type);
    // Gives no result of its own. Poll IsAvailable to learn whether an ad has arrived.
    void Load(AdsType type);
    bool IsFullScreenAdShowing() const { return _isFullScreenAdShowing; }

    // Each tells whether a show started. An earned reward comes just before the closed callback.
    // A rewarded ad that fails also opens the no-ads popup.
    bool ShowRewarded(std::string_view placement, engine::Callback<> onRewardEarned,
                      engine::Callback<> onClosed = {}, engine::Callback<> onFailed = {});
    bool ShowInterstitial(std::string_view placement, engine::Callback<> onRewardEarned,
                          engine::Callback<> onClosed = {}, engine::Callback<> onFailed = {});
    bool ShowAppOpen(std::string_view placement, engine::Callback<> onClosed = {},
                     engine::Callback<> onFailed = {});
    void HandleFullScreenClosed(AdsType type);
    // Going back to Never makes the time since the last interstitial infinite, so the cap no
    // longer holds the next one back.
    void ResetInterstitialCap() { _lastInterstitialShownAtUnscaledTime = Never; }

    // The launch's app-open ad, which waits for its load until the splash stops it.
    bool IsAppOpenAllowedForCurrentSession() const;
    void PrepareSplashAppOpen();
    void ShowSplashAppOpen(std::string_view placement, engine::Callback<> onFinished);
    void StopWaitingForSplashAppOpen();
    // Ends a launch ad that was told to show and has not closed, as one that failed.
    void AbandonSplashAppOpen();
    bool IsSplashAppOpenRequestActive() const;
    bool HasSplashAppOpenStarted() const;

    // The request stands until it is withdrawn. True when the banner is on screen now.
    bool ShowBanner(std::string_view placement);
    void HideBanner();
    void DestroyBanner();
    bool IsBannerVisible() const;
    // The two conditions may be met in either order. Whether the banner is unlocked for the player
    // is a separate question, answered by IsBannerSessionUnlocked.
    bool CanLoadBannerForSession() const { return _sessionConfigured && _isMaxInitialized; }
    bool IsBannerSessionUnlocked() const;

    // The ad break, and the remove-ads prompt that may follow it.
    void BeginAdBreakFlow();
    // Can lengthen the wait but not shorten it: when protections overlap, the latest end time
    // stands. The countdown itself runs on meanwhile.
    void ProtectAdBreak(AdBreakProtectionReason reason);
    // Gives the player a whole regular delay from now. If the flow cannot count yet, the wish is
    // remembered until it can. Does nothing once ads have been removed.
    void ResetAdBreakCountdownAfterTicketPurchase();
    bool IsAdBreakInProgress() const;
    void NotifyRemoveAdsPopupShown();
    void NotifyRemoveAdsPopupClosed();

    // The coming return to the foreground is the store's, not the player's.
    void NotifyPurchaseStarted() { _ignoreNextForegroundAfterPurchase = true; }
    void RefreshRemoveAdsState();

    // Test mode puts the network's sample units in place of the app-open and native ones.
    bool _adsTest = false;
    // The units should be filled in before RegisterInstance runs, as it checks them for blanks and
    // starts the mediation straight away.
    std::string _maxRewardedAndroid;
    std::string _maxInterstitialAndroid;
    std::string _maxBannerAndroid;
    std::string _admobAppOpenAndroid;
    std::string _admobNativeAppOpenAndroid;
    std::string _admobNativeEndcardAndroid;
    // Limits the retries, not the loads: with 3, one failed load can be followed by three more
    // tries before the counter has to be reset.
    int _maxRetryAttempts = 3;
    float _retryBaseDelaySeconds = 2.0f;
    float _retryMaxDelaySeconds = 30.0f;
    // Hides the game between an interstitial and its end-card.
    engine::Ref<engine::Object> _aoaBg;

    static constexpr std::string_view AdBreakInterstitialPlacement = "ad_break";

private:
    // Owned jointly, so a suspended task or a pending callback can keep the context of its show
    // alive after _activeShow has let go of it.
    struct FullScreenShowContext;
    using ShowPtr = std::shared_ptr<FullScreenShowContext>;
    using NativeSlotPtr = std::shared_ptr<FullScreenNativeAd>;
    using AppOpenAdPtr = std::shared_ptr<platform::AppOpenAd>;
    using PaidAdInfo = std::optional<platform::MediationAdInfo>;

    // Minus infinity makes the time since the last show infinite, so a cap of any length has
    // already run out. Zero would not do: 20 seconds into the clock, a 60-second cap would still
    // hold as though an ad had been shown at 0.
    static constexpr double Never = -std::numeric_limits<double>::infinity();

    // Start-up and shut-down: AdsManager.cpp.
    void RegisterInstance() override;
    void ReleaseInstance() override;
    void OnFrame() override;
    void SetSubscribed(bool isSubscribed);
    void InitializeMax();
    void WarnOfMissingAdUnits() const;
    void OnMaxInitialized(const std::string& countryCode);
    void InitializeAdMob();
    void TryLoadInitialAds();
    float GetNextRetryDelay(int attempt) const;
    void ScheduleRetry(int& attempt, engine::TaskHandle& task, void (AdsManager::*load)());
    engine::Task RetryAfter(float seconds, engine::TaskHandle* task, void (AdsManager::*load)());

    // The life of a show: AdsManagerShows.cpp.
    ShowPtr CreateFullScreenContext(AdsType type, std::string placement,
                                    engine::Callback<> onRewardEarned, engine::Callback<> onClosed,
                                    engine::Callback<> onFailed, bool isSplashAppOpen = false,
                                    bool bypassFrequencyCap = false);
    ShowPtr GetActiveContext(AdsType type) const;
    bool IsOpen(const ShowPtr& show) const;
    void HandleFullScreenOpened(AdsType type);
    void HandleFullScreenImpression(AdsType type);
    void GrantReward(ShowPtr show);
    void FailActiveShow(AdsType type);
    // Takes its own share of the show, so the context outlives a reset of _activeShow while the
    // show is being completed.
    void CompleteShowClosed(ShowPtr show);
    void CompleteShowFailed(ShowPtr show);
    void LogFinalFullScreenShowFailure(FullScreenShowContext& show);
    void ReleaseFullScreenContext(const ShowPtr& show);
    void SetGameplayPausedForFullscreenAd(bool isPaused);
    void RefreshHypePause() const;
    static std::string GetFullScreenPlacement(const FullScreenShowContext& show);

    // The mediation's events: AdsManagerMediation.cpp.
    void RegisterMaxCallbacks();
    void UnregisterMaxCallbacks();
    void ReportFullScreenRevenue(AdsType type, const PaidAdInfo& adInfo);
    static bool IsAdUnit(std::string_view adUnitId, std::string_view expected);
    static std::string ResolveMaxPlacement(const PaidAdInfo& adInfo, std::string_view fallback);

    // AdsManagerRewarded.cpp.
    void LoadMaxRewarded();
    bool TryShowMaxRewarded(const ShowPtr& show);
    void OnRewardedLoaded();
    void OnRewardedLoadFailed(const platform::AdError& error);
    void OnRewardedDisplayed();
    void OnRewardedClicked();
    void OnRewardedDisplayFailed(const platform::AdError& error);
    void OnRewardedHidden();
    void OnRewardedReceivedReward();
    void OnRewardedRevenuePaid(const PaidAdInfo& adInfo);
    void HandleRewardedClosed();
    // The show is passed by value, as in the other tasks, because the task is suspended after its
    // caller has returned and a reference could by then be dangling.
    engine::Task WaitForLateReward(ShowPtr show);
    void CompleteRewardedClosed(ShowPtr show);

    // AdsManagerInterstitial.cpp.
    bool IsInterstitialAllowedForCurrentSession() const;
    bool CanShowInterstitialNow() const;
    bool IsInterstitialBlockedByPolicy(std::string_view placement) const;
    bool IsInterstitialReadyToShow(std::string_view placement);
    void LoadMaxInterstitial();
    bool TryShowInterstitialBehindCover(const ShowPtr& show);
    engine::Task ShowInterstitialNextFrame(ShowPtr show);
    bool TryShowMaxInterstitial(const ShowPtr& show);
    void OnInterstitialLoaded();
    void OnInterstitialLoadFailed(const platform::AdError& error);
    void OnInterstitialDisplayed();
    void OnInterstitialClicked();
    void OnInterstitialDisplayFailed(const platform::AdError& error);
    void OnInterstitialHidden();
    void OnInterstitialRevenuePaid(const PaidAdInfo& adInfo);
    void HandleInterstitialClosed(const ShowPtr& show);
    void FinishInterstitialChain(const ShowPtr& show);

    // AdsManagerAdBreak.cpp.
    bool TryAnchorGameplayTimers();
    void OnClaimTutorialCompleted(EventName event, const std::any& payload);
    void OnHypeEnded();
    void TryStartAdBreakFlow();
    void ScheduleAdBreak(float delay);
    void StopAdBreakTimer();
    engine::Task RunAdBreakTimer(float delay);
    engine::Task WaitUntilAdBreakCanPresent();
    // Not const, because the check updates _waitForAutoHype through ShouldWaitForAutoHype.
    bool CanPresentAdBreak();
    bool ShouldWaitForAutoHype();
    bool TryShowAdBreakPopup();
    void SetAdBreakPopupActive(bool isActive);
    void OnAdBreakFinished();

    // AdsManagerPrompt.cpp.
    bool CanOfferRemoveAds() const;
    void TryScheduleRemoveAdsPromptAfterAdBreak();
    engine::Task ShowRemoveAdsPromptWhenClear();
    void StartRemoveAdsPromptCooldown();
    void ResetRemoveAdsPrompt();

    // AdsManagerBanner.cpp.
    bool CanPresentBanner() const;
    void ScheduleFirstSessionBannerRefresh();
    engine::Task RefreshBannerWhenUnlocked();
    void OnTutorialStepCompleted(EventName event, const std::any& payload);
    void RefreshBannerVisibility();
    void CreateMaxBannerIfNeeded();
    bool ShowMaxBannerInternal();
    void HideMaxBannerInternal();
    void DestroyMaxBannerInternal();
    void DiscardBannerView();
    void OnBannerLoaded();
    void OnBannerLoadFailed(const platform::AdError& error);
    void OnBannerClicked();
    void OnBannerRevenuePaid(const PaidAdInfo& adInfo);
    void CompleteBannerShowResult(bool success);

    // AdsManagerAppOpen.cpp.
    bool CanShowAppOpenNow() const;
    bool IsAppOpenPlacementReady();
    void LoadAppOpenPlacement();
    bool IsAppOpenBlockedByPolicy(std::string_view placement) const;
    bool IsAppOpenBlockedBySession(std::string_view placement) const;
    bool IsAppOpenReadyToShow(std::string_view placement);
    bool TryShowAppOpenContext(const ShowPtr& show);
    bool CanRequestSplashAppOpen() const;
    engine::Task WaitForSplashAppOpen(ShowPtr show);
    void BeginAppOpenPresentation(FullScreenShowContext& show, bool showEndcardCover);
    void EndAppOpenPresentation(FullScreenShowContext& show);
    void SetCoverVisible(bool isVisible);

    // Google's app-open ad object: AdsManagerAdMob.cpp.
    std::string AppOpenAdUnit() const;
    bool IsAppOpenAvailable();
    bool IsAppOpenAdOnScreen() const;
    void LoadAppOpen();
    void OnAppOpenLoaded(int generation, AppOpenAdPtr ad,
                         const std::optional<platform::AdError>& error);
    void KeepAppOpenAd(AppOpenAdPtr ad);
    void AttachAppOpenEvents(platform::AppOpenAd& ad);
    void OnAppOpenOpened();
    void OnAppOpenClosed();
    void OnAppOpenDisplayFailed(const platform::AdError& error);
    void OnAppOpenImpression();
    void OnAppOpenClicked();
    void OnAppOpenPaid(const std::optional<platform::AdValue>& value);
    bool TryShowGoogleAppOpen(const ShowPtr& show);
    void RecycleAppOpenAd();
    void DestroyAppOpenAd();

    // AdsManagerNative.cpp.
    void EnsureNativeSlot(NativeSlotPtr& slot, std::string_view unit, int countdownSeconds);
    bool CanLoadNativeAds() const;
    void LoadNativeAds();
    void RetryNativeAds();
    bool TryShowNativeContext(const ShowPtr& show, NativeSlotPtr slot, bool isEndcard);
    bool PresentNativeSlot(const ShowPtr& show);
    engine::Task WatchNativePresentationStart(ShowPtr show);
    void CheckAbandonedNativePresentation(const ShowPtr& show);
    void RecoverNativePresentation(const ShowPtr& show, bool success, const std::string& error);
    void MarkNativeOpened(const ShowPtr& show);
    void HandleNativeImpression(const ShowPtr& show, const std::string& level);
    void HandleNativeCompleted(ShowPtr show, const std::string& error);
    void LogNativeShowResult(FullScreenShowContext& show, bool success);
    void DisposeFailedNativeSlot(NativeSlotPtr slot);
    void DestroyNativeAds();

    // Ad removal and trips to the background: AdsManagerInterruptions.cpp.
    void OnRemoveAdsChanged(EventName event, const std::any& payload);
    void ApplyAdRemoval();
    void DestroyNonRewardedAds();
    void OnPause(bool isPaused) override;
    void TryShowForegroundAppOpen();
    engine::Task WatchAbandonedFullscreenShow(ShowPtr show);
    void AbandonFullscreenShow(const ShowPtr& show);

    // Why an ad was refused: AdsManagerDiagnostics.cpp.
    static void LogAdsSkip(std::string_view kind, std::string_view placement,
                           std::string_view reason, std::string_view detail);
    void LogBannerSkip(std::string_view reason) const;
    static std::string DescribeNonRewardAdsDisableState();
    static std::string DescribeSessionAllowance(int firstAllowedLaunch);
    static std::string DescribeFrequencyCap(double lastShownAt, int capSeconds);
    static std::string DescribeAppOpenSwitches();
    std::string DescribeActiveType() const;
    std::string DescribeSplashGateState() const;
    std::string DescribeBannerGateState() const;

    // Set first thing in ReleaseInstance. Answers from the networks can still arrive after that,
    // and their handlers look here before they change anything.
    bool _isDisposed = false;
    bool _maxCallbacksRegistered = false;
    // Also tells a working instance from a duplicate at release, since a duplicate returns from
    // RegisterInstance before reaching InitializeMax.
    bool _maxInitializationStarted = false;
    // Means that Initialize threw an exception. A mediation that simply has not answered yet
    // leaves both this and _isMaxInitialized false.
    bool _maxInitializationFailed = false;
    bool _isMaxInitialized = false;
    // Claimed when the request goes out, whereas _isAdMobInitialized waits for the answer. In
    // between, app-open and native ads count as unavailable.
    bool _adMobInitializationStarted = false;
    bool _isAdMobInitialized = false;
    // This flag and the next mark the first loads of MAX and AdMob apart, because the two networks
    // become ready at different times.
    bool _maxInitialAdsLoaded = false;
    bool _appOpenInitialLoadStarted = false;
    std::string _maxCountryCode;
    // The mediation's handlers are tied to this, and go with it.
    std::optional<engine::Referable> _maxSubscription;

    // Until this is set, the start time below is only a placeholder, and the elapsed time is given
    // as 0 instead of being measured from it.
    bool _sessionConfigured = false;
    bool _isFirstSession = false;
    double _sessionStartedAtUnscaledTime = 0.0;
    // Set once both the session is configured and the claim tutorial is saved as complete. The
    // anchor time means nothing before then.
    bool _timersAnchored = false;
    double _timersAnchorUnscaledTime = 0.0;

    ShowPtr _activeShow;
    int _nextFullScreenTransactionId = 0;
    // Keeps an ad break from opening over another full-screen ad, as CanPresentAdBreak refuses
    // while it is set.
    bool _isFullScreenAdShowing = false;
    bool _isGameplayPausedForAd = false;
    float _timeScaleBeforeFullscreenAd = 1.0f;
    double _lastInterstitialShownAtUnscaledTime = Never;
    double _lastAppOpenShownAtUnscaledTime = Never;

    // While set, the ad-break countdown stands still, no break is presented and the waiting break
    // requests no loads.
    bool _applicationPaused = false;
    bool _hasEnteredBackground = false;
    bool _ignoreNextForegroundAfterFullScreenAd = false;
    bool _ignoreNextForegroundAfterPurchase = false;
    engine::TaskHandle _abandonedFullscreenWatchTask;

    bool _maxRewardedIsLoading = false;
    bool _maxRewardedClickTracked = false;
    // ScheduleRetry takes this counter and the handle below by reference and writes to both, so
    // they have to live as long as the service. The other kinds keep pairs of their own.
    int _maxRewardedRetryAttempt = 0;
    engine::TaskHandle _maxRewardedRetryTask;

    bool _maxInterstitialIsLoading = false;
    bool _maxInterstitialClickTracked = false;
    int _maxInterstitialRetryAttempt = 0;
    engine::TaskHandle _maxInterstitialRetryTask;

    // Moves together with the timer task: ScheduleAdBreak sets Counting, and StopAdBreakTimer goes
    // back to Inactive.
    AdBreakState _adBreakState = AdBreakState::Inactive;
    engine::TaskHandle _adBreakTimerTask;
    // Records that the game has asked for ad breaks. _adBreakFlowStarted follows once the session,
    // the mediation and the tuning values allow them, and ScheduleAdBreak does nothing until then.
    bool _adBreakFlowRequested = false;
    bool _adBreakFlowStarted = false;
    // Raised before the popup plays and lowered when it finishes, so a second finish report is
    // recognised and ignored.
    bool _isAdBreakPopupActive = false;
    // Marks a countdown whose end uses up the first-interstitial delay. The save is written only
    // when the countdown runs out, so a player who quits halfway still has the first delay ahead
    // in the next launch.
    bool _pendingFirstInterDelay = false;
    // Carries a ticket purchase made before the flow could count over to TryStartAdBreakFlow,
    // which uses it up.
    bool _useRegularDelayForNextAdBreak = false;
    // Keeps the break waiting once hype has come near, even if the value falls again before the
    // hype phase is over.
    bool _waitForAutoHype = false;
    // Makes the countdown leave out the real time of a single frame. The next tick uses the flag
    // up.
    bool _skipNextAdBreakTimerDelta = false;
    // Every protection can move this time, while the one below is moved by finished rewarded ads
    // alone.
    double _adBreakBlockedUntilUnscaledTime = 0.0;
    double _rewardedInterBlockedUntilUnscaledTime = 0.0;

    bool _hasShownRemoveAdsPromptThisSession = false;
    double _lastRemoveAdsPromptShownAtUnscaledTime = Never;
    // OnMaxInitialized stops this task when the country turns out to block remove-ads offers.
    engine::TaskHandle _removeAdsPromptTask;

    bool _bannerCreated = false;
    bool _bannerIsLoading = false;
    // Availability needs this together with _bannerCreated, so a view that exists but has not
    // loaded does not count.
    bool _bannerIsLoaded = false;
    bool _bannerTrackingVisible = false;
    // What the caller wants, as opposed to what is on screen. It is looked at again when the
    // mediation becomes ready and when the claim tutorial is completed, so an early request is not
    // lost.
    bool _bannerRequestedVisible = false;
    bool _bannerSuppressedByAppOpen = false;
    bool _bannerShowResultPending = false;
    std::string _bannerPlacement = "gameplay";
    int _bannerRetryAttempt = 0;
    engine::TaskHandle _bannerRetryTask;
    engine::TaskHandle _firstSessionBannerDelayTask;

    AppOpenAdPtr _appOpenAd;
    bool _appOpenIsLoading = false;
    bool _appOpenClickTracked = false;
    bool _appOpenPaidTracked = false;
    int _appOpenLoadGeneration = 0;
    int _appOpenRetryAttempt = 0;
    engine::TaskHandle _appOpenRetryTask;
    engine::DateTime _appOpenLoadedAtUtc;
    std::string _appOpenRevenuePlacement;
    engine::TaskHandle _splashAppOpenWaitTask;

    // Declared before the slots, which feed it until they are gone.
    tvk::ConcurrentQueue<engine::Callback<>> _nativeCallbacks;
    // IsAvailable answers true for native ads when either slot is ready, so it does not tell a
    // caller which of the two could be shown.
    NativeSlotPtr _nativeAppOpenAd;
    NativeSlotPtr _nativeEndcardAd;
};

using AdBreakProtectionReason = AdsManager::AdBreakProtectionReason;
