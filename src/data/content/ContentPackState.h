#pragma once

#include "engine/values/EnumNames.h"

// Where a content pack stands on this device. Unknown is before the first refresh.
enum class ContentPackState { Unknown, NotInstalled, Downloading, WaitingForWifi, Ready, Failed };
ENGINE_ENUM_NAMES(ContentPackState, Unknown, NotInstalled, Downloading, WaitingForWifi, Ready,
                  Failed);
