/*
 * Lets each successful load of a unit pay for one show. The answer to Load puts the unit in the
 * ready set; Show takes it out again and starts an AdShow, whose callbacks are raised as the
 * mediation's events for that unit.
 */
#include "desktop/ads/DesktopFullScreenAds.h"

#include "desktop/Journal.h"
#include "desktop/ads/AdShow.h"

namespace desktop {

DesktopFullScreenAds::DesktopFullScreenAds(std::string format, AdKind kind)
    : _format(std::move(format)), _kind(kind) {}

void DesktopFullScreenAds::Load(const std::string& adUnitId) {
    Journal::AddCall("mediation", _format + ".load", {{"unit", adUnitId}});
    AnswerLater("ads." + _format + ".load", *this, [this, adUnitId](const Outcome& outcome) {
        if (outcome.Succeeded()) {
            // A set, so two loads of a unit before a show still make only one ad ready.
            _ready.insert(adUnitId);
            onLoaded.Raise(adUnitId);
        } else {
            onLoadFailed.Raise(adUnitId, ToAdError(outcome));
        }
    });
}

void DesktopFullScreenAds::Show(const std::string& adUnitId, const std::string& placement) {
    Journal::AddCall("mediation", _format + ".show",
                     {{"unit", adUnitId}, {"placement", placement}});
    // Erasing both checks for an ad and spends it. After one Load, a first Show goes ahead and a
    // second throws. The ad is spent even if the show fails later, so another Load is needed then
    // too.
    if (_ready.erase(adUnitId) == 0) {
        throw std::logic_error("No ad is loaded for " + adUnitId);
    }
    const auto fail = [this, adUnitId](const platform::AdError& error) {
        onDisplayFailed.Raise(adUnitId, error);
    };
    const auto open = [this, adUnitId, placement](SimulatedAd&) {
        onDisplayed.Raise(adUnitId);
        onRevenuePaid.Raise(adUnitId, platform::MediationAdInfo{adUnitId, SimulatedAdNetwork,
                                                                placement, SimulatedAdRevenue()});
    };
    // The callbacks hold their own copies of the unit and the placement, because they can run
    // after the caller's strings are gone.
    const AdShow show{
        .settingsGroup = "ads." + _format,
        .options = {.kind = _kind, .seconds = AdShow::UsualSeconds(_kind)},
        .onFailed = {this, fail},
        .onOpened = {this, open},
        .onClicked = {this, [this, adUnitId] { onClicked.Raise(adUnitId); }},
        .onRewarded = {this, [this, adUnitId] { onRewardReceived.Raise(adUnitId); }},
        .onClosed = {this, [this, adUnitId] { onHidden.Raise(adUnitId); }},
    };
    show.Start();
}

} // namespace desktop
