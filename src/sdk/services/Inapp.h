#pragma once

#include "engine/scene/Delegate.h"
#include "sdk/wire/ISerializableObject.h"

namespace tvk {

// One completed store purchase.
struct InappData final : SerializableObject<InappData> {
    InappData(std::string targetLevel, std::string productId, std::string purchaseToken,
              std::string productName, std::string group = {}, std::string userType = {},
              std::string adid = {}, std::string subGroup = {});

    static std::string GetPackageName();

    std::string targetLevel;
    std::string group;
    std::string subGroup;
    std::string packageName;
    std::string productId;
    std::string productName;
    std::string purchaseToken;
    // Inapp::Check fills in the attribution id, if this is empty, and the seconds played.
    std::string adid;
    std::string userType;
    int timePlay = 0;
    ENGINE_FIELDS(targetLevel, group, subGroup, packageName, productId, productName, purchaseToken,
                  adid, userType, timePlay)
};

// Reports purchases to the backend's purchase log.
class Inapp final {
public:
    static std::string InappLogUrl();

    // The callbacks give the backend's verdict. When the request fails, neither runs.
    static void Check(InappData record, engine::Callback<> onSuccess = {},
                      engine::Callback<> onFail = {});
};

} // namespace tvk
