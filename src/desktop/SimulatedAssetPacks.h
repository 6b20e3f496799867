#pragma once

#include "engine/scene/Ref.h"
#include "platform/AssetPacks.h"

#include <map>

namespace desktop {

// Stands in for the store's delivery by copying a pack's files, bit by bit, from the packaged
// assets into "packs" in the data folder. The game uses it when "delivery.backend" is "store".
// On mobile data a download waits for Wi-Fi until the player allows it. The outcomes:
//
//     delivery.download        the delay is its length; it fails or stalls half way
//     delivery.packs.<name>    the same for one pack
//     delivery.states          a failure gives no states
//     delivery.mobileData      a failure is the player's no
//
// Downloads and questions to the player go into the journal, under "delivery".
class SimulatedAssetPacks final : public platform::AssetPacks, public engine::Referable {
public:
    std::filesystem::path PackPath(const std::string& packName) const override;
    engine::TaskOf<std::vector<platform::AssetPackState>>
    GetStates(std::vector<std::string> packNames) override;
    std::shared_ptr<const platform::AssetPackDownload>
    Download(const std::string& packName) override;
    engine::TaskOf<std::optional<bool>> RequestToUseMobileData() override;

private:
    struct Delivery {
        platform::AssetPackState state;
        platform::AssetPackDownload download;
        engine::TaskHandle task;
    };

    engine::Task Deliver(std::shared_ptr<Delivery> delivery);
    engine::TaskOf<platform::AssetPackError> Transfer(Delivery& delivery);

    std::map<std::string, std::shared_ptr<Delivery>> _deliveries;
    bool _mayUseMobileData = false;
};

} // namespace desktop
