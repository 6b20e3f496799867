#pragma once

#include "sdk/wire/AppInfo.h"
#include "sdk/wire/Errors.h"

namespace tvk {

// Shows the backend how the app's ad and attribution SDKs are set up, for its testers to check.
// These need a login.
class TVKTester final {
public:
    static std::string CheckAppInfoUrl() { return Url("/api/tester/check/appinfo"); }
    static std::string CheckMaxInfoUrl() { return Url("/api/tester/check/max"); }
    static std::string CheckAdmobInfoUrl() { return Url("/api/tester/check/admob"); }
    static std::string CheckAdjustInfoUrl() { return Url("/api/tester/check/adjust"); }
    static std::string CheckIronsourceInfoUrl() { return Url("/api/tester/check/ironsource"); }
    static std::string CheckFacebookInfoUrl() { return Url("/api/tester/check/facebook"); }

    static void SendAppInfo(AppInfo appInfo);
    static void SendMaxInfo(const MAXInfo& info, TextCallback successCallback = {});
    static void SendAdmobInfo(const AdmobInfo& info, TextCallback successCallback = {});
    static void SendAdjustInfo(const AdjustInfo& info, TextCallback successCallback = {});
    static void SendIronsourceInfo(const IronSourceInfo& info, TextCallback successCallback = {});
    static void SendFacebookInfo(const FacebookInfo& info, TextCallback successCallback = {});

private:
    static std::string Url(std::string_view path);
};

} // namespace tvk
