#pragma once

#include "desktop/ads/SimulatedBanner.h"

#include <map>

namespace desktop {

// The mediation's banners. Settings: the outcomes "ads.banner.load", "ads.banner.refresh" and
// "ads.banner.show" (which throws), and "ads.banner.refreshSeconds". Journal: the calls
// "banner.create", "banner.show", "banner.hide" and "banner.destroy" of "mediation".
class DesktopBanners final : public platform::MediatedBanners, public engine::Referable {
public:
    void Create(const std::string& adUnitId, const Layout& layout) override;
    void SetPlacement(const std::string& adUnitId, const std::string& placement) override;
    void SetBackgroundColor(const std::string& adUnitId, engine::Color color) override;
    void Show(const std::string& adUnitId) override;
    void Hide(const std::string& adUnitId) override;
    void Destroy(const std::string& adUnitId) override;

private:
    void Refresh(const std::string& adUnitId);

    // Empty for a unit without a banner.
    std::map<std::string, engine::Ref<SimulatedBanner>> _banners;
};

} // namespace desktop
