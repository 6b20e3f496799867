#pragma once

#include "engine/values/EnumNames.h"

// Where a content pack stands on this device. Unknown is before the first refresh.
ENGINE_ENUM(ContentPackState, Unknown, NotInstalled, Downloading, WaitingForWifi, Ready, Failed);
