#include "sdk/services/TVKTester.h"

#include "engine/log/Log.h"
#include "sdk/client/TVKClientBase.h"
#include "sdk/requests/DomainHelper.h"

namespace tvk {
namespace {

template <class Info>
void Report(std::string_view failurePrefix, const std::string& url, Info info,
            TextCallback successCallback) {
    TVKClientBase* client = TVKClientBase::GetInstance();
    if (!client) {
        return;
    }
    try {
        [[maybe_unused]] const LoginInfo* loginInfo = client->GetLoginInfo();
        if constexpr (std::same_as<Info, AppInfo>) {
            if (!loginInfo) {
                throw std::runtime_error("LoginInfo is null");
            }
            info.packageName = loginInfo->pkName;
        }
        TVKClientBase::StartRequest<std::string>(RequestInfo::Post(url, engine::ToJson(info)),
                                                 std::move(successCallback), nullptr, true);
    } catch (const std::exception& failure) {
        engine::Log::Error("{}{}", failurePrefix, failure.what());
    }
}

} // namespace

std::string TVKTester::Url(std::string_view path) {
    return DomainHelper::FormatUrl(DomainHelper::DomainTVK(), path);
}

void TVKTester::SendAppInfo(AppInfo appInfo) {
    Report("Lỗi SendAppInfo: ", CheckAppInfoUrl(), std::move(appInfo), nullptr);
}

void TVKTester::SendMaxInfo(const MAXInfo& info, TextCallback successCallback) {
    Report("Lỗi SendMaxInfo: ", CheckMaxInfoUrl(), info, std::move(successCallback));
}

void TVKTester::SendAdmobInfo(const AdmobInfo& info, TextCallback successCallback) {
    Report("Lỗi SendAdmobInfo: ", CheckAdmobInfoUrl(), info, std::move(successCallback));
}

void TVKTester::SendAdjustInfo(const AdjustInfo& info, TextCallback successCallback) {
    Report("Lỗi SendAdjustInfo: ", CheckAdjustInfoUrl(), info, std::move(successCallback));
}

void TVKTester::SendIronsourceInfo(const IronSourceInfo& info, TextCallback successCallback) {
    Report("Lỗi SendIronsourceInfo: ", CheckIronsourceInfoUrl(), info, std::move(successCallback));
}

void TVKTester::SendFacebookInfo(const FacebookInfo& info, TextCallback successCallback) {
    Report("Lỗi SendFacebookInfo: ", CheckFacebookInfoUrl(), info, std::move(successCallback));
}

} // namespace tvk
