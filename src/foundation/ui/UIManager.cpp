#include "foundation/ui/UIManager.h"

#include "engine/log/Log.h"
#include "foundation/ui/BasePopupSO.h"

namespace ZORTool::UI {

void UIManager::ShowPopup(PopupId id) {
    if (BasePopup* popup = GetOrCreate(id)) {
        popup->Show(true, 0.0f);
    }
}

void UIManager::HidePopup(PopupId id) {
    if (BasePopup* popup = Existing(id)) {
        popup->Hide(true, 0.0f);
    }
}

void UIManager::HideAllPopups() {
    // Over a copy, since a hide's callbacks may create and remove popups.
    for (const auto& [id, popup] : std::map(_existingPopupDictionary)) {
        if (popup) {
            popup->Hide(false, 0.0f);
        }
    }
}

void UIManager::RemovePopup(PopupId id) {
    _existingPopupDictionary.erase(id);
}

bool UIManager::IsPopupShowing(PopupId id) {
    const BasePopup* popup = FindPopup(id);
    return popup && popup->IsShowing();
}

BasePopup* UIManager::Existing(PopupId id) const {
    const auto entry = _existingPopupDictionary.find(id);
    return entry == _existingPopupDictionary.end() ? nullptr : entry->second.Get();
}

BasePopup* UIManager::GetOrCreate(PopupId id) {
    if (BasePopup* existing = Existing(id)) {
        return existing;
    }
    const std::string name = engine::EnumName(id);
    const BasePopupData* entry = BasePopupSO::GetResourceData(id);
    if (!entry) {
        engine::Log::Error(
            "[UIManager] Không có mục PopupId={0} trong BasePopupSO (resourceDataList).", name);
        return nullptr;
    }
    if (!entry->basePopupPrefab) {
        engine::Log::Error(
            "[UIManager] PopupId={0}: basePopupPrefab chưa được gán trên BasePopupData.", name);
        return nullptr;
    }
    engine::Object& root = canvas->AddChild(name, [entry](engine::Object& made) {
        made.GetTransform().Stretch();
        entry->basePopupPrefab(made);
    });
    root.SetActive(false);
    BasePopup* popup = root.Get<BasePopup>();
    if (!popup) {
        engine::Log::Error("[UIManager] PopupId={0}: the template has no popup on its root.", name);
        root.Destroy();
        return nullptr;
    }
    popup->Init(id);
    _existingPopupDictionary[id] = popup;
    return popup;
}

} // namespace ZORTool::UI
