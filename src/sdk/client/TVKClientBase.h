#pragma once

#include "engine/scene/Component.h"
#include "sdk/offline/ScheduledTaskRunnerService.h"
#include "sdk/requests/RequestInfo.h"
#include "sdk/utilities/ConcurrentEvent.h"
#include "sdk/utilities/ConcurrentQueue.h"
#include "sdk/wire/AppInfo.h"
#include "sdk/wire/ConfigResponse.h"
#include "sdk/wire/RequestResolvers.h"
#include "sdk/wire/ResponseResolver.h"
#include "sdk/wire/SdkInfo.h"

namespace tvk {

// What a success callback gets. A reply that is empty or cannot be decoded is still a success: it
// gives the empty text, or no record.
template <class T>
using Decoded = std::conditional_t<std::same_as<T, std::string>, std::string, std::optional<T>>;
template <class T>
using SuccessCallback = engine::Callback<const Decoded<T>&>;

// How an asynchronous send ended.
struct SendResult {
    bool success = false;
    int statusCode = 0;
    // False when the code is the sender's own.
    bool isFromServer = false;
};

// The device's standing with the backend: its configuration, its login, and the senders that every
// service of the SDK goes through. TVKCore is the one in use.
class TVKClientBase : public engine::Component {
public:
    using ConfigCallback = engine::Callback<const ConfigResponse&>;
    using IdProvider = engine::Delegate<std::string()>;
    using AsyncIdProvider = engine::Callback<TextCallback>;

    static inline ConcurrentEvent<> OnLoginSuccess;
    static inline ConcurrentEvent<const std::string& /*message*/> OnMaintain;
    static inline ConcurrentEvent<const std::string& /*url*/, std::int64_t /*statusCode*/,
                                  const std::string& /*message*/>
        OnApiError;
    // Raised with a default when the fetch fails. The listeners share one copy of the record.
    static inline ConcurrentEvent<ConfigResponse&> OnGetConfig;

    // Analytics events on their way to a batch.
    static inline ConcurrentQueue<EventItem> requestQueue;

    // Forgets the client, its configuration, its listeners and its queued events.
    static void ResetStatics();

    TVKClientBase() = default;
    TVKClientBase(const TVKClientBase&) = delete;

    // Null before start-up.
    static TVKClientBase* GetInstance() { return _instance.Get(); }
    static void SetInstance(TVKClientBase* component) { _instance = component; }

    // Settings.
    const std::string& GetAppId() const { return _appId; }
    void SetAppId(std::string appId) { _appId = std::move(appId); }
    bool AllowLogRuntime() const { return _logRuntime; }
    void SetLogRuntime(bool logRuntime) { _logRuntime = logRuntime; }
    void SetRequestTimeOut(int seconds) { _requestTimeOut = seconds; }
    void SetBackgroundInterval(int milliseconds) { _backgroundInterval = milliseconds; }
    void SetBackgroundIntervalMax(int milliseconds) { _backgroundIntervalMax = milliseconds; }
    RequestContentType GetRequestContentType() const { return _requestContentType; }
    void SetRequestContentType(RequestContentType type) { _requestContentType = type; }
    Environment GetEnvironment() const { return _environment; }
    void SetEnvironment(Environment environment);
    const std::string& GetApplicationFolder() const { return _applicationFolder; }
    static std::string GetTvkSDKVersion() { return SdkVersionText; }

    // Configuration. One is always delivered, if only the default.
    virtual void GetConfig(ConfigCallback onSuccess, const std::string& deviceId = {});
    static const std::optional<ConfigResponse>& GetCurrentConfig() { return _currentConfig; }

    // Logging in. Each Init allows a fresh number of attempts.
    virtual void Init();
    virtual void Init(const std::string& deviceId);
    void Init(LoginInfo loginInfo);
    void Login();
    // The time-out is in game time.
    engine::Task WaitForLogin(engine::Callback<> onSuccess, float timeout,
                              engine::Callback<> onTimeout = {});
    // Null when the device cannot be described.
    LoginInfo* GetLoginInfo();
    virtual std::optional<LoginInfo> GetLoginInfo(const std::string& appId) = 0;

