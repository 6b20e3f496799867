/*
 * Answers two questions from the stored build data, with fallbacks for a blank folder and for
 * unlisted bundles.
 */
#include "data/content/ContentDeliveryBuildInfo.h"

std::string ContentDeliveryBuildInfo::BundleFolder() const {
    return _bundleFolder.empty() ? DefaultBundleFolder : _bundleFolder;
}

std::vector<std::string>
ContentDeliveryBuildInfo::GetDependencies(std::string_view bundleName) const {
    // Searches from the back, so the last of several entries for one bundle wins.
    const auto last = std::ranges::find(_dependencies.rbegin(), _dependencies.rend(), bundleName,
                                        &BundleDependencies::BundleName);
    return last != _dependencies.rend() && !bundleName.empty() ? last->Dependencies
                                                               : std::vector<std::string>();
}
