#include "sdk/services/TVKApp.h"

#include "sdk/client/TVKClientBase.h"
#include "sdk/requests/DomainHelper.h"

namespace tvk {
namespace {

constexpr int ShortTimeoutSeconds = 2;

void LogFailure(const std::exception& failure) {
    if (const TVKClientBase* client = TVKClientBase::GetInstance()) {
        client->LogRuntimeException(failure);
    }
}

// Null also when there is no client, which is no error.
const LoginInfo* RequireLoginInfo() {
    TVKClientBase* client = TVKClientBase::GetInstance();
    const LoginInfo* loginInfo = client ? client->GetLoginInfo() : nullptr;
    if (client && !loginInfo) {
        client->LogError("LoginInfo is null");
    }
    return loginInfo;
}

// A failure in handling the reply reaches the error callback with the status 200.
void Post(std::string url, const std::string& json, std::function<void(const std::string&)> handle,
          ErrorCallback errorCallback, int timeout) {
    const auto onReply = [handle, errorCallback](const std::string& reply) {
        try {
            handle(reply);
        } catch (const std::exception& failure) {
            LogFailure(failure);
            errorCallback(StatusCode::Ok, failure.what());
        }
    };
    TVKClientBase::StartRequest<std::string>(RequestInfo::Post(std::move(url), json),
                                             TextCallback::Unowned(onReply), errorCallback, false,
                                             timeout);
}

void PostReport(std::string url, const std::string& json, engine::Callback<> onSuccess,
                ErrorCallback errorCallback, int timeout = 0) {
    if (!RequireLoginInfo()) {
        return;
    }
    const auto handle = [onSuccess, errorCallback](const std::string& reply) {
        if (reply == "1") {
            onSuccess();
        } else {
            errorCallback(StatusCode::Ok, "");
        }
    };
    Post(std::move(url), json, handle, errorCallback, timeout);
}

// The keys are the formats' names or numbers.
TVKApp::AdUnitIds ParseAdUnitIds(const std::string& reply) {
    using ByName = std::map<std::string, std::vector<std::string>>;
    TVKApp::AdUnitIds ids;
    try {
        for (auto& [name, units] : reply.empty() ? ByName() : engine::FromJson<ByName>(reply)) {
            const auto format =
                engine::TryParseEnum<MAXInfo::MAXAdFormat>(name, engine::Case::Ignore);
            if (!format) {
                throw engine::JsonError(fmt::format("\"{}\" is no ad format", name));
            }
            ids[*format] = std::move(units);
        }
    } catch (const engine::JsonError& error) {
        LogFailure(error);
        return {};
    }
    return ids;
}

} // namespace

std::string TVKApp::Url(std::string_view path) {
    return DomainHelper::FormatUrl(DomainHelper::DomainTVK(), path);
}

void TVKApp::SendSdkInfo(std::string name, std::string version, NamedValues otherData) {
    SetSdkInfo({SdkInfo(std::move(name), std::move(version), std::move(otherData))});
}

void TVKApp::SendAdjustSdkInfo(std::string version, NamedValues otherData) {
    SendSdkInfo("adjustSdk", std::move(version), std::move(otherData));
}

void TVKApp::SendAdmobSdkInfo(std::string version, NamedValues otherData) {
    SendSdkInfo("admobSdk", std::move(version), std::move(otherData));
}

void TVKApp::SetSdkInfo(const std::vector<SdkInfo>& sdkInfos, engine::Callback<> onSuccess,
                        ErrorCallback errorCallback) {
    PostReport(SetSDKInfoUrl(), engine::ToJson(sdkInfos), std::move(onSuccess),
               std::move(errorCallback));
}

void TVKApp::SetSDKVersion(const SDKVersion& sdkVersion, engine::Callback<> onSuccess,
                           ErrorCallback errorCallback) {
    PostReport(SetSDKVersionUrl(), engine::ToJson(sdkVersion), std::move(onSuccess),
               std::move(errorCallback), ShortTimeoutSeconds);
}

void TVKApp::GetUpdate(std::string lang, engine::Callback<const UpdateInfo&> onSuccess,
                       engine::Callback<> nothingUpdateCallBack, ErrorCallback errorCallback) {
    const LoginInfo* loginInfo = RequireLoginInfo();
    if (!loginInfo) {
        return;
    }
    const GetUpdateAppRequest request{loginInfo->appId, loginInfo->os, loginInfo->version,
                                      std::move(lang), TVKClientBase::GetTvkSDKVersion()};
    const auto handle = [onSuccess, nothingUpdateCallBack](const std::string& reply) {
        if (reply.empty()) {
            nothingUpdateCallBack();
        } else {
            onSuccess(engine::FromJson<UpdateInfo>(reply));
        }
    };
    Post(GetUpdateUrl(), engine::ToJson(request), handle, std::move(errorCallback),
         ShortTimeoutSeconds);
}

void TVKApp::GetMaxAdUnitIds(engine::Callback<const AdUnitIds&> onResponse,
                             ErrorCallback errorCallback) {
    TVKClientBase* client = TVKClientBase::GetInstance();
    if (!client) {
        return;
    }
    const LoginInfo* loginInfo = client->GetLoginInfo();
    if (!loginInfo) {
        onResponse({});
        return;
    }
    const std::string url =
        FillUrl(GetMaxAdUnitIdsUrl() + "?&appId={0}&deviceId={1}&os={2}&version={3}",
                loginInfo->appId, loginInfo->deviceId, loginInfo->os, loginInfo->version);
    const auto onReply = [onResponse](const std::string& reply) {
        onResponse(ParseAdUnitIds(reply));
    };
    const auto onError = [onResponse, errorCallback](std::int64_t status, const std::string& text) {
        onResponse({});
        errorCallback(status, text);
    };
    TVKClientBase::StartRequest<std::string>(RequestInfo::Get(url), {client, onReply},
                                             {client, onError});
}

} // namespace tvk
