#include "desktop/backend/Endpoints.h"
#include "desktop/backend/LocalBackend.h"

#include <memory>

namespace desktop {
namespace {

using engine::Json;

constexpr const char* InviteCode = "ringlight";

// What the player has told the backend in this run.
struct User {
    Json properties = Json::Object{{"id", "local-player"}};
    Json customData = Json::Object();
};

void Add(const char* name, const char* method, const std::string& path, Endpoint::Handler handler) {
    LocalBackend::Add({name, method, "/api/user/" + path, Access::SignedIn, std::move(handler)});
}

Endpoint::Handler Always(std::string text) {
    return [text](const BackendRequest&) { return BackendReply::Text(text); };
}

} // namespace

void AddUserEndpoints() {
    const auto user = std::make_shared<User>();
    const auto setProperties = [user](const auto& request) {
        return MergeMembers(user->properties, request);
    };
    Add("setProperties", "POST", "set", setProperties);
    Add("fcmToken", "POST", "set/fcmtoken", setProperties);
    Add("getProperties", "GET", "properties", [user](const auto& request) {
        Json all = user->properties;
        all.Set("data", user->customData);
        return SelectMembers(all, request.Query("fields"));
    });
    Add("setCustomData", "POST", "set/custom/data",
        [user](const auto& request) { return MergeMembers(user->customData, request); });
    Add("getCustomData", "GET", "get/custom/data", [user](const auto& request) {
        return SelectMembers(user->customData, request.Query("keys"));
    });

    Add("referrer", "GET", "log/referrer", Acknowledge);
    Add("uaTracking", "GET", "update/ua-tracking", Acknowledge);
    Add("installChannel", "GET", "update/install-channel", Acknowledge);
    Add("inviteCode", "GET", "inviteCode", Always(InviteCode));
    Add("inviteCount", "GET", "inviteCount", Always("0"));
    Add("inviteLink", "GET", "inviteLink",
        Always(std::string("https://ringlight.example/invite?referrer=inviteCode%3d") +
               InviteCode));
}

} // namespace desktop
