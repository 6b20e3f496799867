#pragma once

#include "engine/values/EnumNames.h"

// What happens on stage as a line is shown. It is the payload of OnStoryLiteLineEvent.
ENGINE_ENUM(StoryLineEvent, None, CurtainDrop);
