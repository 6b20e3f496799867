/*
 * Keeps at most one simulated banner per ad unit and passes on what happens to it as the
 * mediation's events. Create builds the banner and asks for a load outcome, while Show and Hide
 * only say whether it is wanted, so a banner may be shown before its load is answered. The
 * banner's own impressions lead to Refresh, which reports revenue or a failure.
 */
#include "desktop/ads/DesktopBanners.h"

#include "desktop/Journal.h"
#include "desktop/ads/AdShow.h"
#include "engine/scene/Object.h"

namespace desktop {

void DesktopBanners::Create(const std::string& adUnitId, const Layout& layout) {
    Journal::AddCall("mediation", "banner.create", {{"unit", adUnitId}});
    // A second Create for a unit keeps the first banner with its position and starts no new load.
    // The lookup with [] adds an empty entry for an unknown unit, which counts as having no
    // banner.
    if (_banners[adUnitId]) {
        return;
    }
    SimulatedBanner& banner = SimulatedBanner::Create(layout.position);
    _banners[adUnitId] = banner;
    banner.onClicked = {this, [this, adUnitId] { onClicked.Raise(adUnitId); }};
    banner.onImpression = {this, [this, adUnitId] { Refresh(adUnitId); }};

    AnswerLater("ads.banner.load", banner, [this, &banner, adUnitId](const Outcome& outcome) {
        if (outcome.Succeeded()) {
            banner.MarkLoaded();
            onLoaded.Raise(adUnitId);
        } else {
            onLoadFailed.Raise(adUnitId, ToAdError(outcome));
        }
    });
}

void DesktopBanners::Refresh(const std::string& adUnitId) {
    // An outcome that neither succeeds nor fails raises no event. A failed refresh is reported as
    // a failed load, but the banner keeps its loaded mark and stays on screen.
    const Outcome outcome = NextOutcome("ads.banner.refresh");
    if (outcome.Succeeded()) {
        onRevenuePaid.Raise(adUnitId, platform::MediationAdInfo{adUnitId, SimulatedAdNetwork,
                                                                _banners[adUnitId]->placement,
                                                                SimulatedAdRevenue()});
    } else if (outcome.result == Outcome::Result::Fail) {
        onLoadFailed.Raise(adUnitId, ToAdError(outcome));
    }
}

void DesktopBanners::SetPlacement(const std::string& adUnitId, const std::string& placement) {
    if (const auto banner = _banners[adUnitId]) {
        banner->placement = placement;
    }
}

void DesktopBanners::SetBackgroundColor(const std::string& adUnitId, engine::Color color) {
    if (const auto banner = _banners[adUnitId]) {
        banner->SetBackgroundColor(color);
    }
}

void DesktopBanners::Show(const std::string& adUnitId) {
    Journal::AddCall("mediation", "banner.show", {{"unit", adUnitId}});
    // Throws before the banner is marked as wanted, so a failed show leaves its visibility as it
    // was.
    SucceedOrThrow("ads.banner.show");
    if (const auto banner = _banners[adUnitId]) {
        banner->SetWanted(true);
    }
}

void DesktopBanners::Hide(const std::string& adUnitId) {
    Journal::AddCall("mediation", "banner.hide", {{"unit", adUnitId}});
    if (const auto banner = _banners[adUnitId]) {
        banner->SetWanted(false);
    }
}

void DesktopBanners::Destroy(const std::string& adUnitId) {
    Journal::AddCall("mediation", "banner.destroy", {{"unit", adUnitId}});
    // Emptying the entry first lets a later Create build a new banner for the unit, and makes a
    // second Destroy do no more than add to the journal.
    if (const auto banner = std::exchange(_banners[adUnitId], nullptr)) {
        banner->Owner().SetActive(false);
        banner->Owner().Destroy();
    }
}

} // namespace desktop
