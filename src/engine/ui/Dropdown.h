#pragma once

#include "engine/ui/Control.h"

#include <string>
#include <vector>

namespace engine {

class Text;

// A choice of one text among several. While open it has a child named "Dropdown List", drawn above
// everything else and above the canvas's bottom inset; a press beside the list closes it.
class Dropdown final : public Control {
public:
    Event<int> onValueChanged;

    // Shows the chosen option.
    Ref<Text> caption;
    // An inactive child, of which the open list is a copy. It holds one Toggle with a Text below
    // it, which is repeated for each option; a layout on the toggle's parent places them.
    Ref<Object> listTemplate;

    const std::vector<std::string>& Options() const { return _options; }
    void SetOptions(std::vector<std::string> options);

    // The index of the chosen option.
    int Value() const { return _value; }
    void SetValue(int index);
    void SetValueSilently(int index);

    bool IsOpen() const { return static_cast<bool>(_list); }
    void Open();
    void Close();

private:
    void OnDisabled() override;
    void OnPointerClick(const Pointer&) override;

    void AddOptionsTo(Object& list);
    void AddBlockerTo(Object& list);
    void KeepOnScreen(Object& list) const;

    std::vector<std::string> _options;
    int _value = 0;
    Ref<Object> _list;
};

} // namespace engine
