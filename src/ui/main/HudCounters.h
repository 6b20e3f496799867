#pragma once

#include "ui/kit/Place.h"

class FrameView;

// The counters along the top of the main screen, for other screens to show too. Each keeps itself
// current, and is a pill of glass in the place given.

// The coins, with the income per second hanging below. The coin is its child "Icon".
engine::Object& BuildCoinCounter(kit::Parent parent, const kit::Place& place);
engine::Object& BuildTicketCounter(kit::Parent parent, const kit::Place& place);
// The "LIVE" light and the number of viewers.
FrameView& BuildViewerCounter(kit::Parent parent, const kit::Place& place);
