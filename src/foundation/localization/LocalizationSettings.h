#pragma once

#include "engine/values/Fields.h"

#include <cstdint>
#include <string>
#include <vector>

namespace Assets::Tamsel::Scripts {

// One table of translations.
struct Sheet {
    // For messages.
    std::string Name;
    // Its number in the translators' spreadsheet, if it comes from one.
    std::int64_t Id = 0;
    // The address of its text.
    std::string TextAsset;
    ENGINE_FIELDS(Name, Id, TextAsset)
};

// Which sheets the game reads, in order. The asset build lists every sheet of assets/texts/ here.
struct LocalizationSettings {
    std::vector<Sheet> Sheets;
    ENGINE_FIELDS(Sheets)

    // Null, with an error logged, when the resource is missing.
    static const LocalizationSettings* Instance();
};

} // namespace Assets::Tamsel::Scripts
