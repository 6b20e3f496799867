#pragma once

#include "foundation/ui/BasePopup.h"

namespace engine {
class Image;
class Text;
} // namespace engine

struct EnemyDataSO;
struct PkEnemySession;

namespace Quillon::UI {

// A rival's challenge, to accept or to close. Nothing opens it: the main screen's duel button
// starts a duel without asking.
class PkRequestPopup final : public BasePopup {
public:
    engine::Ref<engine::Text> textContent;
    engine::Ref<engine::Text> _enemyName;
    engine::Ref<engine::Image> _enemyAvatar;
    const EnemyDataSO* _enemyDataSO = nullptr;

    void Show(bool isDoAnimation = true, float delay = 0.0f) override;
    void _OnShowPkPopup();

private:
    void OnClickCloseListenerMethod() override;
    void OnHideCompleted() override;
    void PrepareEnemy();
    void SetEnemyInfo(const PkEnemySession& enemySession);

    bool _isAccepting = false;
    bool _startGameplayPkAfterHide = false;
};

} // namespace Quillon::UI

using Quillon::UI::PkRequestPopup;