    // What the login brought.
    bool IsLoggedIn() const { return !_tvkToken.empty(); }
    bool IsOnlineAndLoggedIn() const;
    const std::string& GetAccessToken() const { return _tvkToken; }
    const std::string& UserId() const { return _userId; }
    bool IsNewUser() const { return _isNewUser; }
    bool IsAllowTracking() const { return _isAllowTracking; }
    std::optional<engine::DateTime> GetInstallDate() const { return _installDate; }
    engine::DateTime GetServerUtcTime() const;

    // Who the player is and where they came from.
    void SetUserClassify(std::string userClassify);
    void SetUATracking(const std::string& installChannel, const std::string& campaign);
    void SetInstallChannel(const std::string& installChannel);
    const std::string& GetInstallChannel();
    const std::string& GetUACampaign();

    // The attribution id, which a provider is asked for some time after it is set.
    void SetFunctionGetAdjustId(IdProvider provider);
    void SetFunctionGetAdjustId(AsyncIdProvider provider);
    std::string GetAdjustId() const;
    std::string GetTVKId() const;
    void InvokeGetAdjustId();

    // Sending. A time-out below one second means the client's own.
    template <class T>
    engine::Task SendRequest(RequestInfo requestInfo, SuccessCallback<T> successCallback,
                             ErrorCallback errorCallback, bool forceAuthen = false,
                             int timeout = 0);
    // Starts SendRequest on the registered client. Without one nothing is sent or called.
    template <class T>
    static void StartRequest(RequestInfo requestInfo, SuccessCallback<T> successCallback,
                             ErrorCallback errorCallback, bool forceAuthen = false,
                             int timeout = 0);
    template <class T>
    engine::Task SendMultiPartFormData(MultiPartForm form, RequestInfo requestInfo,
                                       bool forceAuthen, SuccessCallback<T> successCallback,
                                       ErrorCallback errorCallback);
    // For background work: it raises no event.
    engine::TaskOf<SendResult> SendRequestAsync(RequestInfo requestInfo,
                                                engine::Callback<> errorCallback, bool forceLogin);
    static void InvokeErrorCallback(const RequestInfo& requestInfo, std::int64_t statusCode,
                                    const std::string& error, const ErrorCallback& errorCallback);

    virtual const ITVKRequestResolver& GetRequestResolver() const = 0;
    virtual const ITVKResponseResolver& GetResponseResolver() const = 0;
    const ResponseResolver& GetResolver() const { return _responseResolver.value(); }

    // The event queue.
    static void AddLogRequestToQueue(EventItem eventItem);
    void AddToBatch(EventBatch& batch, EventItem item);
    engine::Task DoWorkBackgroundAsync();
    engine::TaskOf<bool> SendEventBatchBackgroundThread(EventBatch batch);
    engine::TaskOf<bool> SendLoginBackGround(LoginInfo loginData);
    // Only a web build sends this way.
    void SendAllEventQueueMainThread();
    void SendEventBatchNowMainThread(const EventBatch& batch);

    // Reports on what the app carries. These wait for the login, though not for ever.
    void SendSdkInfo(std::string name, std::string version, NamedValues otherData = {});
    void SetAdjustInfo(AdjustInfo adjustInfo, NamedValues otherData = {});
    void SetIronSourceInfo(IronSourceInfo ironsourceInfo, NamedValues otherData = {});
    void SetMAXInfo(MAXInfo maxInfo, NamedValues otherData = {});
    void SetAdmobInfo(AdmobInfo admobInfo, std::string versionSdk, NamedValues otherData = {});
    void SetFacebookInfo(FacebookInfo facebookInfo, std::string versionSdk,
                         NamedValues otherData = {});
    void SetFirebaseInfo(std::string versionSdk, NamedValues otherData = {});
    // These do not wait.
    static void SendMaxInfo(const MAXInfo& info, TextCallback successCallback = {});
    static void SendAdmobInfo(const AdmobInfo& info, TextCallback successCallback = {});
    static void SendAdjustInfo(const AdjustInfo& info, TextCallback successCallback = {});
    static void SendIronsourceInfo(const IronSourceInfo& info, TextCallback successCallback = {});
    static void SendFacebookInfo(const FacebookInfo& info, TextCallback successCallback = {});

