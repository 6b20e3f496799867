#pragma once

#include "sdk/client/TVKClientBase.h"

namespace tvk {

// The SDK's client as the game has it: one for the whole run, speaking MessagePack.
class TVKCore final : public TVKClientBase {
public:
    // Start-up hook, before the first scene.
    static void Initialize();

    // Asked for too early, it is an error and gives a placeholder, which the real one replaces.
    static TVKCore& Instance();

    using TVKClientBase::GetLoginInfo;
    std::optional<LoginInfo> GetLoginInfo(const std::string& appId) override;
    const ITVKRequestResolver& GetRequestResolver() const override { return requestResolver; }
    const ITVKResponseResolver& GetResponseResolver() const override { return responseResolver; }

    static void ResetStatics() { instance = {}; }

private:
    void OnCreated() override;

    static inline engine::Ref<TVKCore> instance;
    static inline bool serializerRegistered = false;

    TVKRequestResolver requestResolver;
    TVKResponseResolver responseResolver;
    bool isDecoy = false;
};

} // namespace tvk
