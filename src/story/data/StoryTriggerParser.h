#pragma once

#include "story/data/StoryLineEvent.h"
#include "story/data/StoryTriggerSpec.h"

#include <string>
#include <string_view>

// Reads the short texts by which the sheets say when a chapter is due and what a line does.
// assets/story/README.md lists the forms.
class StoryTriggerParser final {
public:
    // Trimmed, in upper case, with single plain spaces.
    static std::string Normalize(std::string_view raw);

    // A blank text is None; one of no known form is Unknown, with a warning.
    static StoryTriggerSpec Parse(std::string_view raw);
    static StoryLineEvent ParseLineEvent(std::string_view raw);
};
