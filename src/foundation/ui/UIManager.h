#pragma once

#include "foundation/singletons/Singleton.h"
#include "foundation/ui/BasePopup.h"

#include <map>

namespace ZORTool::UI {

// Creates each screen when it is first asked for, and keeps it. There is no stack of screens.
class UIManager final : public Singleton<UIManager> {
public:
    // Set by start-up while it decides when the main screen appears.
    static inline bool SuppressAutoGamePlayShow = false;

    // The parent of every popup.
    engine::Ref<engine::Object> canvas;

    // Creates it if need be. Null, with an error logged, when the registry has no such screen.
    template <class T = BasePopup>
    T* GetPopup(PopupId id) {
        return dynamic_cast<T*>(GetOrCreate(id));
    }

    // Null unless it has been created.
    template <class T = BasePopup>
    T* GetBasePopup(PopupId id) const {
        return dynamic_cast<T*>(Existing(id));
    }

    // Whether it has been created, showing or not.
    bool IsHasPopup(PopupId id) const { return Existing(id) != nullptr; }

    void ShowPopup(PopupId id);
    void HidePopup(PopupId id);
    // Without animation.
    void HideAllPopups();
    // Forgets the popup without destroying it.
    void RemovePopup(PopupId id);

    // Shorthands that also hold while there is no manager, and create nothing.
    template <class T = BasePopup>
    static T* FindPopup(PopupId id) {
        return Exists() ? Instance()->GetBasePopup<T>(id) : nullptr;
    }
    static bool IsPopupShowing(PopupId id);

private:
    BasePopup* Existing(PopupId id) const;
    BasePopup* GetOrCreate(PopupId id);

    std::map<PopupId, engine::Ref<BasePopup>> _existingPopupDictionary;
};

} // namespace ZORTool::UI

using ZORTool::UI::UIManager;
