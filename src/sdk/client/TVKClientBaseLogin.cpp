/*
 * Logs the client in and keeps it logged in. Init stores the login record, makes the first attempt
 * and starts a loop that watches for relogin requests. Login finds the country code, over the
 * network when none is stored, and then sends the record. ProcessLoginInfo takes the reply: a
 * usable token is adopted and announced, while a blank or missing one leads to another Login ten
 * seconds later. _retryCount limits the attempts made through Login, and _shouldRelogin is how
 * RequestRelogin reaches the loop.
 */
#include "sdk/client/TVKClientBase.h"

#include "engine/log/Log.h"
#include "engine/net/Http.h"
#include "engine/net/Network.h"
#include "engine/prefs/Prefs.h"
#include "engine/system/Device.h"
#include "engine/time/WallClock.h"
#include "platform/Hosts.h"
#include "sdk/offline/LoginFiles.h"
#include "sdk/requests/DomainHelper.h"
#include "sdk/services/TVKUser.h"
#include "sdk/wire/Ticks.h"

#include <limits>

namespace tvk {
namespace {

using engine::DateTime;
using engine::WallClock;

constexpr const char* CountryCodeKey = "CountryCode";
constexpr float LoginRetrySeconds = 10.0f;
constexpr double ReloginWatchSeconds = 0.1;
constexpr double ReloginSpacingSeconds = 5.0;

// Unreadable JSON gives an empty country, the same result as a failed lookup, so the login goes
// ahead without one.
std::string CountryOf(const std::string& geolocationReply) {
    try {
        return engine::FromJson<GeoInfo>(geolocationReply).country;
    } catch (const engine::JsonError& error) {
        engine::Log::Warning("The geolocation reply cannot be read: {}", error.what());
        return {};
    }
}

// Only positive values replace a setting: a logBatchSize of 0 leaves the current one in force.
void AdoptTunables(const LoginResponse& loginResponse) {
    if (loginResponse.logBatchSize > 0) {
        Constants::SetLogBatchSize(loginResponse.logBatchSize);
    }
    if (loginResponse.delayTimeSendScore > 0) {
        Constants::SetDelayTimeSendScore(loginResponse.delayTimeSendScore);
    }
    if (loginResponse.delaySendTimePlay > 0) {
        Constants::SetDelaySendTimePlay(loginResponse.delaySendTimePlay);
    }
}

} // namespace

bool TVKClientBase::IsOnlineAndLoggedIn() const {
    return IsLoggedIn() && engine::Network::IsReachable();
}

DateTime TVKClientBase::GetServerUtcTime() const {
    // The offset is server minus device, in seconds: measured at server 12:00:30 and device
    // 12:00:00 it is 30, and a device reading of 12:05:00 then gives 12:05:30.
    return WallClock::UtcNow().AddSeconds(_diffSecondWithServer);
}

LoginInfo* TVKClientBase::GetLoginInfo() {
    if (!_loginInfo) {
        _loginInfo = GetLoginInfo(_appId);
    }
    if (!_loginInfo) {
        return nullptr;
    }
    // Refreshed on every call, because the cached record may be older than the current
    // classification. The pointer refers to the stored record itself, so writes through it change
    // what Login sends.
    _loginInfo->userClassify = _userClassify;
    return &*_loginInfo;
}

void TVKClientBase::Init() {
    if (const LoginInfo* loginInfo = GetLoginInfo()) {
        Init(*loginInfo);
    } else {
        LogError("LoginInfo is null");
    }
}

void TVKClientBase::Init(const std::string& deviceId) {
    // A fresh record replaces any cached one before the device id is set; Init() then finds it in
    // the cache and keeps that id.
    _loginInfo = GetLoginInfo(_appId);
    if (_loginInfo) {
        _loginInfo->deviceId = deviceId;
    }
    Init();
}

// Taken by value, since the caller may pass the very record that _loginInfo holds, which the move
// below overwrites.
void TVKClientBase::Init(LoginInfo loginInfo) {
    Log("TVK Environment: " + engine::EnumName(_environment));
    loginInfo.installChannel = GetInstallChannel();
    _loginInfo = std::move(loginInfo);
    DomainHelper::SetDomain(_environment);
    _tvkToken.clear();
    // Zero or less means practically no limit; a _loginRetry of 3 allows three attempts, and the
    // fourth Login returns at the count check.
    _retryCount = _loginRetry > 0 ? _loginRetry : std::numeric_limits<int>::max();
    Login();
    StartTask(IETryRelogin());
}

void TVKClientBase::Login() {
    if (!_loginInfo) {
        return;
    }
    _loginInfo->appId = std::string(engine::Trim(_loginInfo->appId));
    if (!_loginInfo->IsValid() || _retryCount <= 0) {
        return;
    }
    --_retryCount;

    _loginInfo->countryCode = engine::Prefs::GetString(CountryCodeKey);
    if (_loginInfo->countryCode.empty()) {
        StartTask(GetCountryCode({this, &TVKClientBase::LoginFromCountry}));
    } else {
        StartTask(SendLogin({this, &TVKClientBase::OnLoginFailed}));
    }
}

engine::Task TVKClientBase::GetCountryCode(TextCallback callback) {
    const engine::HttpRequest request("GET", platform::AddressOf(platform::Hosts::Geolocation),
                                      static_cast<float>(_requestTimeOut));
    const engine::HttpResponse response = co_await engine::Http::Fetch(request);
    if (response.Succeeded()) {
        callback(CountryOf(response.body));
    } else {
        LogError("GetCountryCode Error: " + response.error);
        callback("");
    }
}

void TVKClientBase::LoginFromCountry(const std::string& countryCode) {
    _loginInfo.value().countryCode = countryCode;
    // An empty code is stored as well, and Login reads that as missing, so the next attempt
    // repeats the lookup.
    engine::Prefs::SetString(CountryCodeKey, countryCode);
    engine::Prefs::Flush();
    StartTask(SendLogin({this, &TVKClientBase::OnLoginAfterLookupFailed}));
}

engine::Task TVKClientBase::SendLogin(ErrorCallback onError) {
    RequestInfo request = RequestInfo::Post(DomainHelper::GetLoginUrl());
    GetRequestResolver().Resolve(request, _loginInfo.value());
    return SendRequest<LoginResponse>(std::move(request), {this, &TVKClientBase::ProcessLoginInfo},
                                      std::move(onError));
}

void TVKClientBase::OnLoginFailed(std::int64_t statusCode, const std::string&) {
    if (statusCode == StatusCode::ServerError) {
        // Ends the attempts: the Login scheduled below still runs but returns at the count check.
        _retryCount = 0;
    }
    StoreLoginAndRetry();
}

void TVKClientBase::OnLoginAfterLookupFailed(std::int64_t statusCode, const std::string& message) {
    if (_logRuntime) {
        LogError(fmt::format("Fail to login: {0} {1}", statusCode, message));
    }
    StoreLoginAndRetry();
}

void TVKClientBase::StoreLoginAndRetry() {
    SaveLoginService::WriteFileSync(_applicationFolder, _loginInfo.value());
    RetryLoginLater();
}

void TVKClientBase::RetryLoginLater() {
    CallAfter(LoginRetrySeconds, {this, &TVKClientBase::Login});
}

void TVKClientBase::ProcessLoginInfo(const std::optional<LoginResponse>& loginResponse) {
    try {
        if (!loginResponse) {
            throw std::runtime_error("The login reply holds no record");
        }
        if (engine::IsBlank(loginResponse->accessToken)) {
            RetryLoginLater();
            return;
        }
        // Comes before AnnounceLogin so that listeners, and the reports it starts, already find
        // the new token and user.
        AdoptLogin(*loginResponse);
        AdoptTunables(*loginResponse);
        AnnounceLogin();
    } catch (const std::exception& failure) {
        RetryLoginLater();
        LogRuntimeException(failure);
    }
}

void TVKClientBase::AdoptLogin(const LoginResponse& loginResponse) {
    _tvkToken = engine::Replace(loginResponse.accessToken, " ", "");
    _hasLoggedIn = true;
    // A reply without a time says nothing of the server's clock.
    if (loginResponse.utcTime != 0) {
        _diffSecondWithServer =
            (UtcFromTicks(loginResponse.utcTime) - WallClock::UtcNow()).TotalSeconds();
    }
    _shouldRelogin = false;
    _isTest = loginResponse.isTest;
    _isAllowTracking = loginResponse.allowTracking;
    _userId = loginResponse.userId;
    _isNewUser = loginResponse.isNew;
    if (loginResponse.createdAt > 0) {
        _installDate = UtcFromTicks(loginResponse.createdAt);
    }
}

void TVKClientBase::AnnounceLogin() {
    // Raised for relogins as well, so listeners may hear it more than once in a run.
    engine::Guarded(typeid(*this), [] { OnLoginSuccess.Raise(); });
    engine::Guarded(typeid(*this), [this] {
        SendSdkInfo("tvkSdk", GetTvkSDKVersion());
        SendSdkInfo(EngineVersionName(), engine::Device::Facts().engineVersion);
    });
    TVKUser::SendFcmTokenFromCache();
}

engine::Task TVKClientBase::WaitForLogin(engine::Callback<> onSuccess, float timeout,
                                         engine::Callback<> onTimeout) {
    const double end = engine::Time::Game() + timeout;
    // A login that lands just as the deadline passes still counts as success, because IsLoggedIn
    // is asked again below.
    co_await engine::Until([&] { return IsLoggedIn() || engine::Time::Game() >= end; });
    if (IsLoggedIn()) {
        onSuccess();
    } else {
        onTimeout();
    }
}

// These logins do not count as attempts.
engine::Task TVKClientBase::IETryRelogin() {
    // Looks at the flag about ten times a second. AdoptLogin clears it, so after a failed login it
    // is still set and the next pass sends again.
    while (_loginInfo && _loginInfo->IsValid()) {
        if (_shouldRelogin) {
            co_await SendLogin(nullptr);
        }
        co_await engine::RealSeconds(ReloginWatchSeconds);
    }
}

void TVKClientBase::RequestRelogin() {
    // Several rejected requests in a row lead to one relogin: after one at 10:00:00, a request at
    // 10:00:04 is ignored and one at 10:00:06 is taken.
    const DateTime now = WallClock::Now();
    // A clock that was set back must not keep the device logged out.
    if (now < _loginTimestamp || (now - _loginTimestamp).TotalSeconds() > ReloginSpacingSeconds) {
        _loginTimestamp = now;
        _shouldRelogin = true;
    }
}

} // namespace tvk
