/*
 * Answers for packs that are already inside the application, so its coroutines finish without
 * waiting for anything, and the one real piece of work is to turn a bundle's name into a path.
 */
#include "data/content/LocalContentDelivery.h"

#include "engine/assets/Assets.h"

engine::TaskOf<IContentDelivery::PackStates>
LocalContentDelivery::RefreshStates(std::vector<std::string> packNames) {
    PackStates states;
    for (const std::string& name : packNames) {
        states[name] = ContentPackState::Ready;
    }
    co_return states;
}

engine::Task LocalContentDelivery::Download(std::string /*packName*/, ContentPackUpdate update) {
    // The only report is also the closing one that IContentDelivery promises.
    update(ContentPackState::Ready, 1);
    co_return;
}

std::filesystem::path LocalContentDelivery::GetBundlePath(const std::string& /*packName*/,
                                                          ContentDeliveryMode /*mode*/,
                                                          const std::string& bundleName) {
    return PackagedBundlePath(_bundleFolder, bundleName);
}

engine::Task LocalContentDelivery::RequestMobileData(engine::Callback<bool> onResult) {
    onResult(true);
    co_return;
}

std::filesystem::path PackagedBundlePath(const std::string& bundleFolder,
                                         const std::string& bundleName) {
    const std::string address = bundleFolder + "/" + bundleName;
    // The fallback keeps the path from being empty, which would mean that the pack is not on the
    // device.
    return engine::Assets::Locate(address).value_or(address);
}
