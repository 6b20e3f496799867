/*
 * Keeps one client for the whole run. A real client takes over from a placeholder, but a second
 * real one stands down. Only the client that stays goes on to the base class's start-up.
 */
#include "sdk/client/TVKCore.h"

#include "engine/log/Log.h"
#include "engine/scene/Scenes.h"

namespace tvk {

void TVKCore::Initialize() {
    // The exchange sets the flag and returns its old value, so a repeated call registers nothing.
    if (!std::exchange(serializerRegistered, true)) {
        MessagePack::SetDefaultResolvers(
            {&GeneratedResolver::Instance(), &GeneratedResolverExtend::Instance()});
    }
}

TVKCore& TVKCore::Instance() {
    if (!instance) {
        engine::Log::Error(
            "TVK is NOT set up!!! Please drag TVKObject to the scene and fill in appId");
        instance = engine::Scenes::Persistent().AddChild("TVK Decoy").Add<TVKCore>();
        instance->isDecoy = true;
    }
    return *instance;
}

std::optional<LoginInfo> TVKCore::GetLoginInfo(const std::string& appId) {
    return LoginInfo(appId, Platform::ANDROID);
}

void TVKCore::OnCreated() {
    if (instance && !instance->isDecoy) {
        StandDown();
        return;
    }
    if (instance) {
        instance->StandDown();
    }
    instance = this;
    Owner().KeepAcrossScenes();
    SetRequestContentType(RequestContentType::MessagePack);
    TVKClientBase::OnCreated();
}

} // namespace tvk
