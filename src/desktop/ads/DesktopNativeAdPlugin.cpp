/*
 * Runs a full-screen native ad through loading, showing and closing, and tells two listeners about
 * it. LoadAd makes an ad ready, ShowAd spends it, and the callbacks of the AdShow move the
 * presentation state on. Init has to come first, as the unit, the countdown and the click
 * behaviour are read from its options, and LoadAd does nothing until a load listener is set.
 */
#include "desktop/ads/DesktopNativeAdPlugin.h"

#include "desktop/Journal.h"
#include "desktop/ads/AdShow.h"

using State = platform::NativePresentationState;

namespace desktop {

namespace {

class Presenter final : public platform::NativeAdPresenter, public engine::Referable {
public:
    void Init(const Options& options) override;
    // Read when ShowAd fills in its options, so a change during an ad applies to the next one.
    void SetDisplayCountDownUI(bool isDisplayed) override { _showsCountdown = isDisplayed; }
    void SetFsnListener(std::shared_ptr<platform::OnFsnLoadListener> listener) override;
    void LoadAd() override;
    void ShowAd(std::shared_ptr<platform::OnFsnCompletedListener> listener) override;
    bool IsAdReady() override;
    bool IsAdLoading() override { return _isLoading; }
    State GetPresentationState() override;
    void AbortShow(const std::string& error) override;
    void Release() override;

private:
    void Record(std::string call) const;
    void OnOpened(SimulatedAd& ad);
    void OnGone();
    void Complete(const std::string& error);
    void TakeDown();

    Options _options;
    bool _showsCountdown = false;
    bool _isLoading = false;
    bool _isReady = false;
    // Goes from Idle to Opening in ShowAd, Visible in OnOpened and Closed in OnGone. A show
    // without a ready ad, a failed show, an abort and a release set Failed.
    State _state = State::Idle;
    // Set from OnOpened until OnGone or TakeDown, so it is empty while a show is still opening.
    engine::Ref<SimulatedAd> _ad;
    std::shared_ptr<platform::OnFsnLoadListener> _loadListener;
    std::shared_ptr<platform::OnFsnCompletedListener> _completedListener;
};

void Presenter::Init(const Options& options) {
    _options = options;
    Record("init");
}

void Presenter::SetFsnListener(std::shared_ptr<platform::OnFsnLoadListener> listener) {
    _loadListener = std::move(listener);
}

void Presenter::LoadAd() {
    Record("load");
    // One ad is held at a time: a load during another load, or while an ad is ready, is journaled
    // and then ignored.
    if (_isLoading || _isReady || !_loadListener) {
        return;
    }
    _isLoading = true;
    _loadListener->OnLoadingStarted();
    AnswerLater("ads.native.load", *this, [this](const Outcome& outcome) {
        // Both flags are settled before the listener hears of it, so a listener that calls ShowAd
        // at once finds the ad ready. The listener is checked again because Release may have
        // dropped it while the answer was pending.
        _isLoading = false;
        _isReady = outcome.Succeeded();
        if (_loadListener) {
            _loadListener->OnLoadingCompleted(_isReady ? 0 : ToAdError(outcome).code,
                                              outcome.error);
        }
    });
}

void Presenter::ShowAd(std::shared_ptr<platform::OnFsnCompletedListener> listener) {
    Record("show");
    // Stored before the check below, so that a show without an ad also reaches this listener,
    // within this very call.
    _completedListener = std::move(listener);
    const auto fail = [this](const platform::AdError& error) {
        _state = State::Failed;
        Complete(error.message);
    };
    // The ad is spent here, whatever becomes of the show.
    if (!std::exchange(_isReady, false)) {
        fail({.message = "No ad is loaded"});
        return;
    }
    _state = State::Opening;
    // The call-off check can be asked after the presenter is gone, so it holds a reference it can
    // test instead of a bare this. It also answers yes once AbortShow or Release has moved the
    // state away from Opening.
    const engine::Ref<Presenter> presenter = this;
    const AdShow show{
        .settingsGroup = "ads.native",
        .options = {.kind = AdKind::Native,
                    .seconds = static_cast<float>(_options.countdownSeconds),
                    .showsCountdown = _showsCountdown,
                    .dismissesOnClick = _options.dismissesOnClick},
        .isCalledOff = engine::Delegate<bool()>::Unowned(
            [presenter] { return !presenter || presenter->_state != State::Opening; }),
        .onFailed = {this, fail},
        .onOpened = {this, &Presenter::OnOpened},
        .onGone = {this, &Presenter::OnGone},
        .onClosed = {this, [this] { Complete(""); }},
    };
    show.Start();
}

bool Presenter::IsAdReady() {
    SucceedOrThrow("ads.native.ready");
    return _isReady;
}

State Presenter::GetPresentationState() {
    SucceedOrThrow("ads.native.state");
    return _state;
}

void Presenter::AbortShow(const std::string& error) {
    Record("abort");
    // Throws before anything is taken down, so a failed abort leaves the ad up and its listener
    // waiting.
    SucceedOrThrow("ads.native.abort");
    TakeDown();
    Complete(error);
}

void Presenter::Release() {
    Record("release");
    // Unlike AbortShow, this cleans up first and throws last, so the ad and both listeners are let
    // go even when the release fails. The completion listener is dropped without being called.
    TakeDown();
    _loadListener.reset();
    _completedListener.reset();
    SucceedOrThrow("ads.native.release");
}

void Presenter::Record(std::string call) const {
    Journal::AddCall("native", std::move(call), {{"unit", _options.adUnitId}});
}

void Presenter::OnOpened(SimulatedAd& ad) {
    _ad = ad;
    _state = State::Visible;
    _loadListener->OnAdPaid(SimulatedAdNetwork, _options.adUnitId, SimulatedAdRevenueMicros(),
                            SimulatedAdCurrency);
}

void Presenter::OnGone() {
    _ad = nullptr;
    _state = State::Closed;
    // ShowAd has already cleared the ready flag, so this load is not turned away as a duplicate.
    if (_options.loadsAfterClose) {
        LoadAd();
    }
}

void Presenter::Complete(const std::string& error) {
    // The listener is taken out before it is called. It hears of one completion at most, and may
    // start another show from inside the call without losing the new listener.
    if (const auto listener = std::exchange(_completedListener, nullptr)) {
        listener->OnAdCompleted(error);
    }
}

void Presenter::TakeDown() {
    // The state also stops a show that has not opened yet, when there is no ad here to close.
    _state = State::Failed;
    if (const auto ad = std::exchange(_ad, nullptr)) {
        // In a later frame, so that the game is not paused and resumed inside its own call.
        ad->onClosed = nullptr;
        ad->CloseSoon();
    }
}

} // namespace

std::unique_ptr<platform::NativeAdPresenter>
DesktopNativeAdPlugin::Create(std::string_view /*javaClassName*/) {
    // The class name is not used: each one gets the same kind of presenter.
    SucceedOrThrow("ads.native.create");
    return std::make_unique<Presenter>();
}

} // namespace desktop
