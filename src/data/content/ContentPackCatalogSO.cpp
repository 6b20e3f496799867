/*
 * Answers which bundle holds a content key and which pack holds a bundle, and checks the catalog's
 * lists for mistakes. The first TryGet call builds sorted maps from names to positions in the
 * lists, and later calls reuse them. After a change to the lists BuildLookup has to run again,
 * since EnsureLookup only sees whether a lookup exists. Validate rebuilds the lookup itself and
 * then gathers the messages of its three helper passes.
 */
#include "data/content/ContentPackCatalogSO.h"

#include "engine/values/Regex.h"

#include <fmt/format.h>

#include <set>

void ContentPackCatalogSO::BuildLookup() const {
    // Drops any former lookup, so that names which have left the lists do not linger.
    Lookup& lookup = _lookup.emplace();
    for (std::size_t pack = 0; pack < _packs.size(); ++pack) {
        lookup.packs[_packs[pack].PackName] = pack;
    }
    for (std::size_t bundle = 0; bundle < _bundles.size(); ++bundle) {
        const BundleEntry& entry = _bundles[bundle];
        // The assets of an unnamed bundle are skipped with it, so their keys are not found through
        // it.
        if (entry.BundleName.empty()) {
            continue;
        }
        lookup.bundles[entry.BundleName] = bundle;
        for (std::size_t asset = 0; asset < entry.Assets.size(); ++asset) {
            lookup.assets[entry.Assets[asset].Key] = {bundle, asset};
        }
    }
    // Unnamed packs and assets without a key were entered above. Taking them out once at the end
    // makes a query for an empty name find nothing.
    lookup.packs.erase("");
    lookup.assets.erase("");
}

void ContentPackCatalogSO::EnsureLookup() const {
    if (!_lookup) {
        BuildLookup();
    }
}

std::optional<ContentPackCatalogSO::AssetLocation>
ContentPackCatalogSO::TryGetAsset(std::string_view key) const {
    EnsureLookup();
    const auto found = _lookup->assets.find(key);
    if (found == _lookup->assets.end()) {
        return std::nullopt;
    }
    const auto [bundle, asset] = found->second;
    // Both pointers lead into _bundles, so they hold only as long as that list is left unchanged.
    return AssetLocation{&_bundles[bundle].Assets[asset], &_bundles[bundle]};
}

const ContentPackCatalogSO::PackEntry*
ContentPackCatalogSO::TryGetPack(std::string_view packName) const {
    EnsureLookup();
    const auto found = _lookup->packs.find(packName);
    return found != _lookup->packs.end() ? &_packs[found->second] : nullptr;
}

const ContentPackCatalogSO::BundleEntry*
ContentPackCatalogSO::TryGetBundle(std::string_view bundleName) const {
    EnsureLookup();
    const auto found = _lookup->bundles.find(bundleName);
    return found != _lookup->bundles.end() ? &_bundles[found->second] : nullptr;
}

// Scans the list instead of the lookup, so it needs no build. A bundle without assets does not
// count, and the pack itself need not be listed.
bool ContentPackCatalogSO::PackHasBundles(std::string_view packName) const {
    return !packName.empty() && std::ranges::any_of(_bundles, [&](const BundleEntry& bundle) {
        return bundle.PackName == packName && !bundle.Assets.empty();
    });
}

std::string ContentPackCatalogSO::GetPackNameForBundle(std::string_view bundleName) const {
    // Tested before the lookup, so the shared bundle belongs to the base pack even if an entry
    // lists it under another.
    if (bundleName == _sharedBundleName) {
        return BasePackName;
    }
    const BundleEntry* bundle = TryGetBundle(bundleName);
    return bundle ? bundle->PackName : "";
}

