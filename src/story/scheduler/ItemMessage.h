#pragma once

#include "story/scheduler/BackgroundSizeFitter.h"

#include <string_view>

// A speech bubble that grows with what is said in it.
class ItemMessage final : public BackgroundSizeFitter {
public:
    void Init(std::string_view message);
};
