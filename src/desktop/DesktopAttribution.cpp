#include "desktop/DesktopAttribution.h"

#include "desktop/Journal.h"
#include "desktop/KeptFile.h"
#include "desktop/Settings.h"
#include "engine/tasks/MainThread.h"
#include "engine/time/WallClock.h"
#include "engine/values/NumberText.h"

namespace desktop {

namespace {

constexpr char AttributionSink[] = "appsflyer";
constexpr std::string_view InstallFile = "attribution.json";
constexpr int StatusOk = 200;
constexpr int StatusServerError = 500;

struct KeptInstall {
    std::string installTime;
    ENGINE_FIELDS(installTime)
};

std::string OrganicConversionData() {
    auto install = ReadKeptFile<KeptInstall>(InstallFile);
    const bool isFirstLaunch = install.installTime.empty();
    if (isFirstLaunch) {
        install.installTime = engine::WallClock::UtcNow().ToString("yyyy-MM-dd HH:mm:ss.fff");
        WriteKeptFile(InstallFile, install);
    }
    const engine::Json data = engine::Json::Object{{"af_status", "Organic"},
                                                   {"install_time", install.installTime},
                                                   {"is_first_launch", isFirstLaunch}};
    return data.ToString();
}

} // namespace

void DesktopAttribution::Initialize(std::string_view /*devKey*/, std::string_view appId,
                                    engine::Ref<platform::ConversionDataReceiver> receiver) {
    Journal::AddCall(AttributionSink, "initialize", {{"appId", std::string(appId)}});
    _receiver = std::move(receiver);
}

void DesktopAttribution::Start() {
    Journal::AddCall(AttributionSink, "start");
    AnswerLater("appsflyer.start", *this, [this](const Outcome& outcome) {
        const int usualStatus = outcome.Succeeded() ? StatusOk : StatusServerError;
        onRequestResponse.Raise(outcome.code.value_or(usualStatus));
    });
    AnswerLater("appsflyer.conversion", *this,
                [this](const Outcome& outcome) { DeliverConversionData(outcome); });
}

void DesktopAttribution::DeliverConversionData(const Outcome& outcome) {
    if (!_receiver) {
        return;
    }
    if (!outcome.Succeeded()) {
        _receiver->onConversionDataFail(outcome.error);
        return;
    }
    _receiver->onConversionDataSuccess(outcome.body ? *outcome.body : OrganicConversionData());
    if (const std::optional<std::string> appOpen = Settings::Json("appsflyer.appOpen")) {
        _receiver->onAppOpenAttribution(*appOpen);
    }
}

void DesktopAttribution::SendEvent(std::string_view name, const Values& values) {
    SucceedOrThrow("appsflyer.event");
    Journal::AddEvent(AttributionSink, std::string(name), values);
    engine::MainThread::Post({this, [this] { onInAppResponse.Raise(StatusOk); }});
}

void DesktopAttribution::LogAdRevenue(const platform::AdRevenue& revenue,
                                      const Values& additionalParameters) {
    SucceedOrThrow("appsflyer.revenue");
    Values values{{"network", revenue.networkName},
                  {"mediation", engine::EnumName(revenue.mediationNetwork)},
                  {"currency", revenue.currencyCode},
                  {"revenue", engine::FormatNumber(revenue.revenue)}};
    values.insert(values.end(), additionalParameters.begin(), additionalParameters.end());
    Journal::AddEvent(AttributionSink, "af_ad_revenue", std::move(values));
}

void DesktopAttribution::Log(std::string_view tag, std::string_view text) {
    Journal::AddCall(AttributionSink, "log",
                     {{"tag", std::string(tag)}, {"text", std::string(text)}});
}

} // namespace desktop
