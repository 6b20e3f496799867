/*
 * Shows the chosen option in a caption and, while open, a copy of the template with one toggle per
 * option. The reference to that copy doubles as the open state, and the list goes away when an
 * option is chosen, the blocker is pressed, the options are replaced or the control is disabled.
 */
#include "engine/ui/Dropdown.h"

#include "engine/scene/Object.h"
#include "engine/text/Text.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/Toggle.h"

namespace engine {
namespace {

constexpr char ListName[] = "Dropdown List";
constexpr int ListSortingOrder = 30000;
constexpr float ScreenMargin = 24.0f;
// Covers the screen from wherever the list is.
constexpr Vec2 BlockerSize{8000.0f, 8000.0f};

} // namespace

void Dropdown::SetOptions(std::vector<std::string> options) {
    Close();
    _options = std::move(options);
    // Brings the old index into the range of the new options and refreshes the caption, without
    // raising the event.
    SetValueSilently(_value);
}

void Dropdown::SetValue(int index) {
    const int before = _value;
    SetValueSilently(index);
    if (_value != before) {
        onValueChanged.Raise(_value);
    }
}

void Dropdown::SetValueSilently(int index) {
    // The outer max must come last: without options the upper limit is -1, and the value still
    // becomes 0. With three options, index 7 becomes 2.
    _value = std::max(std::min(index, static_cast<int>(_options.size()) - 1), 0);
    if (caption) {
        caption->SetText(_options.empty() ? "" : _options[_value]);
    }
}

void Dropdown::Open() {
    if (IsOpen() || !IsLive() || _options.empty()) {
        return;
    }
    Object& list = Owner().AddCopyOf(*listTemplate);
    _list = list;
    list.SetName(ListName);
    list.Add<Canvas>(ListSortingOrder).SetOverridesSorting(true);
    AddOptionsTo(list);
    list.SetActive(true);
    KeepOnScreen(list);
    // Added after KeepOnScreen, which looks for the lowest graphic: the huge blocker is one too,
    // and would push the list far up.
    AddBlockerTo(list);
}

void Dropdown::Close() {
    if (const Ref<Object> list = std::exchange(_list, nullptr)) {
        list->Destroy();
    }
}

void Dropdown::OnDisabled() {
    Control::OnDisabled();
    Close();
}

void Dropdown::OnPointerClick(const Pointer&) {
    if (CanBePressed()) {
        Open();
    }
}

void Dropdown::AddOptionsTo(Object& list) {
    const Ref<Toggle> toggle = list.GetInChildren<Toggle>(Search::IncludeInactive);
    Object& pattern = toggle->Owner();
    for (int index = 0; index < std::ssize(_options); ++index) {
        Object& option = pattern.Parent()->AddCopyOf(pattern);
        option.SetName("Item " + std::to_string(index));
        Ref(option.GetInChildren<Text>())->SetText(_options[index]);

        Toggle& choice = *option.Get<Toggle>();
        choice.SetOnSilently(index == _value);
        const auto choose = [this, index](bool) {
            // The toggle's new state does not matter. Choosing the current option again closes the
            // list, and SetValue then raises nothing.
            Close();
            SetValue(index);
        };
        choice.onValueChanged.Add({this, choose});
    }
    // A layout group skips inactive children, so the pattern takes no room among its copies.
    pattern.SetActive(false);
}

void Dropdown::AddBlockerTo(Object& list) {
    Object& blocker = list.AddChild("Blocker");
    blocker.SetAsFirstSibling();
    blocker.GetTransform().SetSize(BlockerSize);
    blocker.Add<LayoutItem>().isIgnored = true;
    blocker.Add<HitArea>();
    blocker.Add<Button>().onClick.Add({this, &Dropdown::Close});
}

void Dropdown::KeepOnScreen(Object& list) const {
    Layout::Rebuild(list);
    const float floor = Canvas::BottomInset() + ScreenMargin;
    // Starting at the floor means that the list moves up or not at all. With a floor of 24 and a
    // lowest edge at -100, it rises by 124.
    float bottom = floor;
    for (const Graphic* graphic : list.GetAllInChildren<Graphic>()) {
        bottom = std::min(bottom, graphic->GetTransform().WorldBounds().min.y);
    }
    Transform& transform = list.GetTransform();
    transform.SetWorldPosition(transform.WorldPosition() + Vec2{0.0f, floor - bottom});
}

} // namespace engine
