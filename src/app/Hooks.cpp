#include "app/Hooks.h"

#include "data/save/StaticVariables.h"
#include "foundation/GameHooks.h"

using ZORTool::StaticVariables;

void SetHooks() {
    GameHooks::isSoundOn = &StaticVariables::IsSoundOn;
    GameHooks::isMusicOn = &StaticVariables::IsMusicOn;
    GameHooks::isVibrateOn = &StaticVariables::IsVibrateOn;
    GameHooks::isRemoveAds = &StaticVariables::IsRemoveAds;
}
