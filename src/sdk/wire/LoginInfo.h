#pragma once

#include "engine/values/Fields.h"
#include "sdk/client/Constants.h"

#include <cstdint>
#include <string>

namespace tvk {

// What a device says about itself when it logs in. A field's position is its key on the wire.
struct LoginInfo {
    // Only the SDK's version, the time and the time zone.
    LoginInfo();
    // These describe this device.
    explicit LoginInfo(std::string_view appId);
    LoginInfo(std::string_view appId, int os);
    LoginInfo(std::string_view appId, std::string deviceId, std::string version, int os,
              std::string pkName);

    bool IsValid() const;
    static std::string GetOperatingSystem();

    std::string appId;
    std::string deviceId;
    std::string version;
    int os = 0;
    std::string pkName;
    std::string sdkVersion = SdkVersionText;
    std::string deviceName;
    std::string deviceModel;
    std::string deviceType;
    std::string operatingSystemFamily;
    std::string processorType;
    int processorCount = 0;
    int systemMemorySize = 0;
    std::string userClassify;
    std::int64_t loginDate = 0;
    std::string countryCode;
    std::string installChannel;
    std::string utcOffset;
    ENGINE_FIELDS(appId, deviceId, version, os, pkName, sdkVersion, deviceName, deviceModel,
                  deviceType, operatingSystemFamily, processorType, processorCount,
                  systemMemorySize, userClassify, loginDate, countryCode, installChannel, utcOffset)
};

// The backend's answer to a login. Its dates are UTC ticks.
struct LoginResponse {
    std::string accessToken;
    std::int64_t utcTime = 0;
    std::string userId;
    int logBatchSize = Constants::LogBatchSize();
    int delayTimeSendScore = Constants::DelayTimeSendScore();
    int delaySendTimePlay = Constants::DelaySendTimePlay();
    bool isTest = false;
    bool isNew = false;
    bool allowTracking = false;
    std::int64_t createdAt = 0;
    ENGINE_FIELDS(accessToken, utcTime, userId, logBatchSize, delayTimeSendScore, delaySendTimePlay,
                  isTest, isNew, allowTracking, createdAt)
};

// The geolocation service's answer.
struct GeoInfo {
    std::string country;
    ENGINE_FIELDS(country)
};

// The referrer that brought a device's install.
struct ReferrerData {
    ReferrerData(const LoginInfo& loginInfo, std::string referrer);

    std::string appId;
    std::string deviceId;
    int os;
    std::string version;
    std::string referrer;
    ENGINE_FIELDS(appId, deviceId, os, version, referrer)
};

} // namespace tvk
