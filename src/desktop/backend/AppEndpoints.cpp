#include "desktop/backend/Endpoints.h"
#include "desktop/backend/LocalBackend.h"

namespace desktop {
namespace {

// An empty reply says that the app is up to date.
BackendReply Update(const BackendRequest&) {
    const engine::Json update = TunedReply("update", {});
    return update.IsNull() ? BackendReply::Text("") : BackendReply::Json(update);
}

BackendReply MaxAdUnits(const BackendRequest&) {
    return BackendReply::Json(TunedReply("maxAdUnits", engine::Json::Object()));
}

} // namespace

void AddAppEndpoints() {
    LocalBackend::Add({"update", "POST", "/api/app/getUpdate", Access::Anyone, Update});
    LocalBackend::Add(
        {"sdkVersion", "POST", "/api/app/setSDKVersion", Access::Anyone, Acknowledge});
    LocalBackend::Add({"sdkInfo", "POST", "/api/app/setSDKInfo", Access::Anyone, Acknowledge});
    LocalBackend::Add(
        {"maxAdUnits", "GET", "/api/app/get-max-adunit-ids", Access::Anyone, MaxAdUnits});
    LocalBackend::Add({"tester", "POST", "/api/tester/check/*", Access::SignedIn, Acknowledge});
}

} // namespace desktop
