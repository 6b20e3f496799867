#pragma once

#include "engine/assets/Sprite.h"
#include "engine/scene/Event.h"
#include "engine/tween/Tween.h"
#include "engine/values/Color.h"
#include "foundation/events/EventDispatcher.h"
#include "foundation/ui/BasePopup.h"

#include <optional>
#include <vector>

namespace engine {
class CanvasGroup;
}

class TaskUI;

namespace Quillon::UI {

// Lists the active quests. A row keeps its quest until that is claimed; then it slides out, and
// comes back with the next one.
class TaskPopup final : public BasePopup {
public:
    // Claims the quest of that id. The quest service binds it.
    static inline engine::Callback<int> OnTaskComplete;

    std::vector<engine::Ref<TaskUI>> _taskUI;
    std::vector<engine::Ref<engine::Button>> _claimButtons;
    engine::Sprite _claimableSprite;
    engine::Sprite _unclaimableSprite;
    engine::Color _parameterColor = engine::Color::Hex(0xFF8D28);
    // For the effects of a claim that went through. It carries the row.
    engine::Event<int> onRowClaimed;

    void Show(bool isDoAnimation = true, float delay = 0.0f) override;
    void Hide(bool isDoAnimation = true, float delay = 0.0f) override;
    void OnClickClaim(int row);

    // What the quest tutorial points at; each may be null.
    engine::Object* CloseButtonTransform() const;
    engine::Object* GetFirstSlotTransform() const;
    engine::Object* TryGetFirstClaimableButton() const;

private:
    // A row on its way out and in.
    struct TransitionSlot {
        engine::Ref<engine::Object> Rect;
        engine::Ref<engine::CanvasGroup> Group;
        engine::Vec2 HomePosition;
        float SlideDistance = 0.0f;
        engine::Tween Sequence{};
    };

    void OnShowCompleted() override;
    void OnHideCompleted() override;
    void OnDisabled() override;
    void Unsubscribe();
    void OnQuestSlotsChanged(EventName, const EventData&);

    int RowCount() const { return static_cast<int>(_taskUI.size()); }
    void SyncDisplayTaskIds();
    void RefreshTaskUI();
    void FillRow(int row);
    engine::Button* ClaimButton(int row) const;
    void SetClaimState(int row, bool isClaimable);
    void Claim(int questId);

    void BeginTransition(int row);
    void Slide(int row, float toX, float toAlpha, engine::Ease ease, engine::Callback<> then);
    void SwapAndSlideIn(int row);
    void EndTransition(int row);
    void FinishTransition(int row);
    void StopTaskAnimation();

    // Both have an entry for each row. The id 0 is an empty row.
    std::vector<int> _displayTaskIds;
    std::vector<std::optional<TransitionSlot>> _slotTransitions;
    bool _claimInProgress = false;
};

} // namespace Quillon::UI

using Quillon::UI::TaskPopup;
