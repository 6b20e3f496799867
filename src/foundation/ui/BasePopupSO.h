#pragma once

#include "engine/scene/Object.h"
#include "foundation/ui/PopupId.h"
#include "foundation/ui/PopupRole.h"

#include <span>
#include <utility>
#include <vector>

namespace ZORTool::UI {

// One screen of the registry. Its template puts a BasePopup on the root that it is given. Every
// entry states its role, since what the main screen's rules wait for depends on it.
struct BasePopupData {
    BasePopupData(PopupId id, engine::Template basePopupPrefab, PopupRole role)
        : id(id), basePopupPrefab(std::move(basePopupPrefab)), role(role) {}

    PopupId id;
    engine::Template basePopupPrefab;
    PopupRole role;
};

// The registry of screens. Since screens are built in code, the application hands it its list.
class BasePopupSO final {
public:
    static void SetResourceDataList(std::vector<BasePopupData> list);
    static const std::vector<BasePopupData>& GetResourceDataList() { return resourceDataList; }

    // The first entry with that id, or null.
    static const BasePopupData* GetResourceData(PopupId id);

    // Every screen that opens over the main one, in the order of the list, which decides which of
    // them is named as the reason that the rank-up waits.
    static std::span<const PopupId> OverlayIds() { return overlayIds; }
    // Those of them that also keep the tutorial's hands off the main screen.
    static std::span<const PopupId> HintHidingOverlayIds() { return hintHidingOverlayIds; }

private:
    static inline std::vector<BasePopupData> resourceDataList;
    static inline std::vector<PopupId> overlayIds;
    static inline std::vector<PopupId> hintHidingOverlayIds;
};

} // namespace ZORTool::UI
