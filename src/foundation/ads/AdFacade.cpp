/*
 * Sends ad requests to a single provider and reports their progress as events. A full-screen show
 * passes its checks, raises `_isShowingAd` through BeginShow and goes to the provider, whose
 * callbacks end in FinishShow or FailShow. Those lower the flag before they tell anyone, so a
 * listener may start the next ad. Rewarded, interstitial and app-open ads share the flag and so
 * exclude one another; banners stand outside it. EnsureProvider supplies a stub until a real
 * provider is given.
 */
#include "foundation/ads/AdFacade.h"

#include "engine/log/Log.h"
#include "engine/values/Format.h"
#include "foundation/GameHooks.h"
#include "foundation/ads/StubAdsProvider.h"

namespace ZORTool::SDK {

namespace {

// Gives events and logs a usable name: "  shop " becomes "shop", and a blank one becomes
// "unknown".
std::string PlacementName(std::string_view where) {
    return std::string(engine::IsBlank(where) ? "unknown" : engine::Trim(where));
}

// Either reason is enough. Interstitial, app-open and banner ads ask this; rewarded ads do not,
// since the player chooses them.
bool AreNonRewardedAdsBlocked() {
    return GameHooks::isRemoveAds() || GameHooks::isNoAdsEffectActive();
}

} // namespace

bool AdFacade::IsUsingStubProvider() const {
    // Also false before there is a provider, because casting a null pointer yields null.
    return dynamic_cast<const StubAdsProvider*>(_provider.get()) != nullptr;
}

void AdFacade::InitSdk(Provider realProvider) {
    if (realProvider) {
        _provider = std::move(realProvider);
    }
    const Provider provider = EnsureProvider();
    if (_isInitialized) {
        Log("InitSdk skipped — already initialized.");
        return;
    }
    // Counts the initialisations that get past the check above, which CanShowInterstitial compares
    // with its minimum.
    ++_sessionCount;
    provider->Init({this, &AdFacade::OnProviderReady});
}

void AdFacade::SetProvider(Provider provider) {
    if (provider) {
        // Has to come first: with the flag still set, InitSdk would store the new provider and
        // return before calling Init on it.
        _isInitialized = false;
        InitSdk(std::move(provider));
    }
}

bool AdFacade::IsRewardedReady() {
    return EnsureProvider()->IsReady(AdType::Rewarded);
}

bool AdFacade::IsInterstitialReady() {
    return !AreNonRewardedAdsBlocked() && EnsureProvider()->IsReady(AdType::Interstitial);
}

bool AdFacade::CanShowInterstitial() {
    // The initial value lies far in the past, so the first interstitial does not wait: at 5 s of
    // real time the difference is 10,004 s, well above the default 60.
    const double secondsSinceLast = engine::Time::Real() - _lastInterstitialRealtime;
    return _sessionCount >= minSessionsBeforeInterstitial &&
           secondsSinceLast >= interstitialCooldownSeconds && IsInterstitialReady();
}

void AdFacade::Preload(AdType type) {
    if (type == AdType::Rewarded || !AreNonRewardedAdsBlocked()) {
        EnsureProvider()->Load(type);
    }
}

void AdFacade::ShowRewarded(std::string_view where, Done onSuccess, Done onFail) {
    constexpr AdType Type = AdType::Rewarded;
    const std::string placement = PlacementName(where);
    // The flag belongs to the ad already running, so this refusal leaves it alone.
    if (_isShowingAd) {
        Fail(Type, placement, "busy", onFail);
        return;
    }
    // Precedes the readiness check, so a "not_ready" failure still follows an OnAdRequested event.
    BeginShow(Type, placement);
    // IsRewardedReady also makes sure that `_provider` exists, which the lines below use directly.
    // The stub is allowed to show even when it is not ready.
    if (!IsRewardedReady() && !IsUsingStubProvider()) {
        _provider->Load(Type);
        // Lowered by hand, because Fail does not touch the flag.
        _isShowingAd = false;
        Fail(Type, placement, "not_ready", onFail);
        return;
    }
    // The callbacks may run after this method has returned, so they hold copies of the placement
    // and of the caller's callbacks. The next ad is requested before the caller hears of the
    // success.
    const auto succeeded = [this, placement, onSuccess] {
        FinishShow(Type, placement);
        _provider->Load(Type);
        onSuccess();
    };
    const auto failed = [this, placement, onFail] {
        FailShow(Type, placement, onFail);
        _provider->Load(Type);
    };
    EnsureProvider()->ShowRewarded(placement, {this, succeeded}, {this, failed});
}

void AdFacade::ShowInterstitial(std::string_view where, Done onClosed, Done onFail) {
    constexpr AdType Type = AdType::Interstitial;
    const std::string placement = PlacementName(where);
    // Counts as closed rather than failed: the caller's flow goes on, and no event is raised.
    if (AreNonRewardedAdsBlocked()) {
        Log("Interstitial blocked (remove/no-ads). where=" + placement);
        onClosed();
        return;
    }
    const Provider provider = EnsureProvider();
    // Checked before "busy", so during the cooldown this reason is the one reported even if
    // another ad is showing.
    if (!CanShowInterstitial() && !IsUsingStubProvider()) {
        Fail(Type, placement, "cooldown_or_not_ready", onFail);
        onClosed();
        return;
    }
    if (_isShowingAd) {
        Fail(Type, placement, "busy", onFail);
        return;
    }
    const auto closed = [this, placement, onClosed] {
        // The cooldown runs from the moment the ad closes. A failed show leaves the time as it was
        // and so costs no waiting.
        _lastInterstitialRealtime = engine::Time::Real();
        FinishShow(Type, placement);
        _provider->Load(Type);
        onClosed();
    };
    const auto failed = [this, placement, onClosed, onFail] {
        FailShow(Type, placement, onFail);
        onClosed();
        _provider->Load(Type);
    };
    BeginShow(Type, placement);
    provider->ShowInterstitial(placement, {this, closed}, {this, failed});
}

void AdFacade::ShowAppOpen(std::string_view where, Done onClosed) {
    constexpr AdType Type = AdType::AppOpen;
    const std::string placement = PlacementName(where);
    if (AreNonRewardedAdsBlocked()) {
        Log("AOA blocked (remove/no-ads). where=" + placement);
        onClosed();
        return;
    }
    if (_isShowingAd) {
        onClosed();
        return;
    }
    const auto closed = [this, placement, onClosed] {
        FinishShow(Type, placement);
        onClosed();
    };
    // Passes `onClosed` in the place of `onFail`, so Fail calls it after reporting the failure.
    const auto failed = [this, placement, onClosed] { FailShow(Type, placement, onClosed); };
    BeginShow(Type, placement);
    EnsureProvider()->ShowAppOpen(placement, {this, closed}, {this, failed});
}

void AdFacade::ShowBanner(std::string_view where) {
    if (AreNonRewardedAdsBlocked()) {
        // Takes down a banner that was already up when ads became blocked.
        HideBanner();
        return;
    }
    const std::string placement = PlacementName(where);
    OnAdRequested.Raise(AdType::Banner, placement);
    EnsureProvider()->ShowBanner(placement);
    // Set as soon as the provider has been called, since a banner has no callbacks here.
    _bannerVisible = true;
    OnAdShown.Raise(AdType::Banner, placement);
}

void AdFacade::HideBanner() {
    EnsureProvider()->HideBanner();
    _bannerVisible = false;
}

void AdFacade::RefreshNoAdsState() {
    if (AreNonRewardedAdsBlocked()) {
        HideBanner();
    }
}

void AdFacade::RegisterInstance() {
    Singleton::RegisterInstance();
    // An instance that did not become the registered one gets no provider here.
    if (IsRegistered()) {
        EnsureProvider();
    }
}

// By value, so that a provider survives being replaced from one of its own callbacks.
AdFacade::Provider AdFacade::EnsureProvider() {
    if (!_provider) {
        _provider =
            std::make_shared<StubAdsProvider>(mockAdsWhenNoSdk, mockRewardedDelay,
                                              StubAdsProvider::Logger(this, &AdFacade::Log), this);
    }
    return _provider;
}

// Runs as the provider's Init callback. From here on InitSdk returns early, until SetProvider
// lowers the flag again.
void AdFacade::OnProviderReady() {
    _isInitialized = true;
    _provider->Load(AdType::Rewarded);
    _provider->Load(AdType::Interstitial);
    Log(engine::Format("SDK initialized. Stub={0}", IsUsingStubProvider()));
}

void AdFacade::BeginShow(AdType type, const std::string& where) {
    OnAdRequested.Raise(type, where);
    _isShowingAd = true;
}

// The events come once the ad is over, OnAdShown included. A rewarded ad raises shown, success and
// closed in that order; the others skip success.
void AdFacade::FinishShow(AdType type, const std::string& where) {
    _isShowingAd = false;
    OnAdShown.Raise(type, where);
    if (type == AdType::Rewarded) {
        OnAdSuccess.Raise(type, where);
    }
    OnAdClosed.Raise(type, where);
}

// Leaves `_isShowingAd` alone because refusals come through here too, and another ad may be
// running. Listeners of OnAdFailed hear before the caller does.
void AdFacade::Fail(AdType type, const std::string& where, const std::string& reason,
                    const Done& onFail) {
    Log(engine::Format("Ad fail type={0} where={1} reason={2}", type, where, reason));
    OnAdFailed.Raise(type, where, reason);
    onFail();
}

// For a show that had begun: its own flag is lowered first, so `onFail` may start another ad.
void AdFacade::FailShow(AdType type, const std::string& where, const Done& onFail) {
    _isShowingAd = false;
    Fail(type, where, "show_failed", onFail);
}

void AdFacade::Log(const std::string& line) const {
    if (logAds) {
        engine::Log::Info("[AdFacade] {}", line);
    }
}

} // namespace ZORTool::SDK