bool ContentPackCatalogSO::Validate(std::vector<std::string>& errors) const {
    // Built anew even if a lookup exists, because the lists may have changed since. TryGetPack,
    // here and in ValidateBundles, reads the result.
    BuildLookup();
    // The caller's list may already hold messages, so success means that none were added, not that
    // the list is empty.
    const std::size_t earlierErrors = errors.size();
    const PackEntry* base = TryGetPack(BasePackName);
    if (!base || base->Mode != ContentDeliveryMode::Base) {
        errors.push_back(
            fmt::format("Catalog must contain pack '{}' with mode Base.", BasePackName));
    }
    if (engine::IsBlank(_sharedBundleName)) {
        errors.emplace_back("Shared bundle name is empty.");
    }
    ValidatePacks(errors);
    ValidatePackSuffixes(errors);
    ValidateBundles(errors);
    return errors.size() == earlierErrors;
}

void ContentPackCatalogSO::ValidatePacks(std::vector<std::string>& errors) const {
    const engine::Regex pattern(PackNamePattern);
    std::set<std::string_view> seen;
    for (std::size_t position = 0; position < _packs.size(); ++position) {
        const std::string& name = _packs[position].PackName;
        if (name.empty()) {
            errors.push_back(fmt::format("Pack #{} has no name.", position));
            continue;
        }
        if (!seen.insert(name).second) {
            // A duplicate still goes through the checks below, so one entry can give several
            // messages.
            errors.push_back(fmt::format("Duplicate pack name '{}'.", name));
        }
        if (!pattern.IsMatch(name)) {
            errors.push_back(fmt::format(
                "Pack '{}' must start with a letter and contain only letters, digits or '_'.",
                name));
        }
        // PackEntry starts with mode Base, so a pack whose mode was never set is caught here,
        // unless it is the base pack.
        if (name != BasePackName && _packs[position].Mode == ContentDeliveryMode::Base) {
            errors.push_back(
                fmt::format("Only pack '{}' may use mode Base (found '{}').", BasePackName, name));
        }
    }
}

// Compares every pack with every other in both orders. "map" and "bigmap" give one message, while
// "big" and "bigmap" give none. Equal names are passed over, since a name always ends with itself
// and ValidatePacks reports duplicates.
void ContentPackCatalogSO::ValidatePackSuffixes(std::vector<std::string>& errors) const {
    for (const PackEntry& shorter : _packs) {
        for (const PackEntry& longer : _packs) {
            if (!shorter.PackName.empty() && shorter.PackName != longer.PackName &&
                longer.PackName.ends_with(shorter.PackName)) {
                errors.push_back(fmt::format("Pack name '{}' is a suffix of '{}'.",
                                             shorter.PackName, longer.PackName));
            }
        }
    }
}

void ContentPackCatalogSO::ValidateBundles(std::vector<std::string>& errors) const {
    // Starts with the shared name already taken, so a listed bundle of that name gets the same
    // message as a duplicate.
    std::set<std::string_view> names{_sharedBundleName};
    // One set for all bundles, as a key must be unique across the whole catalog: the lookup keeps
    // a single location for each.
    std::set<std::string_view> keys;
    for (std::size_t position = 0; position < _bundles.size(); ++position) {
        const auto& [name, packName, assets] = _bundles[position];
        if (name.empty()) {
            errors.push_back(fmt::format("Bundle #{} has no name.", position));
            continue;
        }
        if (!names.insert(name).second) {
            errors.push_back(fmt::format("Duplicate or reserved bundle name '{}'.", name));
        }
        if (!TryGetPack(packName)) {
            errors.push_back(
                fmt::format("Bundle '{}' references unknown pack '{}'.", name, packName));
        }
        if (assets.empty()) {
            errors.push_back(fmt::format("Bundle '{}' has no assets.", name));
        }
        for (std::size_t asset = 0; asset < assets.size(); ++asset) {
            if (assets[asset].Key.empty() || assets[asset].AssetGuid.empty()) {
                // Such an entry is not added to the keys, so it takes no part in the search for
                // duplicates.
                errors.push_back(
                    fmt::format("Bundle '{}' asset #{} is missing key or GUID.", name, asset));
            } else if (!keys.insert(assets[asset].Key).second) {
                errors.push_back(fmt::format("Duplicate content key '{}'.", assets[asset].Key));
            }
        }
    }
}
