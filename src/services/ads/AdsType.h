#pragma once

#include "engine/values/EnumNames.h"

// The kinds of ad that the game shows.
enum class AdsType { AppOpen, Interstitial, Rewarded, Banner, InterSplash, Native };
ENGINE_ENUM_NAMES(AdsType, AppOpen, Interstitial, Rewarded, Banner, InterSplash, Native);
