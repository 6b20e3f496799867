/*
 * Builds the frame that the sample pages share: a canvas with a title, a body column and a panel
 * that shows the latest log lines, plus a few widgets for the body. AddPage returns references to
 * these parts, and the other functions hang their widgets on them. LogView carries text from
 * whichever thread logs to the interface: Hear stores lines under a mutex, and OnFrame moves them
 * into the text.
 */
#include "app/samples/SamplePage.h"

#include "engine/log/Log.h"
#include "engine/ui/Canvas.h"
#include "engine/values/Text.h"
#include "sdk/samples/SampleScenes.h"

#include <mutex>

using engine::Object;
using namespace kit;

namespace samples {
namespace {

constexpr std::size_t LogLineCount = 10;
// Counted in UTF-16 units, the measure of Utf16Prefix, and not in bytes.
constexpr std::size_t LogLineLength = 54;
constexpr float Margin = 40.0f;

// Keeps the last lines of the engine's log in the text on its object.
class LogView final : public engine::Component {
private:
    // Runs on the thread that logs, so it leaves the text widget alone and just sets a flag. A
    // message of several lines keeps its first, and a longer one is cut: 60 plain letters become
    // 54 and an ellipsis, while 54 stay whole. An eleventh line pushes out the oldest.
    void Hear(std::string_view line) {
        const std::string_view firstLine = line.substr(0, line.find('\n'));
        std::string shown(engine::Utf16Prefix(firstLine, LogLineLength));
        const std::scoped_lock lock(_mutex);
        _lines.push_back(shown.size() < firstLine.size() ? shown + "…" : shown);
        if (_lines.size() > LogLineCount) {
            _lines.erase(_lines.begin());
        }
        _hasChanged = true;
    }

    void OnFrame() override {
        std::unique_lock lock(_mutex);
        // Reading and clearing the flag under the lock means that a line arriving later sets it
        // again for the next frame.
        if (std::exchange(_hasChanged, false)) {
            const std::string text = engine::Join(_lines, "\n");
            // The lock is released before SetText, because std::mutex is not recursive: a message
            // logged from within that call would enter Hear on this thread and block for good.
            lock.unlock();
            Owner().Get<engine::Text>()->SetText(text);
        }
    }

    // Any thread may log.
    std::mutex _mutex;
    std::vector<std::string> _lines;
    bool _hasChanged = false;
    // Declared last so that it is built after the mutex and the lines that Hear uses, and
    // destroyed before them.
    engine::LogListener _listener{[this](engine::LogLevel, std::string_view line) { Hear(line); }};
};

} // namespace

Page AddPage(Object& scene, const std::string& title, Tone tone) {
    Object& root = scene.AddChild("Page");
    root.Add<engine::Canvas>();
    AddCover(root, "Backdrop");
    Ribbon(root, "Title", "", tone, Top(Margin).Size(680, 140)).text.SetText(title);
    // The title ends at 40 + 140 = 180, so a body that starts at 210 leaves a gap of 30.
    auto& body = Column(root, "Body", {}, Top(210).Wide(0, Margin));

    auto& glass = Shape(root, "Log", "kit/rounded", color::Dim, Bottom(Margin).Wide(400, Margin));
    auto& log = Text(glass, "Lines", "", style::Light.Sized(28).Left().Bottom(), Fill(26));
    log.SetKind(engine::TextKind::Basic);
    // LogView looks for the text on its own object, so it has to be added here and not to the
    // panel.
    log.Owner().Add<LogView>();
    return {root, body, log};
}

void AddBackButton(const Page& page) {
    auto& controller = page.root.Add<tvk::BackController>();
    IconButton(page.root, "Back", "ui/arrow_left", Tone::Dark, TopLeft(Margin, 46).Size(120))
        .button.onClick.Add({&controller, &tvk::BackController::Back});
}

Object& AddCover(Parent parent, std::string name) {
    Object& cover = Box(parent, std::move(name));
    Picture(cover, "Picture", "splash/backdrop", Size(1080, 2520)).SetHitTarget(true);
    return cover;
}

Object& AddSection(Parent parent, const std::string& heading) {
    Object& section = Panel(parent, heading, Wide()).Owner();
    ArrangeInColumn(section, {.gap = 16, .padding = {48, 64, 48, 40}});
    Text(section, "Heading", heading, style::Heading.Sized(42).Left().Colored(color::Violet));
    return section;
}

engine::Text& AddReadout(Parent parent, std::string name, const std::string& text) {
    auto& readout = Text(parent, std::move(name), text, style::Body.Sized(34).Left());
    readout.SetKind(engine::TextKind::Basic);
    return readout;
}

engine::Button& AddAction(Parent row, std::string name, const std::string& text, Tone tone) {
    return Button(row, std::move(name), {.text = text, .tone = tone, .textSize = 40}, Flex())
        .button;
}

} // namespace samples
