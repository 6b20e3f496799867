/*
 * Holds back reports about the app's SDKs until the client is logged in. Each Set method bundles a
 * name, a version and extra values, and those for ad and attribution SDKs add a detail report for
 * TVKTester. ReportAfterLogin starts a task that waits for the login and then sends what it was
 * given. The Send methods that take a callback skip this wait.
 */
#include "sdk/client/TVKClientBase.h"

#include "sdk/services/TVKApp.h"
#include "sdk/services/TVKTester.h"

namespace tvk {
namespace {

constexpr float LoginWaitSeconds = 180.0f;

} // namespace

// For a client that is logged in, the wait is over at once.
void TVKClientBase::ReportAfterLogin(std::function<void()> testerReport, SdkInfo sdkInfo) {
    // Both arguments are copied into the lambda, because the task can run it long after this call
    // has returned.
    const auto report = [testerReport, sdkInfo] {
        if (testerReport) {
            testerReport();
        }
        TVKApp::SendSdkInfo(sdkInfo.name, sdkInfo.version, sdkInfo.otherData.Members());
    };
    // The report runs only if the login is there within the 180 seconds.
    StartTask(WaitForLogin({this, report}, LoginWaitSeconds));
}

void TVKClientBase::SendSdkInfo(std::string name, std::string version, NamedValues otherData) {
    // With a null tester report, ReportAfterLogin sends the SDK entry alone.
    ReportAfterLogin(nullptr, {std::move(name), std::move(version), std::move(otherData)});
}

void TVKClientBase::SetAdjustInfo(AdjustInfo adjustInfo, NamedValues otherData) {
    // The record is copied into the lambda, not moved, because its sdkVersion is still read for
    // the next argument.
    ReportAfterLogin([adjustInfo] { SendAdjustInfo(adjustInfo); },
                     {"adjustSdk", adjustInfo.sdkVersion, std::move(otherData)});
}

void TVKClientBase::SetIronSourceInfo(IronSourceInfo ironsourceInfo, NamedValues otherData) {
    ReportAfterLogin([ironsourceInfo] { SendIronsourceInfo(ironsourceInfo); },
                     {"ironSourceSdk", ironsourceInfo.sdkVersion, std::move(otherData)});
}

void TVKClientBase::SetMAXInfo(MAXInfo maxInfo, NamedValues otherData) {
    ReportAfterLogin([maxInfo] { SendMaxInfo(maxInfo); },
                     {"maxSdk", maxInfo.sdkVersion, std::move(otherData)});
}

void TVKClientBase::SetAdmobInfo(AdmobInfo admobInfo, std::string versionSdk,
                                 NamedValues otherData) {
    ReportAfterLogin([admobInfo] { SendAdmobInfo(admobInfo); },
                     {"admobSdk", std::move(versionSdk), std::move(otherData)});
}

void TVKClientBase::SetFacebookInfo(FacebookInfo facebookInfo, std::string versionSdk,
                                    NamedValues otherData) {
    ReportAfterLogin([facebookInfo] { SendFacebookInfo(facebookInfo); },
                     {"facebookSdk", std::move(versionSdk), std::move(otherData)});
}

void TVKClientBase::SetFirebaseInfo(std::string versionSdk, NamedValues otherData) {
    // TVKInitialization calls this while it sets the client up, before a login can exist, and
    // relies on the wait.
    SendSdkInfo("firebaseSdk", std::move(versionSdk), std::move(otherData));
}

void TVKClientBase::SendMaxInfo(const MAXInfo& info, TextCallback successCallback) {
    // Passed on at once, with no login check here; SetMAXInfo is the way to send the same record
    // after the login.
    TVKTester::SendMaxInfo(info, std::move(successCallback));
}

void TVKClientBase::SendAdmobInfo(const AdmobInfo& info, TextCallback successCallback) {
    TVKTester::SendAdmobInfo(info, std::move(successCallback));
}

void TVKClientBase::SendAdjustInfo(const AdjustInfo& info, TextCallback successCallback) {
    TVKTester::SendAdjustInfo(info, std::move(successCallback));
}

void TVKClientBase::SendIronsourceInfo(const IronSourceInfo& info, TextCallback successCallback) {
    TVKTester::SendIronsourceInfo(info, std::move(successCallback));
}

void TVKClientBase::SendFacebookInfo(const FacebookInfo& info, TextCallback successCallback) {
    TVKTester::SendFacebookInfo(info, std::move(successCallback));
}

} // namespace tvk
