#pragma once

#include "platform/NativeAdPlugin.h"

namespace desktop {

// Stands in for the full-screen native ad plug-in. Settings: the group "ads.native" (see AdShow.h),
// and in it "create", "ready", "state", "abort" and "release", whose failure makes that call throw.
// Journal: the calls "init", "load", "show", "abort" and "release" of "native".
class DesktopNativeAdPlugin final : public platform::NativeAdPlugin {
public:
    std::unique_ptr<platform::NativeAdPresenter> Create(std::string_view javaClassName) override;
};

} // namespace desktop
