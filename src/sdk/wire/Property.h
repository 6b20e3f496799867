#pragma once

#include "engine/values/EnumNames.h"
#include "engine/values/Fields.h"
#include "engine/values/Json.h"

#include <map>
#include <string>

namespace tvk {

// The user properties that the backend knows. A member's name is its key on the wire.
ENGINE_ENUM(PropertyPreset, name, avatar, facebookId, email, firebaseId, lang, userType, fcmToken,
            scene, deviceName, tvkid, receiveData);

// One user property to set.
struct Property {
    Property(PropertyPreset name, engine::Json value) : name(name), value(std::move(value)) {}

    PropertyPreset name;
    engine::Json value;
};

// The user as the backend has them.
struct UserProperties {
    std::string id;
    std::string name;
    std::string avatar;
    std::string facebookId;
    std::string email;
    std::string lang;
    std::string userType;
    std::string fcmToken;
    std::string scene;
    std::string deviceName;
    std::string tvkid;
    std::map<std::string, engine::Json> data;
    double iapRevenue = 0;
    int iapCount = 0;
    double maxIAP = 0;
    double avgIAP = 0;
    ENGINE_FIELDS(id, name, avatar, facebookId, email, lang, userType, fcmToken, scene, deviceName,
                  tvkid, data, iapRevenue, iapCount, maxIAP, avgIAP)
};

} // namespace tvk
