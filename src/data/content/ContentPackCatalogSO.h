#pragma once

#include "engine/values/EnumNames.h"
#include "engine/values/Fields.h"

#include <map>
#include <optional>
#include <string>
#include <vector>

// When a pack reaches the device: with the application, right after it, or when it is asked for.
ENGINE_ENUM(ContentDeliveryMode, Base, FastFollow, OnDemand);

// Which bundle holds each content key, and which pack each bundle. The asset build writes it.
class ContentPackCatalogSO final {
public:
    static constexpr char ResourcePath[] = "ContentDelivery/ContentPackCatalogSO";
    static constexpr char BasePackName[] = "base";
    static constexpr char PackNamePattern[] = "^[A-Za-z][A-Za-z0-9_]*$";

    struct PackEntry {
        std::string PackName;
        ContentDeliveryMode Mode = ContentDeliveryMode::Base;

        ENGINE_FIELDS(PackName, Mode)
    };

    struct AssetEntry {
        std::string Key;
        std::string AssetGuid;

        ENGINE_FIELDS(Key, AssetGuid)
    };

    struct BundleEntry {
        std::string BundleName;
        std::string PackName;
        std::vector<AssetEntry> Assets;

        ENGINE_FIELDS(BundleName, PackName, Assets)
    };

    struct AssetLocation {
        const AssetEntry* asset;
        const BundleEntry* bundle;
    };

    // This bundle is in the base pack, whether or not it is listed.
    const std::string& SharedBundleName() const { return _sharedBundleName; }
    const std::vector<PackEntry>& Packs() const { return _packs; }
    const std::vector<BundleEntry>& Bundles() const { return _bundles; }

    // Of two entries with one name or key, the later counts. The queries build the lookup.
    void BuildLookup() const;
    void EnsureLookup() const;
    std::optional<AssetLocation> TryGetAsset(std::string_view key) const;
    const PackEntry* TryGetPack(std::string_view packName) const;
    const BundleEntry* TryGetBundle(std::string_view bundleName) const;
    bool PackHasBundles(std::string_view packName) const;
    // Empty for an unknown bundle.
    std::string GetPackNameForBundle(std::string_view bundleName) const;

    // Appends a message for each problem. True when there is none.
    bool Validate(std::vector<std::string>& errors) const;

    ENGINE_FIELDS(_sharedBundleName, _packs, _bundles)

private:
    template <class Position>
    using ByName = std::map<std::string, Position, std::less<>>;

    // Positions in the lists, which hold for a copy of the catalog too.
    struct Lookup {
        ByName<std::size_t> packs;
        ByName<std::size_t> bundles;
        ByName<std::pair<std::size_t, std::size_t>> assets;
    };

    void ValidatePacks(std::vector<std::string>& errors) const;
    void ValidatePackSuffixes(std::vector<std::string>& errors) const;
    void ValidateBundles(std::vector<std::string>& errors) const;

    std::string _sharedBundleName = "shared";
    std::vector<PackEntry> _packs;
    std::vector<BundleEntry> _bundles;
    mutable std::optional<Lookup> _lookup;
};
