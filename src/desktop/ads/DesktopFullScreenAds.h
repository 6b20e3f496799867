#pragma once

#include "desktop/ads/SimulatedAd.h"
#include "platform/AdMediation.h"

#include <set>

namespace desktop {

// The mediation's interstitials, or its rewarded ads. Settings: the group "ads.<format>" (see
// AdShow.h). Journal: the calls "<format>.load" and "<format>.show" of "mediation".
class DesktopFullScreenAds final : public platform::MediatedFullScreenAds,
                                   public engine::Referable {
public:
    DesktopFullScreenAds(std::string format, AdKind kind);

    bool IsReady(const std::string& adUnitId) const override { return _ready.contains(adUnitId); }
    void Load(const std::string& adUnitId) override;
    void Show(const std::string& adUnitId, const std::string& placement) override;

private:
    std::string _format;
    AdKind _kind;
    std::set<std::string> _ready;
};

} // namespace desktop
