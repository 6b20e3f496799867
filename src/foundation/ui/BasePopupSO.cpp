#include "foundation/ui/BasePopupSO.h"

#include <algorithm>

namespace ZORTool::UI {

void BasePopupSO::SetResourceDataList(std::vector<BasePopupData> list) {
    resourceDataList = std::move(list);
}

const BasePopupData* BasePopupSO::GetResourceData(PopupId id) {
    const auto entry = std::ranges::find(resourceDataList, id, &BasePopupData::id);
    return entry == resourceDataList.end() ? nullptr : &*entry;
}

} // namespace ZORTool::UI
