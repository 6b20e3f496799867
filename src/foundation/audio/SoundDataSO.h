#pragma once

#include "engine/audio/AudioClip.h"
#include "engine/values/Fields.h"
#include "foundation/audio/TypeSound.h"

#include <optional>
#include <string>
#include <vector>

// One row of the sound table.
struct SoundData {
    TypeSound Type = TypeSound::None;
    // The clip's address.
    std::string Clip;
    float Volume = 1.0f;
    ENGINE_FIELDS(Type, Clip, Volume)

    // Loaded at the first call. Null when the file is missing, which is reported once.
    const engine::AudioClipPtr& LoadedClip() const;

private:
    mutable std::optional<engine::AudioClipPtr> _loadedClip;
};

// The table that gives each kind of sound effect its clip.
struct SoundDataSO {
    static constexpr char ITEM_RESOURCE_FOLDER_PATH[] = "SO/SoundDataSO";

    std::vector<SoundData> listSoundData;
    ENGINE_FIELDS(listSoundData)

    // The first row of that kind, or null.
    static const SoundData* GetSoundData(TypeSound type);
};
