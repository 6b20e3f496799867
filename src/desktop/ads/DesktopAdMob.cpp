/*
 * Loads and shows ads without a network. Each load is journaled and answered later with either a
 * new ad object or an error. A loaded ad can be shown once: Present runs an AdShow whose callbacks
 * raise the ad's own events. Separately, Initialize sets up a component that turns pauses of the
 * application into changes of app state, leaving out those that a closing SystemScreen causes.
 */
#include "desktop/ads/DesktopAdMob.h"

#include "desktop/Journal.h"
#include "desktop/Settings.h"
#include "desktop/SystemScreen.h"
#include "desktop/ads/AdShow.h"
#include "engine/scene/Scenes.h"

using engine::Callback;
using platform::AppState;

namespace desktop {

namespace {

class SimulatedAdapter final : public platform::AdAdapterInfo {
public:
    std::string SourceName() const override { return SimulatedAdNetwork; }
};

// What the three kinds of loaded ad share.
template <class Interface>
class LoadedAd : public Interface, public std::enable_shared_from_this<LoadedAd<Interface>> {
public:
    LoadedAd(std::string format, AdKind kind, std::string adUnitId)
        : _format(std::move(format)), _kind(kind), _adUnitId(std::move(adUnitId)) {}

    bool CanShow() const override { return !_isUsed && !_isDestroyed; }

    std::optional<platform::AdResponseInfo> ResponseInfo() const override {
        return platform::AdResponseInfo{SimulatedAdNetwork, std::make_shared<SimulatedAdapter>()};
    }

    // Sets just the flag that CanShow reads. The object itself lives as long as someone shares it.
    void Destroy() override {
        Journal::AddCall("admob", _format + ".destroy", {{"unit", _adUnitId}});
        _isDestroyed = true;
    }

protected:
    // A show that has begun runs to its end and reports it, whoever drops or destroys the ad.
    void Present(Callback<> onReward) {
        // Journaled before the check, so an attempt that is refused is on record too.
        Journal::AddCall("admob", _format + ".show", {{"unit", _adUnitId}});
        if (!CanShow()) {
            throw std::logic_error("The ad of " + _adUnitId + " can no longer be shown");
        }
        // Set before Start, so the ad is used up even if Start throws or the display fails later.
        _isUsed = true;
        // The callbacks below share ownership, which keeps the ad alive until the show lets go of
        // them. This needs an ad that is already held by a shared_ptr, as Load makes it; otherwise
        // shared_from_this throws.
        const auto self = this->shared_from_this();
        // The format picks the settings: "rewarded" gives the group "admob.rewarded", and so the
        // outcomes "admob.rewarded.show", "admob.rewarded.display" and so on.
        const AdShow show{
            .settingsGroup = "admob." + _format,
            .options = {.kind = _kind, .seconds = AdShow::UsualSeconds(_kind)},
            .onFailed = Callback<const platform::AdError&>::Unowned(
                [self](const platform::AdError& error) { self->onDisplayFailed.Raise(error); }),
            .onOpened = Callback<SimulatedAd&>::Unowned([self](SimulatedAd&) { self->Opened(); }),
            .onClicked = Callback<>::Unowned([self] { self->onClicked.Raise(); }),
            .onRewarded = std::move(onReward),
            .onClosed = Callback<>::Unowned([self] { self->onClosed.Raise(); }),
        };
        show.Start();
    }

private:
    // Listeners hear of the opening first, then the impression, then the payment. The revenue is
    // read from the settings at each opening.
    void Opened() const {
        this->onOpened.Raise();
        this->onImpression.Raise();
        this->onPaid.Raise(platform::AdValue{SimulatedAdRevenueMicros(), SimulatedAdCurrency});
    }

