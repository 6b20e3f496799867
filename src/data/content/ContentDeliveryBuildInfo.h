#pragma once

#include "engine/values/EnumNames.h"
#include "engine/values/Fields.h"

#include <string>
#include <vector>

// Where the packs come from: the application's own files, or the store. Odr counts as Local.
ENGINE_ENUM(ContentDeliveryBackend, Local, Pad, Odr);

// How this build's bundles are delivered, and which need which. The asset build writes it.
class ContentDeliveryBuildInfo final {
public:
    static constexpr char ResourcePath[] = "ContentDelivery/ContentDeliveryBuildInfo";
    static constexpr char DefaultBundleFolder[] = "ContentPacks";

    struct BundleDependencies {
        std::string BundleName;
        std::vector<std::string> Dependencies;

        ENGINE_FIELDS(BundleName, Dependencies)
    };

    ContentDeliveryBackend Backend() const { return _backend; }
    std::string BundleFolder() const;
    const std::string& BuildTarget() const { return _buildTarget; }
    const std::string& BuiltAtUtc() const { return _builtAtUtc; }
    // The bundles to load before this one, in order.
    std::vector<std::string> GetDependencies(std::string_view bundleName) const;

    ENGINE_FIELDS(_backend, _bundleFolder, _buildTarget, _builtAtUtc, _dependencies)

private:
    ContentDeliveryBackend _backend = ContentDeliveryBackend::Local;
    std::string _bundleFolder = DefaultBundleFolder;
    std::string _buildTarget;
    std::string _builtAtUtc;
    std::vector<BundleDependencies> _dependencies;
};
