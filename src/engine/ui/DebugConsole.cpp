/*
 * Keeps the latest log lines in a bounded queue and shows them in a panel over the game. A log
 * listener adds lines under a mutex, from whichever thread logs, and the frame update turns them
 * into markup under the same mutex while the panel is active. The other static functions reach the
 * instance that Initialize creates through a file-wide reference, and until it is set they do
 * nothing or answer false.
 */
#include "engine/ui/DebugConsole.h"

#include "engine/input/Input.h"
#include "engine/render/Screen.h"
#include "engine/scene/Scenes.h"
#include "engine/text/Text.h"
#include "engine/time/Time.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Mask.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/SizeFitter.h"
#include "engine/values/Text.h"

namespace engine {
namespace {

constexpr int ConsoleSortingOrder = 32000;
constexpr std::size_t MaxLines = 120;
constexpr std::size_t MaxLineLength = 300;

constexpr int GestureTaps = 3;
constexpr double GestureTapSeconds = 0.5;
// A share of the screen's width.
constexpr float GestureCorner = 0.14f;

constexpr float Margin = 24.0f;
constexpr Vec2 ButtonSize{220.0f, 110.0f};
constexpr Color PanelColor = Color::Hex(0x14121C, 0.95f);
constexpr Color ButtonColor = Color::Hex(0x3C3752);

Ref<DebugConsole> console;

std::string_view ColorOf(LogLevel level) {
    switch (level) {
    case LogLevel::Error:
        return "#FF7A8A";
    case LogLevel::Warning:
        return "#FFD966";
    default:
        return "#D8D5E4";
    }
}

// `slot` counts from the top right corner.
Button& AddButton(Object& panel, const std::string& caption, float slot) {
    Object& object = panel.AddChild("Console" + caption);
    Transform& transform = object.GetTransform();
    transform.SetAnchor({1.0f, 1.0f});
    transform.SetPivot({1.0f, 1.0f});
    transform.SetSize(ButtonSize);
    // Slot 0 ends 24 units from the right edge, and slot 1 at 24 + 220 + 24 = 268.
    transform.SetPosition({-Margin - slot * (ButtonSize.x + Margin), -Margin});

    auto& face = object.Add<Image>();
    face.SetColor(ButtonColor);
    face.SetHitTarget(true);
    object.Add<Text>(caption);
    return object.Add<Button>();
}

// A touch that has just begun wins over the mouse, which is asked when there is none.
std::optional<Vec2> NewPress() {
    for (const Touch& touch : Input::Touches()) {
        if (touch.phase == TouchPhase::Began) {
            return touch.position;
        }
    }
    return Input::WasMousePressed() ? std::optional(Input::MousePosition()) : std::nullopt;
}

} // namespace

void DebugConsole::Initialize() {
    if (!console) {
        Scenes::Persistent().AddChild("DebugConsole", [](Object& root) {
            root.Add<Canvas>(ConsoleSortingOrder);
            console = root.Add<DebugConsole>();
        });
    }
}

bool DebugConsole::IsInitialized() {
    return static_cast<bool>(console);
}

void DebugConsole::SetGestureEnabled(bool isEnabled) {
    if (console) {
        console->_isGestureEnabled = isEnabled;
    }
}

bool DebugConsole::IsGestureEnabled() {
    return console && console->_isGestureEnabled;
}

void DebugConsole::ShowPanel() {
    if (console) {
        console->_panel->SetActive(true);
    }
}

void DebugConsole::HidePanel() {
    if (console) {
        console->_panel->SetActive(false);
    }
}

bool DebugConsole::IsPanelVisible() {
    return console && console->_panel->IsActiveSelf();
}

void DebugConsole::OnCreated() {
    _panel = Owner().AddChild("Panel", [this](Object& panel) { BuildPanel(panel); });
    // The callback holds a bare `this`, so the component owns the listener. As the last member
    // declared, it is destroyed before the mutex and the lines that the callback uses.
    _listener = std::make_unique<LogListener>(
        [this](LogLevel level, std::string_view text) { Keep(level, text); });
}

void DebugConsole::OnFrame() {
    if (_isGestureEnabled && WasGestureMade()) {
        // Toggled before the check below, so that a panel opened in this frame also fills in this
        // frame. While it is hidden, new lines wait in the queue with their flag set.
        _panel->SetActive(!_panel->IsActiveSelf());
    }
    if (_panel->IsActiveSelf()) {
        ShowNewLines();
    }
}

void DebugConsole::BuildPanel(Object& panel) {
    panel.SetActive(false);
    panel.GetTransform().Stretch();
    auto& backdrop = panel.Add<Image>();
    backdrop.SetColor(PanelColor);
    backdrop.SetHitTarget(true);
    AddButton(panel, "Close", 0).onClick.Add(&DebugConsole::HidePanel);
    AddButton(panel, "Clear", 1).onClick.Add({this, &DebugConsole::Clear});

    Object& viewport = panel.AddChild("Log");
    viewport.GetTransform().Stretch(Margin, Margin, Margin, ButtonSize.y + 2.0f * Margin);
    viewport.Add<HitArea>();
    viewport.Add<RectMask>();

    Object& lines = viewport.AddChild("Lines");
    lines.GetTransform().SetAnchors({0.0f, 1.0f}, {1.0f, 1.0f});
    lines.GetTransform().SetPivot({0.5f, 1.0f});
    _text = lines.Add<Text>();
    _text->SetFontSize(28.0f);
    _text->SetAlignment(TextAlignment::TopLeft);
    lines.Add<SizeFitter>(Fit::Height);

    _scrollView = viewport.Add<ScrollView>();
    _scrollView->viewport = viewport;
    _scrollView->content = lines;
}

void DebugConsole::Keep(LogLevel level, std::string_view text) {
    const std::lock_guard lock(_linesMutex);
    _lines.push_back({level, std::string(Utf16Prefix(text, MaxLineLength))});
    // One line comes in per call, so dropping one holds the limit: the 121st line pushes out the
    // oldest.
    if (_lines.size() > MaxLines) {
        _lines.pop_front();
    }
    _hasNewLines = true;
}

void DebugConsole::Clear() {
    const std::lock_guard lock(_linesMutex);
    _lines.clear();
    _hasNewLines = true;
}

void DebugConsole::ShowNewLines() {
    std::string markup;
    {
        // The lock ends with this block. The text is set and laid out after it, so that a line
        // logged from there can enter Keep on the same thread: std::mutex is not recursive.
        const std::lock_guard lock(_linesMutex);
        if (!std::exchange(_hasNewLines, false)) {
            return;
        }
        for (const Line& line : _lines) {
            // Each bracket is wrapped by itself, so that no text can close the wrapping.
            markup += fmt::format("<color={}>{}</color>\n", ColorOf(line.level),
                                  Replace(line.text, "<", "<noparse><</noparse>"));
        }
    }
    // Asked before the text changes, since new text moves the end. A reader who has scrolled up is
    // not pulled down.
    const bool wasAtEnd = _scrollView->Offset() >= _scrollView->MaxOffset();
    _text->SetText(markup);
    Layout::Rebuild(*_panel);
    if (wasAtEnd) {
        _scrollView->ScrollToEnd();
    }
}

bool DebugConsole::WasGestureMade() {
    const std::optional<Vec2> press = NewPress();
    if (!press) {
        // The key is looked at in frames without a new press, and ignored while text is being
        // entered.
        return Input::WasKeyPressed(Key::Backquote) && !Input::TextEntryArea();
    }
    const float corner = GestureCorner * Screen::Size().x;
    const bool isInCorner = press->x < corner && press->y > Screen::Size().y - corner;
    const bool isQuick = Time::Real() - _lastCornerTap <= GestureTapSeconds;
    _lastCornerTap = Time::Real();
    // Corner taps at 10.0, 10.4 and 10.8 seconds count 1, 2, 3, and the third makes the gesture. A
    // fourth at 11.0 counts 4, so it does not toggle the panel back. A slow tap starts again at 1,
    // and a press elsewhere sets 0.
    _cornerTaps = isInCorner ? (isQuick ? _cornerTaps : 0) + 1 : 0;
    return _cornerTaps == GestureTaps;
}

} // namespace engine
