/*
 * Gives the in-house ads their place in the scene: it acts as the view of AdInhousePresenter and
 * does the downloads, storage, links and spawning for it. The first controller becomes the
 * instance, fetches the ad configuration at login and passes it to the presenter. Calls from the
 * app go through GetPresenter, which builds the model and presenter on first use. Clicks and
 * closings in a spawned ad come back through OnClickAd and OnCLoseAd, and the presenter's events
 * are passed on to static ones that outlive any controller.
 */
#include "sdk/ads/inhouse/AdInhouseController.h"

#include "engine/log/Log.h"
#include "engine/net/Http.h"
#include "engine/net/Network.h"
#include "engine/net/Url.h"
#include "engine/prefs/Prefs.h"
#include "engine/system/Files.h"
#include "engine/system/Links.h"
#include "sdk/ads/inhouse/TVKInterstitialAds.h"
#include "sdk/ads/inhouse/TVKVideoAds.h"
#include "sdk/client/TVKCore.h"

namespace tvk {
namespace {

using engine::Callback;
using engine::Files;
using engine::Log;

// A video may be large, and the line slow.
constexpr float DownloadTimeoutSeconds = 300.0f;

// The target is captured by reference and the callback has no owner, so the target must live at
// least as long as the source event. The static events of the controller do.
template <class... Args>
void Forward(engine::Event<Args...>& from, const engine::Event<Args...>& to) {
    from.Add(Callback<Args...>::Unowned([&to](Args... args) { to.Raise(args...); }));
}

// Text that does not parse as a URL gives false, and so does another scheme such as ftp or file.
bool IsWebLink(const std::string& link) {
    const auto url = engine::Url::Parse(link);
    return url && (url->scheme == "https" || url->scheme == "http");
}

// The parameters are taken by value because the coroutine goes on after its caller has returned,
// when references could dangle. onComplete runs only once the file is written; a failed request or
// write ends without it.
engine::Task Download(AdsItem item, Files::Path file, Callback<const AdsItem&> onComplete) {
    engine::HttpRequest request("GET", item.url, DownloadTimeoutSeconds);
    // IsWebLink lets http links through as well as https, and this lets the request accept them.
    request.allowPlainHttp = true;
    const engine::HttpResponse response = co_await engine::Http::Fetch(request);
    if (!response.Succeeded()) {
        Log::Error(response.error);
        co_return;
    }
    try {
        Files::Write(file, response.body);
    } catch (const engine::FileError&) {
        // Its slot stays empty, and the next load tries again.
        co_return;
    }
    onComplete(item);
}

} // namespace

AdInhousePresenter& AdInhouseController::GetPresenter() {
    // The forwarding is set up inside this check so that it happens once for a presenter. Done at
    // each call, it would raise the static events several times for one ad.
    if (!_presenter) {
        _model = std::make_unique<AdInhouseModel>(AdsItem::Folder());
        _presenter = std::make_unique<AdInhousePresenter>(*this, *_model);
        Forward(_presenter->OnAdClickEvent, OnAdClickEvent);
        Forward(_presenter->OnAdOpenedEvent, OnAdOpenedEvent);
        Forward(_presenter->OnAdCloseEvent, OnAdCloseEvent);
        Forward(_presenter->OnAdOpenFailEvent, OnAdOpenFailEvent);
        Forward(_presenter->OnAdLoadFailEvent, OnAdLoadFailEvent);
    }
    return *_presenter;
}

void AdInhouseController::OnCreated() {
    if (instance) {
        Owner().Destroy();
        return;
    }
    instance = this;
    GetPresenter();
}

void AdInhouseController::OnFirstFrame() {
    // Keeps a controller that gave way in OnCreated from subscribing and fetching the
    // configuration a second time.
    if (instance != this) {
        return;
    }
    GetPresenter().Initialize();
    const TVKCore& client = TVKCore::Instance();
    TVKClientBase::OnLoginSuccess.Add({this, &AdInhouseController::GetConfig});
    // The login may have come before this frame, and its event would then have been missed. Later
    // logins fetch the configuration again through the listener.
    if (client.IsLoggedIn()) {
        GetConfig();
    }
}

void AdInhouseController::OnDestroyed() {
    TVKClientBase::OnLoginSuccess.Remove({this, &AdInhouseController::GetConfig});
}

void AdInhouseController::GetConfig() {
    TVKAds::GetConfig({this, [this](const std::optional<TVKAds::AdsConfig>& config) {
                           // When no configuration arrives, a default one goes down the same path,
                           // so the presenter is told in either case.
                           GetPresenter().HandleConfigLoaded(config.value_or(TVKAds::AdsConfig()));
                       }});
}

void AdInhouseController::ShowVideoAds(Callback<> onUserEarnedReward, Callback<> onAdClosed,
                                       Callback<> onShowFail) {
    GetPresenter().ShowVideoAds(onUserEarnedReward, onAdClosed, onShowFail);
}

void AdInhouseController::ShowInterstitial(Callback<> onAdClosed, Callback<> onShowFail) {
    GetPresenter().ShowInterstitial(onAdClosed, onShowFail);
}

void AdInhouseController::HandOver(TVKAdsType type, const OpenCallback& onOpenAd) {
    // Showing empties the slot.
    const OptionalCreative creative = GetAdsData(type);
    // Despite its name, this is called for banners and squares too. It runs before onOpenAd, which
    // is why the creative was copied out first.
    GetPresenter().ShowIconAd(type);
    onOpenAd(creative);
}

void AdInhouseController::OnClickAd(const TVKAdsData& creative) {
    // The presenter hears of the click before the link opens, since opening it may put the app in
    // the background.
    GetPresenter().HandleAdClicked(creative);
    engine::Links::Open(creative.urlRedirect);
}

void AdInhouseController::SaveTVKAdsData(const std::string& text) {
    // Reading and writing share keyData, so changing it leaves a list saved under the old key
    // unread.
    engine::Prefs::SetString(keyData, text);
    engine::Prefs::Flush();
}

std::string AdInhouseController::LoadTVKAdsData() {
    return engine::Prefs::GetString(keyData, "");
}

void AdInhouseController::StartDownload(const AdsItem& item, const Files::Path& folderPath,
                                        Callback<const AdsItem&> onComplete) {
    // The name is joined to the folder below, and a path such as ../a.mp4 or an absolute one would
    // lead out of it. A creative that is skipped here does not run onComplete.
    if (!item.HasPlainName()) {
        Log::Error("[AdInhouse] Skipping a creative, as \"{}\" is no plain file name", item.name);
    } else if (!IsWebLink(item.url)) {
        Log::Error("[AdInhouse] Skipping a creative, as \"{}\" is no web link", item.url);
    } else {
        StartTask(Download(item, folderPath / item.name, std::move(onComplete)));
    }
}

void AdInhouseController::RemoveOldFiles(const Files::Path& folderPath, int limit) {
    try {
        const std::vector<Files::Path> files = Files::List(folderPath);
        // Reaching the limit clears the whole folder, not just the surplus: with a limit of 5,
        // four files all stay and five all go. An exception ends the pass, leaving the files not
        // yet reached.
        if (std::ssize(files) >= limit) {
            std::ranges::for_each(files, Files::Delete);
        }
    } catch (const engine::FileError&) {
        // What is left is tried again at the next login.
    }
}

bool AdInhouseController::IsNetworkEnabled() {
    return engine::Network::IsReachable();
}

void AdInhouseController::SpawnVideoAds(const TVKAdsData& creative, Callback<> onUserEarnedReward,
                                        Callback<> onAdClosed) {
    // Any type other than the landscape one gets the portrait view.
    const bool isLandscape = creative.type == TVKAdsType::VideoAdLandscape;
    TVKVideoAds::Spawn(isLandscape ? landscapeVideoView : portraitVideoView, creative,
                       onUserEarnedReward, onAdClosed, {this, &AdInhouseController::OnClickAd},
                       {this, &AdInhouseController::OnCLoseAd});
}

void AdInhouseController::SpawnInterstitial(const TVKAdsData& creative, Callback<> onAdClosed) {
    const bool isLandscape = creative.type == TVKAdsType::AdFullLandscape;
    // The view gets onAdClosed for the app and OnCLoseAd for the presenter, so both sides can
    // learn that the ad has closed.
    TVKInterstitialAds::Spawn(isLandscape ? landscapeInterstitialView : portraitInterstitialView,
                              creative, onAdClosed, {this, &AdInhouseController::OnClickAd},
                              {this, &AdInhouseController::OnCLoseAd});
}

} // namespace tvk
