#pragma once

#include "engine/scene/Delegate.h"
#include "engine/values/Format.h"

#include <optional>
#include <string_view>
#include <vector>

// What fills the "{0}" and "{1}" of a text.
using TextArguments = std::vector<engine::FormatArgument>;

// Gives the arguments anew at each refresh, for those that are translated themselves.
using TextArgumentsProvider = engine::Delegate<TextArguments()>;

// What to show when no sheet has the key. Without one, the key itself is shown.
using FallbackText = std::optional<std::string_view>;
