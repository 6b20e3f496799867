#include "sdk/services/TVKUser.h"

#include "engine/log/Log.h"
#include "engine/prefs/Prefs.h"
#include "engine/values/NumberText.h"
#include "sdk/client/TVKClientBase.h"
#include "sdk/requests/DomainHelper.h"
#include "sdk/utilities/UriExtension.h"

namespace tvk {
namespace {

using engine::Json;

constexpr const char* FcmTokenKey = "tvk_fcm_token";

struct PendingWrite {
    RequestInfo request;
    TextCallback onSuccess = {};
    ErrorCallback onError = {};
};

ConcurrentQueue<PendingWrite> requestQueues;
engine::TaskHandle drain;
bool sendDeepLink = false;

engine::Task IEDelaySetProperty(TVKClientBase& client) {
    while (requestQueues.Count() > 0) {
        co_await engine::Until([&] { return client.IsOnlineAndLoggedIn(); });
        const PendingWrite write = requestQueues.TryDequeue().value();
        try {
            co_await client.SendRequest<std::string>(write.request, write.onSuccess, write.onError,
                                                     true);
        } catch (const std::exception& failure) {
            client.LogException(failure);
        }
    }
}

// Every write takes the queue, so that none overtakes an older one. One that need not wait leaves
// within this call.
void Write(PendingWrite write) {
    TVKClientBase* client = TVKClientBase::GetInstance();
    if (!client) {
        return;
    }
    requestQueues.Enqueue(std::move(write));
    if (!drain.IsRunning()) {
        drain = client->StartTask(IEDelaySetProperty(*client));
    }
}

void Get(std::string url, TextCallback onSuccess, ErrorCallback onError = {}) {
    TVKClientBase::StartRequest<std::string>(RequestInfo::Get(std::move(url)), std::move(onSuccess),
                                             std::move(onError), true);
}

std::string TextForm(const Json& value) {
    if (value.IsNull()) {
        return {};
    }
    return value.IsString() ? value.AsString() : value.ToString();
}

bool CheckName(const std::string& name) {
    if (name.empty()) {
        engine::Log::Error("Property name is null or empty!!");
    }
    return !name.empty();
}

bool CheckValue(const std::string& name, const Json& value) {
    if ((name == "name" || name == "avatar") && engine::Contains(TextForm(value), "|")) {
        engine::Log::Error("Invalid character in {}", TextForm(value));
        return false;
    }
    return true;
}

} // namespace

void TVKUser::ResetStatics() {
    requestQueues.DequeueAll();
    drain = {};
    sendDeepLink = false;
}

std::string TVKUser::MainUrl(std::string_view path) {
    return DomainHelper::FormatUrl(DomainHelper::DomainTVK(), path);
}

std::string TVKUser::GameUrl(std::string_view path) {
    return DomainHelper::FormatUrl(DomainHelper::DomainGame(), path);
}

void TVKUser::SetUserProperties(const std::vector<Property>& properties) {
    const auto token = std::ranges::find(properties, PropertyPreset::fcmToken, &Property::name);
    if (token != properties.end()) {
        SaveFcmToken(TextForm(token->value));
    }
    Json byName = Json::Object();
    for (const Property& property : properties) {
        byName.Set(engine::EnumName(property.name), property.value);
    }
    SetUserProperties(byName.Members());
}

void TVKUser::SetUserProperties(const NamedValues& properties) {
    Json body = Json::Object();
    for (const auto& [name, value] : properties) {
        if (CheckName(name) && CheckValue(name, value)) {
            body.Set(name, value);
        }
    }
    Write({RequestInfo::Post(PropertyUrl(), body.ToString())});
}

void TVKUser::SetCustomData(const NamedValues& data) {
    Json body = Json::Object();
    for (const auto& [name, value] : data) {
        if (CheckName(name)) {
            body.Set(name, value);
        }
    }
    SetCustomData(body.ToString());
}

void TVKUser::SetCustomData(const std::string& json) {
    Write({RequestInfo::Post(SetDataUrl(), json)});
}

void TVKUser::SetFcmToken(const std::string& token, engine::Callback<> onCompleted,
                          ErrorCallback errorCallBack) {
    if (token.empty()) {
        errorCallBack(StatusCode::Ok, "FcmToken is null or empty");
        return;
    }
    SaveFcmToken(token);
    const TVKClientBase* client = TVKClientBase::GetInstance();
    if (!client) {
        errorCallBack(StatusCode::Ok, "TVK is null");
        return;
    }
    const Json body = Json::Object{{"fcmToken", token}};
    const RequestInfo request = RequestInfo::Post(SetFcmTokenUrl(), body.ToString());
    if (client->IsOnlineAndLoggedIn()) {
        const auto onReply = [onCompleted](const std::string&) { onCompleted(); };
        Write({request, TextCallback::Unowned(onReply), std::move(errorCallBack)});
    } else {
        Write({request});
        errorCallBack(StatusCode::Ok, "TVK is unauthorized");
    }
}

void TVKUser::SendFcmTokenFromCache() {
    SetFcmToken(GetFcmToken());
}

std::string TVKUser::GetFcmToken() {
    return engine::Prefs::GetString(FcmTokenKey);
}

void TVKUser::SaveFcmToken(const std::string& token) {
    engine::Prefs::SetString(FcmTokenKey, token);
}

void TVKUser::GetProperties(const std::vector<PropertyPreset>& fields, TextCallback onSuccess,
                            ErrorCallback errorCallBack) {
    std::vector<std::string> names;
    std::ranges::transform(fields, std::back_inserter(names), engine::EnumName<PropertyPreset>);
    Get(FillUrl(GetPropertyUrl(), engine::Join(names, ",")), std::move(onSuccess),
        std::move(errorCallBack));
}

void TVKUser::GetProperties(engine::Callback<const UserProperties&> onSuccess,
                            ErrorCallback errorCallBack) {
    const auto onReply = [onSuccess, errorCallBack](const std::string& reply) {
        if (reply.empty()) {
            errorCallBack(StatusCode::Ok, "Not Found Data");
            return;
        }
        try {
            onSuccess(engine::FromJson<UserProperties>(reply));
        } catch (const engine::JsonError& error) {
            errorCallBack(StatusCode::Ok, error.what());
        }
    };
    GetProperties({}, TextCallback::Unowned(onReply), errorCallBack);
}

void TVKUser::GetCustomData(const std::vector<std::string>& keys, TextCallback onSuccess,
                            ErrorCallback errorCallBack) {
    Get(FillUrl(GetDataUrl(), engine::Join(keys, ",")), std::move(onSuccess),
        std::move(errorCallBack));
}

void TVKUser::UpdateInstallChannel(const std::string& installChannel,
                                   const std::string& userClassify, ErrorCallback errorCallBack) {
    Get(FillUrl(UpdateInstallChannelUrl(), installChannel, userClassify), nullptr,
        std::move(errorCallBack));
}

void TVKUser::UpdateUATracking(const std::string& installChannel, const std::string& campaign,
                               const std::string& userClassify, ErrorCallback errorCallBack) {
    Get(FillUrl(UpdateUATrackingUrl(), installChannel, campaign, userClassify), nullptr,
        std::move(errorCallBack));
}

// A store escapes the referrer once more when it passes it on.
std::string TVKUser::GetReferrer(const std::string& link) {
    const auto uri = engine::Url::Parse(link);
    const auto referrer = uri ? UriExtension::GetQueryParamValue(*uri, "referrer") : std::nullopt;
    return engine::Url::Unescape(referrer.value_or(""));
}

void TVKUser::LogInstallReferrer(const std::string& referrer) {
    if (!referrer.empty()) {
        Get(FillUrl(LogInstallReferrerUrl(), referrer), nullptr);
    }
}

void TVKUser::SendDeepLink(const std::string& deepLink) {
    const TVKClientBase* client = TVKClientBase::GetInstance();
    if (sendDeepLink || deepLink.empty() || !client || !client->IsLoggedIn()) {
        return;
    }
    if (const auto uri = engine::Url::Parse(deepLink)) {
        LogInstallReferrer(UriExtension::GetQuery(*uri));
        sendDeepLink = true;
    } else {
        engine::Log::Warning("The deep link is no absolute link: \"{}\"", deepLink);
    }
}

void TVKUser::GetInviteCode(TextCallback onComplete) {
    Get(GetInviteCodeUrl(), TextCallback::Unowned([onComplete](const std::string& reply) {
            onComplete(engine::ToUpper(reply));
        }));
}

void TVKUser::GetInviteCount(engine::Callback<int> onComplete) {
    Get(GetInviteCountUrl(), TextCallback::Unowned([onComplete](const std::string& reply) {
            if (const auto count = engine::TryParseInt(reply)) {
                onComplete(*count);
            }
        }));
}

void TVKUser::GetInviteLink(TextCallback onComplete) {
    Get(GetInviteLinkUrl(), std::move(onComplete));
}

std::string TVKUser::GetInviteReferrerCode(const std::string& inviteCode) {
    return engine::Url::EscapeForm("inviteCode=" + inviteCode);
}

void TVKUser::GetInviteReferrerCode(TextCallback onComplete) {
    GetInviteCode(TextCallback::Unowned(
        [onComplete](const std::string& code) { onComplete(GetInviteReferrerCode(code)); }));
}

} // namespace tvk
