/*
 * Brings the server's tuning values into the fields inherited from TuningValues, through a chain
 * of callbacks: register the local values as defaults, fetch, activate, read. SetData starts the
 * chain, and each step starts the next one through ContinueWith. A step that fails or throws ends
 * in UseLocalDefaultsForSession, and the chain stops there. One table of keys serves both the
 * defaults sent and the values read, so the two cover the same fields. The ready flag is raised at
 * the end of either outcome.
 */
#include "data/remote/RemoteConfig.h"

#include "engine/log/Log.h"
#include "engine/values/FormatError.h"
#include "engine/values/NumberText.h"
#include "platform/Service.h"

#include <climits>
#include <cmath>
#include <variant>

using engine::Log;
using platform::FirebaseRemoteConfig;
using platform::FirebaseResult;

namespace {

// A remote key and the field that it sets. A whole number is raised to `least`.
struct RemoteKey {
    // The name on the server, which need not match the field: MaxTapCount sets MaxTapCoinCount. A
    // field can be renamed freely, but a changed key no longer finds its server value.
    const char* key;
    // The type of the member pointer picks the Read overload. A field of a new type needs an
    // alternative here and an overload below.
    std::variant<bool TuningValues::*, int TuningValues::*, float TuningValues::*,
                 std::string TuningValues::*>
        field;
    // The default leaves a number as it is. Only the int overload of Read looks at this.
    int least = INT_MIN;
};

// In the order of reading, which ends at the first value that makes no sense.
constexpr RemoteKey RemoteKeys[] = {
    {"AFKRate", &TuningValues::AFKRate},
    {"AFKTimeMax", &TuningValues::AFKTimeMax},
    {"AFKTimeMin", &TuningValues::AFKTimeMin},
    {"AOACapTime", &TuningValues::AOACapTime},
    {"SessionShowAOA", &TuningValues::SessionShowAOA, 1},
    {"BannerOffFirstSessionTime", &TuningValues::BannerOffFirstSessionTime},
    {"BannerOffFirstSessionValue", &TuningValues::BannerOffFirstSessionValue},
    {"BaseIncome", &TuningValues::BaseIncome},
    {"BigMoneyGiftCooldown", &TuningValues::BigMoneyGiftCooldown},
    {"BigMoneyMultiplierX", &TuningValues::BigMoneyMultiplierX},
    {"BigMoneyMultiplierY", &TuningValues::BigMoneyMultiplierY},
    {"GiftAppearTime", &TuningValues::GiftAppearTime},
    {"GiftCooldownNormal", &TuningValues::GiftCooldownNormal},
    {"GiftDisappearTime", &TuningValues::GiftDisappearTime},
    {"GrowthIncome", &TuningValues::GrowthIncome},
    {"HypeMulti", &TuningValues::HypeMulti},
    {"InterAdCapTime", &TuningValues::InterAdCapTime},
    {"InterAdFirstShowTime", &TuningValues::InterAdFirstShowTime},
    {"InterAdShowTime", &TuningValues::InterAdShowTime},
    {"SessionShowInter", &TuningValues::SessionShowInter},
    {"RemoveAdsPopupCooldown", &TuningValues::RemoveAdsPopupCooldown},
    {"GiftUnlockTime", &TuningValues::GiftUnlockTime},
    {"BannerUnlockTime", &TuningValues::BannerUnlockTime},
    {"KeyLevelMulti", &TuningValues::KeyLevelMulti},
    {"NoADsGiftTime", &TuningValues::NoADsGiftTime},
    {"OnOffAOA", &TuningValues::OnOffAOA},
    {"OnOffGift", &TuningValues::OnOffGift},
    {"OnOffPK", &TuningValues::OnOffPK},
    {"OnOffSplashAds", &TuningValues::OnOffSplashAds},
    {"OnOffSwitchAppAds", &TuningValues::OnOffSwitchAppAds},
    {"OnOffTut", &TuningValues::OnOffTut},
    {"OnOffRate", &TuningValues::OnOffRate},
    {"OnOffStory", &TuningValues::OnOffStory},
    {"SaleOffGiftTime", &TuningValues::SaleOffGiftTime},
    {"SaleOffGiftValue", &TuningValues::SaleOffGiftValue},
    {"SmallMoneyGiftCooldown", &TuningValues::SmallMoneyGiftCooldown},
    {"SmallMoneyMultiplierX", &TuningValues::SmallMoneyMultiplierX},
    {"SmallMoneyMultiplierY", &TuningValues::SmallMoneyMultiplierY},
    {"X10IncomeTime", &TuningValues::X10IncomeTime},
    {"X10IncomeGiftCooldown", &TuningValues::X10IncomeGiftCooldown},
    {"FreeGiftTicketAmount", &TuningValues::FreeGiftTicketAmount, 0},
    {"X4PassiveIncomeGiftTime", &TuningValues::X4PassiveIncomeGiftTime},
    {"X4TapIncomeGiftTime", &TuningValues::X4TapIncomeGiftTime},
    {"X2CoinRewardTime", &TuningValues::X2CoinRewardTime},
    {"AutoTapRewardTime", &TuningValues::AutoTapRewardTime},
    {"AutoClickIntroPopupCount", &TuningValues::AutoClickIntroPopupCount, 0},
    {"X2CoinIntroPopupCount", &TuningValues::X2CoinIntroPopupCount, 0},
    {"X4TapIntroPopupCount", &TuningValues::X4TapIntroPopupCount, 0},
    {"X4PassiveIntroPopupCount", &TuningValues::X4PassiveIntroPopupCount, 0},
    {"X10IncomeIntroPopupCount", &TuningValues::X10IncomeIntroPopupCount, 0},
    {"ReducePriceIntroPopupCount", &TuningValues::ReducePriceIntroPopupCount, 0},
    {"MaxTapCount", &TuningValues::MaxTapCoinCount},
    {"MaxTapHypeCount", &TuningValues::MaxTapHypeCount},
    {"HypePercentage", &TuningValues::HypePercentage},
    {"TapMultiplier", &TuningValues::TapMultiplier},
    {"OnOffActiveHold", &TuningValues::OnOffActiveHold},
    {"HoldActivateSeconds", &TuningValues::HoldActivateSeconds},
    {"HoldTapsPerSecond", &TuningValues::HoldTapsPerSecond},
    {"ab_test_group", &TuningValues::AbTestGroup},
    {"NativeAOATier", &TuningValues::NativeAOATier},
    {"ShowNativeAfterInters", &TuningValues::ShowNativeAfterInters},
    {"TimeDelayInterAfterReward", &TuningValues::TimeDelayInterAfterReward},
};

// Throws instead of returning null, so the steps need no check of their own. Each use runs under a
// try in its caller or under the one in ContinueWith.
FirebaseRemoteConfig& Remote() {
    auto* remote = platform::Service<FirebaseRemoteConfig>::Get();
    if (!remote) {
        throw std::runtime_error("This device has no Remote Config.");
    }
    return *remote;
}

template <class Number>
Number ReadNumber(const char* key, std::optional<Number> (*parse)(std::string_view)) {
    const std::string text = Remote().GetText(key);
    // Text that does not parse is an error, not a zero: the throw below ends the whole reading
    // pass.
    const std::optional<Number> number = parse(text);
    // An endless or undefined rate would find its way into the save's totals, and stay there.
    if (number && std::isfinite(*number)) {
        return *number;
    }
    throw engine::FormatError(fmt::format("The remote value {} is not a number: '{}'", key, text));
}

void Read(const RemoteKey& remote, bool& value) {
    value = Remote().GetBool(remote.key);
}

void Read(const RemoteKey& remote, int& value) {
    // A server's 0 for SessionShowAOA, whose least is 1, is stored as 1. The text is parsed before
    // the assignment, so a bad one leaves the field as it was.
    value = std::max(ReadNumber(remote.key, engine::TryParseInt), remote.least);
}

void Read(const RemoteKey& remote, float& value) {
    value = ReadNumber(remote.key, engine::TryParseFloat);
}

void Read(const RemoteKey& remote, std::string& value) {
    value = Remote().GetText(remote.key);
}

// Takes the values the fields hold at the time, so it has to run before anything remote is read
// into them. A key that the server does not set then reads back as the local value.
FirebaseRemoteConfig::Defaults ListDefaults(const TuningValues& values) {
    FirebaseRemoteConfig::Defaults defaults;
    for (const RemoteKey& remote : RemoteKeys) {
        std::visit([&](auto field) { defaults.emplace_back(remote.key, values.*field); },
                   remote.field);
    }
    return defaults;
}

void ReadRemoteValues(TuningValues& values) {
    // Fields are overwritten one by one, with no way back. If BaseIncome is malformed, AFKRate and
    // the others before it keep the server's values, while GrowthIncome and the rest after it stay
    // local.
    for (const RemoteKey& remote : RemoteKeys) {
        std::visit([&](auto field) { Read(remote, values.*field); }, remote.field);
    }
}

} // namespace

