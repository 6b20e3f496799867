#include "sdk/wire/LoginInfo.h"

#include "engine/system/Device.h"
#include "engine/time/WallClock.h"
#include "engine/values/Text.h"
#include "sdk/utilities/Utils.h"

namespace tvk {

LoginInfo::LoginInfo()
    : loginDate(engine::WallClock::UtcNow().Ticks()),
      utcOffset(Utilities::Utils::GetUtcOffsetString()) {}

LoginInfo::LoginInfo(std::string_view appId) : LoginInfo() {
    const engine::DeviceFacts& device = engine::Device::Facts();
    this->appId = engine::Trim(appId);
    deviceId = device.uniqueId;
    version = Utilities::Utils::GetAppVersion();
    os = Platform::Current();
    pkName = Utilities::Utils::GetPackageName();
    deviceName = device.name;
    deviceModel = device.model;
    deviceType = device.kind;
    operatingSystemFamily = device.operatingSystemFamily;
    processorType = device.processor;
    processorCount = device.processorCount;
    systemMemorySize = device.memoryMegabytes;
}

LoginInfo::LoginInfo(std::string_view appId, int os) : LoginInfo(appId) {
    this->os = os;
}

LoginInfo::LoginInfo(std::string_view appId, std::string deviceId, std::string version, int os,
                     std::string pkName)
    : LoginInfo(appId, os) {
    this->deviceId = std::move(deviceId);
    this->version = std::move(version);
    this->pkName = std::move(pkName);
}

bool LoginInfo::IsValid() const {
    return !appId.empty() && !deviceId.empty() && !version.empty();
}

std::string LoginInfo::GetOperatingSystem() {
    return engine::Device::Facts().operatingSystem;
}

ReferrerData::ReferrerData(const LoginInfo& loginInfo, std::string referrer)
    : appId(loginInfo.appId), deviceId(loginInfo.deviceId), os(loginInfo.os),
      version(loginInfo.version), referrer(std::move(referrer)) {}

} // namespace tvk
