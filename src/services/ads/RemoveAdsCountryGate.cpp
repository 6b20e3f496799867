/*
 * Matches the single code RU, ignoring case and surrounding spaces.
 */
#include "services/ads/RemoveAdsCountryGate.h"

#include "engine/values/Text.h"

bool RemoveAdsCountryGate::IsUiBlocked(std::string_view countryCode) {
    return engine::EqualsIgnoreCase(engine::Trim(countryCode), "RU");
}
