#pragma once

#include "engine/values/EnumNames.h"

// What happens on stage as a line is shown. It is the payload of OnStoryLiteLineEvent.
enum class StoryLineEvent { None, CurtainDrop };
ENGINE_ENUM_NAMES(StoryLineEvent, None, CurtainDrop);
