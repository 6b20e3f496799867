#pragma once

#include "foundation/ui/BasePopup.h"

#include <string>

namespace engine {
class TextInput;
}

namespace Quillon::UI {

// Asks for the idol's name. A bool payload sets the first-play flag too.
class SetNamePopup final : public BasePopup {
public:
    static constexpr int MaxNameLength = 16;

    engine::Ref<engine::TextInput> nameInput;
    engine::Ref<engine::Button> confirmButton;

    // At first play there is no way out but to confirm a name.
    SetNamePopup& SetFirstPlay(bool isFirstPlay);
    void Show(bool isDoAnimation = true, float delay = 0.0f) override;
    void _OnConfirm();

private:
    void AddListener() override;
    void RemoveListener() override;
    void OnClickCloseListenerMethod() override;
    void OnHideCompleted() override;

    void OnNameChanged(const std::string&) { RefreshConfirmButton(); }
    void RefreshConfirmButton();
    std::string GetTrimmedName() const;

    bool _isFirstPlay = false;
};

} // namespace Quillon::UI

using Quillon::UI::SetNamePopup;

void BuildSetNamePopup(engine::Object& root);
