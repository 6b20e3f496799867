/*
 * Finds the row for a kind of sound in a shared table, and loads a row's clip when first asked.
 */
#include "foundation/audio/SoundDataSO.h"

#include "engine/values/JsonMapping.h"
#include "foundation/singletons/ResourceAsset.h"

#include <algorithm>

const engine::AudioClipPtr& SoundData::LoadedClip() const {
    // An empty optional means not tried yet; a stored null means tried, so a missing file isn't
    // loaded again.
    if (!_loadedClip) {
        _loadedClip = engine::AudioClip::Load(Clip);
    }
    return *_loadedClip;
}

const SoundData* SoundDataSO::GetSoundData(TypeSound type) {
    static ResourceAsset<SoundDataSO> asset(ITEM_RESOURCE_FOLDER_PATH);
    const SoundDataSO* table = asset.Value();
    if (!table) {
        return nullptr;
    }
    const auto row = std::ranges::find(table->listSoundData, type, &SoundData::Type);
    return row == table->listSoundData.end() ? nullptr : &*row;
}