    // Whole seconds in the foreground since this was created.
    int TimeCount() const;
    static int GetTotalTimePlay();
    // Time in the background between these two counts as play: an ad has the screen, say.
    static void NotifyPause();
    static void NotifyResume();
    // The end of a session and the start of the next.
    void OnPause() const;
    static void OnResume();

    // Paces the sending of scores.
    bool IsAllowSendScore() const;
    void ResetTimeSendScore() { _timeSendScore = 0.0f; }

    virtual void Log(std::string_view message) const;
    virtual void LogError(std::string_view message) const;
    virtual void LogWarning(std::string_view message) const;
    virtual void LogException(const std::exception& exception) const;
    virtual void LogRequestInfo(const RequestInfo& requestInfo, int responseCode) const;
    // Only while run-time logging is on.
    void LogRuntimeException(const std::exception& exception) const;

protected:
    void OnCreated() override;
    void OnFirstFrame() override;
    void OnPause(bool isPaused) override;
    void OnQuit() override;
    void OnDestroyed() override;

    // Makes way for another client: this one does nothing more, and its object is destroyed.
    void StandDown();

private:
    // Decodes a successful reply's body and hands it to the caller.
    using Delivery = std::function<void(std::string_view body)>;

    void OnFixedStep() override;
    void OnSceneLoaded(engine::Object& scene);
    void LetRequestsLeave();

    void HandleConfigReply(const std::string& reply, const ConfigCallback& onSuccess);
    void ApplyConfig(const ConfigResponse& config);
    void DeliverConfig(const ConfigResponse& config, const ConfigCallback& onSuccess);
    void DeliverDefaultConfig(const ConfigResponse& config, const ConfigCallback& onSuccess);

    engine::Task GetCountryCode(TextCallback callback);
    void LoginFromCountry(const std::string& countryCode);
    engine::Task SendLogin(ErrorCallback onError);
    void OnLoginFailed(std::int64_t statusCode, const std::string& message);
    void OnLoginAfterLookupFailed(std::int64_t statusCode, const std::string& message);
    void StoreLoginAndRetry();
    void RetryLoginLater();
    void ProcessLoginInfo(const std::optional<LoginResponse>& loginResponse);
    void AdoptLogin(const LoginResponse& loginResponse);
    void AnnounceLogin();
    engine::Task IETryRelogin();
    void RequestRelogin();

    void OnAdjustId(const std::string& id);
    void RetryAdjustId();

    template <class T>
    Delivery DeliveryTo(SuccessCallback<T> successCallback) const;
    engine::Task Send(RequestInfo requestInfo, Delivery deliver, ErrorCallback errorCallback,
                      bool forceAuthen, int timeout);
    engine::Task SendForm(MultiPartForm form, RequestInfo requestInfo, bool forceAuthen,
                          Delivery deliver, ErrorCallback errorCallback);
    bool MaySend(const RequestInfo& requestInfo, bool forceAuthen, const char* notLoggedInText,
                 const ErrorCallback& errorCallback) const;
    void Deliver(const RequestInfo& requestInfo, const Delivery& deliver, std::string_view body,
                 int failureCode, const ErrorCallback& errorCallback) const;
    void HandleFailure(const RequestInfo& requestInfo, const engine::HttpResponse& response,
                       const ErrorCallback& errorCallback);
    std::optional<std::string> ErrorText(const engine::HttpResponse& response) const;
    void ReportFailure(const RequestInfo& requestInfo, int statusCode, const std::string& text,
                       const ErrorCallback& errorCallback) const;
    SendResult HandleAsyncReply(const RequestInfo& requestInfo,
                                const engine::HttpResponse& response);

