#pragma once

#include "data/save/TypeCloset.h"
#include "engine/scene/Object.h"

#include <string>

namespace engine {
class Text;
}

struct ClosetOutfitInfo;

// What the closet's widgets share. Each operation skips a widget that is missing.
class ClosetUiUtility final {
public:
    ClosetUiUtility() = delete;

    // For a text that is the same in every language, in a widget that may have had a key before.
    static void SetRawText(engine::Ref<engine::Text> text, const std::string& value);
    static void SetOutfitName(engine::Ref<engine::Text> text, TypeCloset type);

    static void SetActive(const engine::Ref<engine::Object>& object, bool isActive);
    template <std::derived_from<engine::Component> T>
    static void SetActive(const engine::Ref<T>& component, bool isActive) {
        if (component) {
            component->Owner().SetActive(isActive);
        }
    }

    // The store's price, or just "Buy" until that is known.
    static std::string GetIapPriceLabel(const ClosetOutfitInfo& info);
    // What unlocks a locked outfit, in a word or two. `info` may be null.
    static void SetLockText(engine::Ref<engine::Text> text, const ClosetOutfitInfo* info);

    // Whether the tutorial overlay is at one of the closet's steps, and the end of such a step.
    static bool IsClosetTutorialCurrent();
    static void DismissClosetTutorial();
};
