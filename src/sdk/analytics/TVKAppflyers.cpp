/*
 * Reads the conversion data of an install, sets the client's install channel and campaign from it,
 * and logs the result as an event. Failures on the way are thrown as exceptions, which
 * LogConversionDataSuccess turns into a call to LogConversionDataFail.
 */
#include "sdk/analytics/TVKAppflyers.h"

#include "sdk/analytics/TVKAnalytics.h"
#include "sdk/client/TVKClientBase.h"

namespace tvk {
namespace {

struct AppflyersConvertData {
    bool is_first_launch = false;
    std::string install_time;
    std::string media_source;
    std::string af_status;
    std::string campaign;
    std::string af_channel;
    ENGINE_FIELDS(is_first_launch, install_time, media_source, af_status, campaign, af_channel)
};

std::string OrOrganic(const std::string& text) {
    return text.empty() ? "Organic" : text;
}

void ReportConversion(TVKClientBase& client, const std::string& conversionData) {
    const auto data = engine::FromJson<std::optional<AppflyersConvertData>>(conversionData);
    // An empty result is thrown rather than ignored, so that it is reported as an error event like
    // any other failure.
    if (!data) {
        throw std::runtime_error("The conversion data holds no record");
    }
    if (!data->is_first_launch) {
        return;
    }
    const std::string source = OrOrganic(data->media_source);
    // Source "ads" with campaign "summer" gives "ads_summer"; with no source it is
    // "Organic_summer", and with neither just "Organic".
    const std::string channel = data->campaign.empty() ? source : source + "_" + data->campaign;
    client.SetUATracking(channel, data->campaign);
    TVKAnalytics::LogEvent("appflyer_conversion_data_log",
                           {{"af_channel", OrOrganic(data->af_channel)},
                            {"media_source", source},
                            {"campaign", data->campaign},
                            {"install_time", data->install_time},
                            {"af_status", data->af_status},
                            {"data", conversionData}});
}

} // namespace

void TVKAppflyers::LogConversionDataSuccess(const std::string& conversionData) {
    if (TVKClientBase* client = TVKClientBase::GetInstance()) {
        // Keeps a failure in reading or reporting from reaching the caller; only its message is
        // logged.
        try {
            ReportConversion(*client, conversionData);
        } catch (const std::exception& failure) {
            LogConversionDataFail(failure.what());
        }
    }
}

void TVKAppflyers::LogConversionDataFail(const std::string& error) {
    if (TVKClientBase::GetInstance()) {
        TVKAnalytics::LogEvent("appflyer_conversion_data_log_error", {{"error", error}});
    }
}

} // namespace tvk