void RemoteConfig::SetData() {
    // The flag is also set by UseLocalDefaultsForSession, so a call after that cannot start a
    // fetch over values already declared final.
    if (std::exchange(_setDataStarted, true)) {
        return;
    }
    try {
        Remote().SetDefaults(
            ListDefaults(*this),
            ContinueWith(&RemoteConfig::OnDefaultsSet,
                         "Remote Config defaults callback failed. Using local session defaults."));
    } catch (const std::exception& error) {
        // Also covers a device without the service, where Remote() throws. Without this the ready
        // flag would stay down.
        GiveUp(error.what(),
               "Remote Config SetDefaults failed to start. Using local session defaults.");
    }
}

void RemoteConfig::UseLocalDefaultsForSession() {
    // Resets no field: server values read before a failure stay in force.
    _setDataStarted = true;
    _isSessionConfigReady = true;
}

platform::FirebaseCallback RemoteConfig::ContinueWith(Step step, std::string_view faultMessage) {
    // The message is captured as a view and used only when the callback runs, so it must be text
    // that lives that long. The callers pass string literals.
    return {this, [this, step, faultMessage](const FirebaseResult& result) {
                try {
                    (this->*step)(result);
                } catch (const std::exception& error) {
                    // Catches what the step itself did not, such as a throw from Remote() in
                    // FetchComplete, so that it does not escape into the platform's callback.
                    Log::Fault(typeid(RemoteConfig), error);
                    Log::Error(faultMessage);
                    UseLocalDefaultsForSession();
                }
            }};
}

