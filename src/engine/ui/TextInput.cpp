#include "engine/ui/TextInput.h"

#include "engine/input/Clipboard.h"
#include "engine/input/Input.h"
#include "engine/scene/Object.h"
#include "engine/text/Text.h"
#include "engine/time/Time.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Pointers.h"
#include "engine/values/Text.h"

namespace engine {
namespace {

constexpr double BlinkSeconds = 0.53;

// Also mends broken UTF-8, which reads as replacement characters.
std::string WithoutControls(std::string_view text) {
    std::u32string codePoints = DecodeUtf8(text);
    std::erase_if(codePoints, IsControl);
    return EncodeUtf8(codePoints);
}

std::string FirstCharacters(std::string_view text, std::ptrdiff_t count) {
    std::vector<std::string> characters = Graphemes(text);
    characters.resize(std::clamp<std::ptrdiff_t>(count, 0, std::ssize(characters)));
    return Join(characters, "");
}

} // namespace

void TextInput::SetValue(std::string_view value) {
    Replace(0, _value.size(), value);
}

void TextInput::SetCharacterLimit(int limit) {
    _characterLimit = std::max(limit, 0);
    SetValue(std::string(_value));
}

bool TextInput::IsFocused() const {
    return Pointers::Selected() == &Owner();
}

void TextInput::Unfocus() {
    if (IsFocused()) {
        Pointers::ClearSelection();
    }
    EndEditing();
}

void TextInput::OnEnabled() {
    Redraw();
}

void TextInput::OnDisabled() {
    Control::OnDisabled();
    Unfocus();
}

void TextInput::OnFrame() {
    if (!IsFocused() || !IsInteractable()) {
        EndEditing();
        return;
    }
    _isEditing = true;
    Input::SetTextEntryArea(ScreenBounds(GetTransform()));
    for (const Keystroke& stroke : Input::Keystrokes()) {
        // While the input method is composing, the keys are its own.
        const bool isForComposer = stroke.key && !_shownComposition.empty();
        if (_isEditing && !isForComposer) {
            _blinkStart = Time::Real();
            Apply(stroke);
        }
    }
    _shownComposition = Input::Composition();
    Redraw();
}

void TextInput::OnPointerDown(const Pointer& pointer) {
    Control::OnPointerDown(pointer);
    if (!IsFocused() || !_shownComposition.empty()) {
        return;
    }
    const float x = ScreenToLocal(label->GetTransform(), pointer.position).x;
    const auto& characters = label->Layout().characters;
    const auto next = std::ranges::find_if(characters, [x](const TextLayout::Character& character) {
        return x < (character.left + character.right) / 2.0f;
    });
    _caretOffset = next == characters.end() ? _value.size() : next->byteOffset;
    _blinkStart = Time::Real();
}

void TextInput::Apply(const Keystroke& stroke) {
    if (!stroke.key) {
        Insert(stroke.text);
        return;
    }
    switch (*stroke.key) {
    case Key::Backspace:
        Replace(stroke.withControl ? 0 : PreviousBoundary(), _caretOffset, "");
        break;
    case Key::Delete:
        Replace(_caretOffset, NextBoundary(), "");
        break;
    case Key::Left:
        _caretOffset = PreviousBoundary();
        break;
    case Key::Right:
        _caretOffset = NextBoundary();
        break;
    case Key::Home:
        _caretOffset = 0;
        break;
    case Key::End:
        _caretOffset = _value.size();
        break;
    case Key::Enter:
        Unfocus();
        onSubmitted.Raise(_value);
        break;
    case Key::Escape:
        Unfocus();
        break;
    default:
        ApplyShortcut(stroke);
        break;
    }
}

void TextInput::ApplyShortcut(const Keystroke& stroke) {
    if (stroke.withControl && stroke.key == Key::V) {
        Insert(Clipboard::Text());
    } else if (stroke.withControl && stroke.key == Key::C) {
        Clipboard::SetText(_value);
    }
}

void TextInput::Insert(std::string_view text) {
    Replace(_caretOffset, _caretOffset, text);
}

void TextInput::Replace(std::size_t from, std::size_t to, std::string_view text) {
    std::string head = _value.substr(0, from) + WithoutControls(text);
    const std::string tail = _value.substr(to);
    if (_characterLimit > 0) {
        head = FirstCharacters(head, _characterLimit - std::ssize(Graphemes(tail)));
    }
    _caretOffset = head.size();
    const std::string before = std::exchange(_value, head + tail);
    Redraw();
    if (_value != before) {
        onValueChanged.Raise(_value);
    }
}

std::size_t TextInput::PreviousBoundary() const {
    const std::vector<std::string> before = Graphemes(_value.substr(0, _caretOffset));
    return before.empty() ? 0 : _caretOffset - before.back().size();
}

std::size_t TextInput::NextBoundary() const {
    const std::vector<std::string> after = Graphemes(_value.substr(_caretOffset));
    return after.empty() ? _caretOffset : _caretOffset + after.front().size();
}

void TextInput::EndEditing() {
    if (!std::exchange(_isEditing, false)) {
        return;
    }
    _shownComposition.clear();
    Input::SetTextEntryArea(std::nullopt);
    Redraw();
    onEditEnded.Raise(_value);
}

void TextInput::Redraw() {
    if (!label) {
        return;
    }
    const std::string shown = std::string(_value).insert(_caretOffset, _shownComposition);
    label->SetText(shown);
    if (placeholder) {
        placeholder->SetActive(shown.empty());
    }

    const float pen = _isEditing ? PenAt(_caretOffset + _shownComposition.size()) : 0.0f;
    Transform& line = label->GetTransform();
    line.SetX(std::min(line.Size().x - pen, 0.0f));
    if (caret) {
        const bool isLit = std::fmod(Time::Real() - _blinkStart, 2 * BlinkSeconds) < BlinkSeconds;
        caret->SetEnabled(_isEditing && isLit);
        caret->GetTransform().SetX(pen);
    }
}

// From the label's left edge.
float TextInput::PenAt(std::size_t byteOffset) const {
    float pen = 0.0f;
    for (const TextLayout::Character& character : label->Layout().characters) {
        if (character.byteOffset < byteOffset) {
            pen = character.right - label->GetTransform().LocalRect().min.x;
        }
    }
    return pen;
}

} // namespace engine