    void ReportAfterLogin(std::function<void()> testerReport, SdkInfo sdkInfo);

    static inline engine::Ref<TVKClientBase> _instance;
    static inline std::optional<ConfigResponse> _currentConfig;

    std::optional<ResponseResolver> _responseResolver;
    std::string _appId;
    // Zero or less means no limit.
    int _loginRetry = 10;
    bool _logRuntime = false;
    int _requestTimeOut = 5;
    int _backgroundInterval = 5000;
    int _backgroundIntervalMax = 10000;
    int _fileLimitDay = 15;
    Environment _environment = Environment::Production;
    RequestContentType _requestContentType = RequestContentType::Json;
    bool _enableLogError = false;
    std::string _applicationFolder;

    std::optional<LoginInfo> _loginInfo;
    std::string _tvkToken;
    std::string _userClassify;
    int _retryCount = 0;
    bool _hasLoggedIn = false;
    bool _shouldRelogin = false;
    engine::DateTime _loginTimestamp;
    double _diffSecondWithServer = 0.0;
    bool _isTest = false;
    bool _isAllowTracking = false;
    bool _isNewUser = false;
    std::string _userId;
    std::optional<engine::DateTime> _installDate;

    IdProvider _getAdjustIdFunc;
    AsyncIdProvider _getAdjustIdFunc2;
    int _retryAdjustNum = 5;
    int _retryAdjustCount = 0;
    float _adjustInvokeTime = 30.0f;
    std::string _tvkId;
    std::string _installChannel;
    std::string _uaCampaign;

    double _createdAt = engine::Time::Foreground();
    float _timeSendScore = 0.0f;
    float _timePlay = 0.0f;
    std::optional<ScheduledTaskRunnerService> _backgroundTaskRuner;
    engine::TaskHandle _backgroundCycle;
    bool _isEventMainThreadSending = false;
    // From the first frame on. A pause or quit before it would save stopwatches not yet loaded.
    bool _isRunning = false;
};

template <class T>
engine::Task TVKClientBase::SendRequest(RequestInfo requestInfo, SuccessCallback<T> successCallback,
                                        ErrorCallback errorCallback, bool forceAuthen,
                                        int timeout) {
    return Send(std::move(requestInfo), DeliveryTo<T>(std::move(successCallback)),
                std::move(errorCallback), forceAuthen, timeout);
}

template <class T>
void TVKClientBase::StartRequest(RequestInfo requestInfo, SuccessCallback<T> successCallback,
                                 ErrorCallback errorCallback, bool forceAuthen, int timeout) {
    if (TVKClientBase* client = GetInstance()) {
        client->StartTask(client->SendRequest<T>(std::move(requestInfo), std::move(successCallback),
                                                 std::move(errorCallback), forceAuthen, timeout));
    }
}

template <class T>
engine::Task TVKClientBase::SendMultiPartFormData(MultiPartForm form, RequestInfo requestInfo,
                                                  bool forceAuthen,
                                                  SuccessCallback<T> successCallback,
                                                  ErrorCallback errorCallback) {
    return SendForm(std::move(form), std::move(requestInfo), forceAuthen,
                    DeliveryTo<T>(std::move(successCallback)), std::move(errorCallback));
}

template <class T>
TVKClientBase::Delivery TVKClientBase::DeliveryTo(SuccessCallback<T> successCallback) const {
    return [this, successCallback](std::string_view body) {
        if (!successCallback) {
            return;
        }
        const std::optional<T> reply = TVKSerializer::Deserialize<T>(body, GetResolver());
        if constexpr (std::same_as<T, std::string>) {
            successCallback(reply.value_or(""));
        } else {
            successCallback(reply);
        }
    };
}

} // namespace tvk
