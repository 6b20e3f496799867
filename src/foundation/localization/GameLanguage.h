#pragma once

#include "engine/values/EnumNames.h"

// The game's languages. Their names head the columns of the text sheets.
ENGINE_ENUM(GameLanguage, English, German, French, Russian, Vietnamese, Japanese, Chinese, Korean);

// Picks a text's font: Display is for titles and headers, Body for everything else.
enum class LocalizationTextRole { Display, Body };
