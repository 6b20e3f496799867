#include "sdk/services/Inapp.h"

#include "engine/system/Device.h"
#include "engine/values/NumberText.h"
#include "sdk/client/TVKClientBase.h"
#include "sdk/requests/DomainHelper.h"
#include "sdk/requests/LogUtil.h"

namespace tvk {
namespace {

bool IsAccepted(const std::string& reply) {
    const std::optional<int> verdict = reply.empty() ? 0 : engine::TryParseInt(reply);
    if (!verdict) {
        LogUtil::LogException(std::runtime_error(
            fmt::format("The purchase log's reply is no integer: \"{:.80}\"", reply)));
    }
    return verdict.value_or(0) != 0;
}

} // namespace

InappData::InappData(std::string targetLevel, std::string productId, std::string purchaseToken,
                     std::string productName, std::string group, std::string userType,
                     std::string adid, std::string subGroup)
    : targetLevel(std::move(targetLevel)), group(std::move(group)), subGroup(std::move(subGroup)),
      packageName(GetPackageName()), productId(std::move(productId)),
      productName(std::move(productName)), purchaseToken(std::move(purchaseToken)),
      adid(std::move(adid)), userType(std::move(userType)) {}

std::string InappData::GetPackageName() {
    return engine::Device::Facts().appId;
}

std::string Inapp::InappLogUrl() {
    return DomainHelper::FormatUrl(DomainHelper::DomainTVK(), "/api/iap/sdk/inapplog");
}

void Inapp::Check(InappData record, engine::Callback<> onSuccess, engine::Callback<> onFail) {
    TVKClientBase* client = TVKClientBase::GetInstance();
    if (!client) {
        return;
    }
    if (record.adid.empty()) {
        record.adid = client->GetTVKId();
    }
    record.timePlay = TVKClientBase::GetTotalTimePlay();

    RequestInfo request = RequestInfo::Post(InappLogUrl());
    client->GetRequestResolver().Resolve(request, record);
    const auto onReply = [onSuccess, onFail](const std::string& reply) {
        if (IsAccepted(reply)) {
            onSuccess();
        } else {
            onFail();
        }
    };
    TVKClientBase::StartRequest<std::string>(std::move(request), {client, onReply}, nullptr, true);
}

} // namespace tvk
