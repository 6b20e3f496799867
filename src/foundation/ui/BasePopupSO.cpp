#include "foundation/ui/BasePopupSO.h"

#include <algorithm>

namespace ZORTool::UI {

void BasePopupSO::SetResourceDataList(std::vector<BasePopupData> list) {
    resourceDataList = std::move(list);
    overlayIds.clear();
    hintHidingOverlayIds.clear();
    for (const BasePopupData& entry : resourceDataList) {
        if (entry.role == PopupRole::Overlay || entry.role == PopupRole::OverlayKeepingHints) {
            overlayIds.push_back(entry.id);
        }
        if (entry.role == PopupRole::Overlay) {
            hintHidingOverlayIds.push_back(entry.id);
        }
    }
}

const BasePopupData* BasePopupSO::GetResourceData(PopupId id) {
    const auto entry = std::ranges::find(resourceDataList, id, &BasePopupData::id);
    return entry == resourceDataList.end() ? nullptr : &*entry;
}

} // namespace ZORTool::UI
