#pragma once

// All that a screen's layout is built from. Every widget function takes its parent, its object's
// name, what it shows and last where it goes, and returns the parts that a screen may keep.

#include "engine/scene/Object.h"
#include "engine/text/Text.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Dropdown.h"
#include "engine/ui/Image.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/Mask.h"
#include "engine/ui/RecyclingView.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Slider.h"
#include "engine/ui/TextInput.h"
#include "engine/ui/Toggle.h"
#include "ui/kit/Bars.h"
#include "ui/kit/Buttons.h"
#include "ui/kit/Containers.h"
#include "ui/kit/Controls.h"
#include "ui/kit/Labels.h"
#include "ui/kit/Markers.h"
#include "ui/kit/Panels.h"
#include "ui/kit/Place.h"
#include "ui/kit/Popups.h"
#include "ui/kit/Theme.h"