    std::string _format;
    AdKind _kind;
    std::string _adUnitId;
    bool _isUsed = false;
    bool _isDestroyed = false;
};

template <class Interface>
class LoadedPlainAd final : public LoadedAd<Interface> {
public:
    using LoadedAd<Interface>::LoadedAd;
    // These formats have no reward, so an empty callback goes in its place.
    void Show() override { this->Present({}); }
};

class LoadedRewardedAd final : public LoadedAd<platform::RewardedAd> {
public:
    using LoadedAd::LoadedAd;
    void Show(Callback<> onReward) override { Present(std::move(onReward)); }
};

// `Ad` must be constructible from the format, kind and unit, as LoadedAd's constructor is. The
// callback gets either an ad and no error, or a null ad and an error.
template <class Ad, class LoadCallback>
void Load(const std::string& format, AdKind kind, const std::string& adUnitId,
          const LoadCallback& onDone) {
    Journal::AddCall("admob", format + ".load", {{"unit", adUnitId}});
    const std::string unitKey = "admob.units." + adUnitId;
    // A setting for the unit itself wins over that of its format. For a rewarded unit "abc",
    // "admob.units.abc" is used if it exists, otherwise "admob.rewarded.load".
    const std::string operation = Settings::Json(unitKey) ? unitKey : "admob." + format + ".load";
    // Everything is captured by value, because the references given to Load may be gone when the
    // answer comes.
    AnswerLater(operation, [format, kind, adUnitId, onDone](const Outcome& outcome) {
        if (outcome.Succeeded()) {
            onDone(std::make_shared<Ad>(format, kind, adUnitId), std::nullopt);
        } else {
            onDone(nullptr, ToAdError(outcome));
        }
    });
}

// Tells when the app goes and comes. A screen of the phone's over the game is still the app.
class AppStateWatcher final : public engine::Component {
public:
    Callback<AppState> onChanged;

private:
    void OnPause(bool isPaused) override {
        // Inactive screens must be included, since SystemScreen::Close deactivates its object
        // before destroying it.
        const auto screens = engine::Scenes::FindAll<SystemScreen>(engine::Search::IncludeInactive);
        // Close interrupts the game right after destroying its screen, so a screen in that state
        // marks a pause that is not the app's own. InterruptGame called with no screen closing is
        // still reported, as Background and then Foreground.
        const bool isScreenClosing = std::ranges::any_of(
            screens, [](const SystemScreen* screen) { return screen->Owner().IsBeingDestroyed(); });
        if (!isScreenClosing) {
            onChanged(isPaused ? AppState::Background : AppState::Foreground);
        }
    }
};

} // namespace

void DesktopAdMob::RaiseEventsOnMainThread() {
    Journal::AddCall("admob", "raiseEventsOnMainThread");
}

void DesktopAdMob::Initialize(Callback<const platform::AdMobInitializationStatus&> onDone) {
    Journal::AddCall("admob", "initialize");
    // Watching begins at once and does not depend on the outcome. A failed outcome still calls
    // onDone, with the adapter marked as not ready.
    WatchAppState();
    AnswerLater("admob.initialize", [onDone](const Outcome& outcome) {
        onDone({.adapterIsReady = {{SimulatedAdNetwork, outcome.Succeeded()}}});
    });
}

void DesktopAdMob::WatchAppState() {
    // Initialize may be called again; a second watcher would report each change twice.
    if (!_appStateWatcher) {
        auto& watcher = engine::Scenes::Persistent().AddChild("AdMob").Add<AppStateWatcher>();
        watcher.onChanged = {this, [this](AppState state) { onAppStateChanged.Raise(state); }};
        _appStateWatcher = &watcher;
    }
}

void DesktopAdMob::LoadAppOpen(const std::string& adUnitId,
                               LoadCallback<platform::AppOpenAd> onDone) {
    // The format string becomes part of both the journal's names and the settings' keys, here
    // "appOpen.load" and "admob.appOpen.load".
    Load<LoadedPlainAd<platform::AppOpenAd>>("appOpen", AdKind::AppOpen, adUnitId, onDone);
}

void DesktopAdMob::LoadInterstitial(const std::string& adUnitId,
                                    LoadCallback<platform::InterstitialAd> onDone) {
    Load<LoadedPlainAd<platform::InterstitialAd>>("interstitial", AdKind::Interstitial, adUnitId,
                                                  onDone);
}

void DesktopAdMob::LoadRewarded(const std::string& adUnitId,
                                LoadCallback<platform::RewardedAd> onDone) {
    // Has a class of its own because its Show takes the reward callback, which is handed on to the
    // AdShow.
    Load<LoadedRewardedAd>("rewarded", AdKind::Rewarded, adUnitId, onDone);
}

} // namespace desktop
