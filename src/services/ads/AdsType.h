#pragma once

#include "engine/values/EnumNames.h"

// The kinds of ad that the game shows.
ENGINE_ENUM(AdsType, AppOpen, Interstitial, Rewarded, Banner, InterSplash, Native);
