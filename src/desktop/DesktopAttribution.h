#pragma once

#include "desktop/Outcome.h"
#include "platform/Attribution.h"

namespace desktop {

// Stands in for AppsFlyer, and journals what it is told under "appsflyer". Every install is an
// organic one. Its settings:
//
//     appsflyer.start         the start request; `code` is its status
//     appsflyer.conversion    the conversion data; `body` replaces it
//     appsflyer.event         "fail" makes events throw
//     appsflyer.revenue       "fail" makes ad revenue throw
//     appsflyer.appOpen       attribution data to deliver after the start
class DesktopAttribution final : public platform::Attribution, public engine::Referable {
public:
    void Initialize(std::string_view devKey, std::string_view appId,
                    engine::Ref<platform::ConversionDataReceiver> receiver) override;
    void Start() override;
    void SendEvent(std::string_view name, const Values& values) override;
    void LogAdRevenue(const platform::AdRevenue& revenue,
                      const Values& additionalParameters) override;
    void Log(std::string_view tag, std::string_view text) override;

private:
    void DeliverConversionData(const Outcome& outcome);

    engine::Ref<platform::ConversionDataReceiver> _receiver;
};

} // namespace desktop
