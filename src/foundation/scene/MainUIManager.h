#pragma once

#include "foundation/singletons/Singleton.h"

#include <string>

// Changes scenes with the SceneTransition on its object.
class MainUIManager final : public Singleton<MainUIManager> {
public:
    bool PopupOpened = false;

    static void LoadScene(std::string name);
};
