#pragma once

#include "engine/ui/Control.h"

#include <string>

namespace engine {

class Graphic;
class Text;
struct Keystroke;

// One line of text that the player edits while it is selected, also through an input method.
class TextInput final : public Control {
public:
    Event<const std::string&> onValueChanged;
    // Enter was pressed.
    Event<const std::string&> onSubmitted;
    // Editing is over, by Enter or otherwise.
    Event<const std::string&> onEditEnded;

    // Left-aligned, unwrapped and stretched over a masked parent, in which it slides when too long.
    Ref<Text> label;
    // Both optional. The caret is a child of the label, anchored at its left edge.
    Ref<Object> placeholder;
    Ref<Graphic> caret;

    const std::string& Value() const { return _value; }
    // Drops control characters and whatever exceeds the limit.
    void SetValue(std::string_view value);

    // In characters as a reader counts them; 0 for no limit.
    void SetCharacterLimit(int limit);

    bool IsFocused() const;
    void Unfocus();

private:
    void OnEnabled() override;
    void OnDisabled() override;
    void OnFrame() override;
    void OnPointerDown(const Pointer& pointer) override;

    void Apply(const Keystroke& stroke);
    void ApplyShortcut(const Keystroke& stroke);
    void Insert(std::string_view text);
    void Replace(std::size_t from, std::size_t to, std::string_view text);
    std::size_t PreviousBoundary() const;
    std::size_t NextBoundary() const;
    void EndEditing();
    void Redraw();
    float PenAt(std::size_t byteOffset) const;

    std::string _value;
    std::string _shownComposition;
    // A byte offset into the value.
    std::size_t _caretOffset = 0;
    int _characterLimit = 0;
    double _blinkStart = 0.0;
    bool _isEditing = false;
};

} // namespace engine
