#pragma once

#include "engine/scene/Ref.h"
#include "ui/kit/Place.h"

#include <optional>
#include <string>

namespace engine {
class Text;
}

// A price that is struck through. Give its place no width, so that the line ends with the text.
engine::Text& BuildOldPrice(kit::Parent parent, const kit::Place& place = {});

// Hides the text when there is no label, or only a blank one.
void ShowOldPrice(engine::Ref<engine::Text> text, const std::optional<std::string>& label);
