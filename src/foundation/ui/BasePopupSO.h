#pragma once

#include "engine/scene/Object.h"
#include "foundation/ui/PopupId.h"

#include <vector>

namespace ZORTool::UI {

// One screen of the registry. Its template puts a BasePopup on the root that it is given.
struct BasePopupData {
    PopupId id = PopupId::None;
    engine::Template basePopupPrefab;
};

// The registry of screens. Since screens are built in code, the application hands it its list.
class BasePopupSO final {
public:
    static void SetResourceDataList(std::vector<BasePopupData> list);
    static const std::vector<BasePopupData>& GetResourceDataList() { return resourceDataList; }

    // The first entry with that id, or null.
    static const BasePopupData* GetResourceData(PopupId id);

private:
    static inline std::vector<BasePopupData> resourceDataList;
};

} // namespace ZORTool::UI
