#pragma once

#include "engine/scene/Component.h"

#include <string_view>

namespace engine {
class Text;
}

// One of a list of answers, which tells its index when it is pressed.
class ItemOption final : public engine::Component {
public:
    engine::Ref<engine::Text> textOption;
    int indexOption = 0;
    engine::Callback<int> onClick;

    void Init(int index, std::string_view option, engine::Callback<int> callback);
    void _OnClick() { onClick(indexOption); }
};
