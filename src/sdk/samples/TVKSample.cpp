#include "sdk/samples/TVKSample.h"

#include "engine/input/Input.h"
#include "engine/log/Log.h"
#include "engine/system/Device.h"
#include "engine/text/Text.h"
#include "sdk/account/RankingEvents.h"
#include "sdk/account/TVKNotificationData.h"
#include "sdk/analytics/TVKAnalytics.h"
#include "sdk/client/TVKCore.h"
#include "sdk/client/TVKInitialization.h"
#include "sdk/services/TVKUser.h"
#include "sdk/stopwatches/Stopwatches.h"

namespace tvk {
namespace {

using engine::Input;
using engine::Key;
using engine::Log;
using engine::ToJson;

constexpr const char* Group = "A";
constexpr const char* UserType = "2";
constexpr const char* Map = "map_1";
constexpr const char* ProgressEventId = "progress-1";
constexpr double RatingPoint = 20;
constexpr int TimelineScore = 250;
constexpr float SecondClaimDelay = 3.0f;
constexpr double ImpressionValue = 0.018829;

struct ResourceFlow {
    const char* level;
    FlowType type;
    int amount;
    const char* currency;
    const char* detail;
};

constexpr ResourceFlow ResourceFlows[] = {
    {"1_1_1", FlowType::spend, 5, "gem", "buy_item_t_01"},
    {"1_2_1", FlowType::earn, 5, "gem", "ads_relax"},
    {"1_3_1", FlowType::spend, 6, "energy", "r_04"},
    {"1_4_1", FlowType::earn, 50, "energy", "r_46"},
    {"1_5_1", FlowType::spend, 200, "coin", "decoration_d_03"},
    {"1_6_1", FlowType::earn, 20, "coin", "b_2"},
};

constexpr std::pair<const char*, AdActionType> AdActions[] = {
    {"1_1_1", AdActionType::show}, {"1_2_1", AdActionType::click}, {"1_3_1", AdActionType::view}};

void LogMaintenance(const std::string& message) {
    Log::Info("Main tain: {}", message);
}

void LogBannerUnit(const TVKSettings& settings, const char* name, const char* label) {
    if (settings.dictAndroidMaxUnitIds.contains(name)) {
        Log::Info(label + settings.GetMAXAdUnit(name)->adUnitId);
    }
}

void JoinTimelineEvents(const std::vector<TVKEventTimeline::EventData>& events) {
    for (const TVKEventTimeline::EventData& event : events) {
        Log::Info(ToJson(event));
        TVKEventTimeline::UpdateScoreAndGetLeaderBoard(
            event.id, TimelineScore,
            [](const std::vector<RankedUser>& players) { Log::Info(ToJson(players)); });
    }
}

void AskForRunningEvents() {
    TVKEventProgress::GetEventData("level7", [](const TVKEventProgress::EventData& event) {
        Log::Info("Event Progress {}", ToJson(event));
    });
    TVKEventTimeline::GetActiveEventsData(RatingPoint, &JoinTimelineEvents);
}

template <class Events>
void Claim(const std::string& eventId) {
    Events::ClaimReward(
        eventId, [] { Log::Info("Claim reward succeeded"); },
        [](std::int64_t, const std::string&) { Log::Info("Claim reward failed"); });
}

} // namespace

void LogSampleLevel(const std::string& level) {
    TVKAnalytics::LevelLog(level, LevelTrackingStatus::start, Group, UserType);
    TVKAnalytics::LevelLog(level, LevelTrackingStatus::win, Group, UserType);
}

void TVKSample::Sample() {
    TVKNotificationData::ClaimNotificationData("welcome", nullptr);
    TVKNotificationData::ClaimNotificationDatas({"weekend", "comeback", "anniversary"}, nullptr);
    LogSampleLevel("1_1_1");
    LogSampleLevel("1_2_1");
}

void TVKSample::SendEvent() {
    for (const ResourceFlow& flow : ResourceFlows) {
        TVKAnalytics::ResourceLog(flow.level, flow.type, flow.currency, Map, flow.detail,
                                  flow.amount, Group, UserType);
    }
    Log::Info("Write AdsLog");
    TVKAnalytics::AdImpressionLog("1_1_1", AdPlatform::Ironsource, "facebook", "rewarded_video",
                                  ImpressionValue, "", "", Group, UserType);
    for (const auto& [level, action] : AdActions) {
        TVKAnalytics::AdsLog(level, AdType::videoReward, "pearl_gem", Group, UserType, action);
    }
}

void TVKSample::CheckJsonWriter() {
    try {
        AppInfo info;
        info.SetAdjustInfo({"sample-app", "sandbox", "1.0.0"});
        jsonStatusText->SetText(ToJson(info).empty() ? "Parser fail" : "Parser success");
    } catch (const std::exception& failure) {
        jsonStatusText->SetText("Parser fail exception");
        Log::Fault(typeid(*this), failure);
    }
}

engine::Task TVKSample::DelaySetProperty() {
    co_await engine::Seconds(1.0f);
    TVKUser::SetUserProperties(NamedValues{{"receiveData", ""}});
}

engine::Task TVKSample::DelayRun(engine::Callback<> action, float delay) {
    co_await engine::Seconds(delay);
    action();
}

void TVKSample::OnCreated() {
    TVKClientBase::OnLoginSuccess.Add({this, &TVKSample::OnLoginSuccess});
    TVKClientBase::OnApiError.Add({this, &TVKSample::OnApiError});
    TVKClientBase::OnMaintain.Add(&LogMaintenance);
    Log::Info("Platform: {0}", engine::Device::Facts().operatingSystemFamily);
}

void TVKSample::OnFirstFrame() {
    if (const TVKSettings* settings = TVKInitialization::TvkSettings()) {
        LogBannerUnit(*settings, "banner1", "maxBannerUnit: ");
        LogBannerUnit(*settings, "banner2", "maxBannerUnit2: ");
    }
}

void TVKSample::OnFrame() {
    if (Input::WasKeyPressed(Key::Escape)) {
        TVKEventProgress::UpdateScore(ProgressEventId, score++);
    }
    if (Input::WasKeyPressed(Key::Backspace)) {
        AskForRunningEvents();
    }
    if (Input::WasKeyPressed(Key::Enter)) {
        ClaimFinishedEvents<TVKEventProgress>();
        ClaimFinishedEvents<TVKEventTimeline>();
    }
    if (Input::WasKeyPressed(Key::S)) {
        DurationWatcher::StartWatch(Map);
    }
    if (Input::WasKeyPressed(Key::E)) {
        Log::Info("Duration: {0}", DurationWatcher::StopWatch(Map));
    }
}

void TVKSample::OnDestroyed() {
    TVKClientBase::OnLoginSuccess.Remove({this, &TVKSample::OnLoginSuccess});
    TVKClientBase::OnApiError.Remove({this, &TVKSample::OnApiError});
    TVKClientBase::OnMaintain.Remove(&LogMaintenance);
}

void TVKSample::OnLoginSuccess() {
    TVKCore& client = TVKCore::Instance();
    if (const LoginInfo* loginInfo = client.GetLoginInfo()) {
        statusText->SetText("Login Success: " + loginInfo->deviceId);
    }
    if (const auto installDate = client.GetInstallDate()) {
        Log::Info("installDate: {0}", installDate->ToIso());
    }
    Sample();
}

void TVKSample::OnApiError(const std::string&, std::int64_t, const std::string& message) {
    errorText->SetText(message);
}

// The second claim shows how the backend answers one for a reward that has been taken.
template <class Events>
void TVKSample::ClaimFinishedEvents() {
    const auto claimTwice = [this](const std::vector<EventFinishedData>& events) {
        for (const EventFinishedData& event : events) {
            Log::Info(ToJson(event));
            const auto claim = [id = event.id] { Claim<Events>(id); };
            claim();
            StartTask(DelayRun({this, claim}, SecondClaimDelay));
        }
    };
    Events::GetFinishEvents({this, claimTwice});
}

} // namespace tvk
