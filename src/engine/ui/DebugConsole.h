#pragma once

#include "engine/log/Log.h"
#include "engine/scene/Component.h"

#include <deque>
#include <memory>
#include <mutex>
#include <string>

namespace engine {

class ScrollView;
class Text;

// Shows the latest lines of the log on top of the game. Its gesture is three quick taps in the
// screen's top left corner, or the backquote key.
class DebugConsole final : public Component {
public:
    // Starts to keep lines. Until then, nothing else here does anything.
    static void Initialize();
    static bool IsInitialized();

    static void SetGestureEnabled(bool isEnabled);
    static bool IsGestureEnabled();

    static void ShowPanel();
    static void HidePanel();
    static bool IsPanelVisible();

private:
    struct Line {
        LogLevel level;
        std::string text;
    };

    void OnCreated() override;
    void OnFrame() override;

    void BuildPanel(Object& panel);
    void Keep(LogLevel level, std::string_view text);
    void Clear();
    void ShowNewLines();
    bool WasGestureMade();

    Ref<Object> _panel;
    Ref<ScrollView> _scrollView;
    Ref<Text> _text;
    bool _isGestureEnabled = false;
    int _cornerTaps = 0;
    double _lastCornerTap = 0.0;

    // Any thread may log.
    std::mutex _linesMutex;
    std::deque<Line> _lines;
    bool _hasNewLines = false;
    std::unique_ptr<LogListener> _listener;
};

} // namespace engine
