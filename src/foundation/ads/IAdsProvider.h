#pragma once

#include "engine/scene/Delegate.h"
#include "engine/values/EnumNames.h"

#include <string>

namespace ZORTool::SDK {

ENGINE_ENUM(AdType, Rewarded, Interstitial, Banner, AppOpen);

// An ad network, as the facade sees it. `where` names the placement; of a show's two callbacks,
// exactly one is called.
class IAdsProvider {
public:
    using Done = engine::Callback<>;

    virtual ~IAdsProvider() = default;

    virtual void Init(Done onInitialized) = 0;
    virtual bool IsReady(AdType type) const = 0;
    virtual void ShowRewarded(const std::string& where, Done onSuccess, Done onFail) = 0;
    virtual void ShowInterstitial(const std::string& where, Done onClosed, Done onFail) = 0;
    virtual void ShowAppOpen(const std::string& where, Done onClosed, Done onFail) = 0;
    virtual void ShowBanner(const std::string& where) = 0;
    virtual void HideBanner() = 0;
    virtual void Load(AdType type) = 0;
};

} // namespace ZORTool::SDK
