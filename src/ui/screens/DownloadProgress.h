#pragma once

#include "engine/scene/Ref.h"

#include <string_view>

namespace engine {
class Text;
}

// Writes how far the download of that content's pack has come, in whole per cent.
void ShowDownloadProgress(engine::Ref<engine::Text> text, std::string_view contentKey);
