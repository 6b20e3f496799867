#include "sdk/services/TVKTime.h"

#include "engine/values/NumberText.h"
#include "sdk/client/TVKClientBase.h"
#include "sdk/requests/DomainHelper.h"
#include "sdk/wire/Ticks.h"

namespace tvk {
namespace {

constexpr int TimeoutSeconds = 1;

} // namespace

std::string TVKTime::TimeUrl() {
    return DomainHelper::FormatUrl(DomainHelper::DomainTVK(), "/api/time/utctime");
}

void TVKTime::GetUTCTime(engine::Callback<engine::DateTime> onSuccess, TextCallback onFail) {
    const auto onReply = [onSuccess, onFail](const std::string& reply) {
        try {
            if (const auto ticks = engine::TryParseInt64(reply)) {
                onSuccess(UtcFromTicks(*ticks));
            }
        } catch (const std::exception& failure) {
            onFail(failure.what());
        }
    };
    const auto onError = [onFail](std::int64_t, const std::string& message) { onFail(message); };
    TVKClientBase::StartRequest<std::string>(
        RequestInfo::Get(TimeUrl()), TextCallback::Unowned(onReply),
        ErrorCallback::Unowned(onError), false, TimeoutSeconds);
}

} // namespace tvk
