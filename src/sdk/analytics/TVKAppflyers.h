#pragma once

#include <string>

namespace tvk {

// Takes AppsFlyer's word on where an install came from. Without a client, nothing happens.
class TVKAppflyers final {
public:
    // Only the data of a first launch is used: it sets the install channel and the campaign.
    static void LogConversionDataSuccess(const std::string& conversionData);
    static void LogConversionDataFail(const std::string& error);
};

} // namespace tvk
