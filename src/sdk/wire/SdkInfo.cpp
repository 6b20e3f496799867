/*
 * Fills the records of SDK versions. The engine's own version comes from the device facts at
 * construction, and each setter returns the object, so that a caller can chain the others.
 */
#include "sdk/wire/SdkInfo.h"

#include "engine/system/Device.h"

namespace tvk {

// This is also the key that SDKVersion::VisitFields uses for engineVersion. It is built on the
// first call and kept, so the reference stays valid; an engineName of "Foo" gives "FooVersion".
const std::string& EngineVersionName() {
    static const std::string name = engine::Device::Facts().engineName + "Version";
    return name;
}

SdkInfo::SdkInfo(std::string name, std::string version, NamedValues otherData)
    : name(std::move(name)), version(std::move(version)), otherData(std::move(otherData)) {}

// The other versions stay empty strings until their setters run.
SDKVersion::SDKVersion() : engineVersion(engine::Device::Facts().engineVersion) {}

SDKVersion& SDKVersion::SetTvkSDKVersion(std::string version) {
    tvkSdk = std::move(version);
    return *this;
}

SDKVersion& SDKVersion::SetAdjustSdkVersion(std::string version) {
    adjustSdk = std::move(version);
    return *this;
}

SDKVersion& SDKVersion::SetIronSourceSdkVersion(std::string version) {
    ironSourceSdk = std::move(version);
    return *this;
}

SDKVersion& SDKVersion::SetMaxSdkVersion(std::string version) {
    maxSdk = std::move(version);
    return *this;
}

SDKVersion& SDKVersion::SetAdmobSdkVersion(std::string version) {
    admobSdk = std::move(version);
    return *this;
}

SDKVersion& SDKVersion::SetFirebaseSdkVersion(std::string version) {
    firebaseSdk = std::move(version);
    return *this;
}

SDKVersion& SDKVersion::SetFacebookSdkVersion(std::string version) {
    facebookSdk = std::move(version);
    return *this;
}

} // namespace tvk
