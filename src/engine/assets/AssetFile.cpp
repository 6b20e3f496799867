/*
 * Cuts an address to its stem: "ui/big.font.json" gives "big.font".
 */
#include "engine/assets/AssetFile.h"

#include <filesystem>

namespace engine {

std::string AssetFile::Name() const {
    return std::filesystem::path(address).stem().string();
}

} // namespace engine