void RemoteConfig::OnDefaultsSet(const FirebaseResult& result) {
    if (!result.Succeeded()) {
        GiveUp(result.error,
               "Remote Config defaults could not be registered. Using local session defaults.");
        return;
    }
    Log::Info("Fetching data...");
    try {
        Remote().Fetch(
            engine::TimeSpan::Zero(),
            ContinueWith(
                &RemoteConfig::FetchComplete,
                "Remote Config fetch callback failed. Using local defaults for this session."));
    } catch (const std::exception& error) {
        GiveUp(error.what(),
               "Remote Config fetch failed to start. Using local defaults for this session.");
    }
}

void RemoteConfig::FetchComplete(const FirebaseResult& result) {
    if (!result.Succeeded()) {
        GiveUp(result.error, "Remote Config fetch failed. Using local defaults for this session.");
        return;
    }
    // The task can end without a fault although the fetch brought nothing, so the recorded status
    // is checked as well.
    const platform::LastFetchStatus status = Remote().LastFetch().status;
    if (status != platform::LastFetchStatus::Success) {
        Log::Error("FetchComplete was unsuccessful\nLastFetchStatus: {}", engine::EnumName(status));
        UseLocalDefaultsForSession();
        return;
    }
    // Fetched values do not show up in the getters until they are activated, so reading waits for
    // this step.
    Remote().Activate(ContinueWith(
        &RemoteConfig::OnActivated,
        "Remote Config activate callback failed. Using local defaults for this session."));
}

void RemoteConfig::OnActivated(const FirebaseResult& result) {
    if (!result.Succeeded()) {
        GiveUp(result.error,
               "Remote Config activate failed. Using local defaults for this session.");
        return;
    }
    try {
        ReadRemoteValues(*this);
    } catch (const engine::FormatError& error) {
        GiveUp(error.what(),
               "Remote Config contains an invalid value. Keeping available local/runtime values.");
        return;
    }
    Log::Info("Remote data loaded and ready for use. Last fetch time {}.",
              Remote().LastFetch().time.ToString());
    // Raised last, so that whoever waits for the flag does not see a half-read set of values.
    _isSessionConfigReady = true;
}

void RemoteConfig::GiveUp(std::string_view cause, std::string_view warning) {
    // A result may fail without an error text; then the warning stands alone.
    if (!cause.empty()) {
        Log::Warning("[RemoteConfig] {}", cause);
    }
    Log::Warning(warning);
    UseLocalDefaultsForSession();
}
