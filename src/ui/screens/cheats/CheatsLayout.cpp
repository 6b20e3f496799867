/*
 * Builds the developers' tools: a lasting object with the cheat manager and, as its child, the
 * frame-rate overlay, and the grid of cheat buttons. Each button is bound to a CheatZone method,
 * and the zone gets the text field that AddMoney reads.
 */
#include "engine/ui/Canvas.h"
#include "foundation/scene/KeepObjects.h"
#include "foundation/tools/FPSDisplay.h"
#include "ui/kit/Kit.h"
#include "ui/screens/cheats/CheatManager.h"
#include "ui/screens/cheats/CheatZone.h"

namespace {

constexpr int FrameRateSortingOrder = 20000;

void BuildFrameRateOverlay(engine::Object& root) {
    using namespace kit;
    // A canvas of its own, so that the high sorting order lifts the figures above canvases with a
    // lower one.
    root.Add<engine::Canvas>(FrameRateSortingOrder);
    auto& display = root.Add<FPSDisplay>();
    display._showFPS = false;
    display._fpsText = Text(root, "FrameRate", "", style::Outlined, Top(8).Size(300, 60));
}

} // namespace

void AddDebugTools(engine::Object& sceneRoot) {
    sceneRoot.AddChild("DebugTools", [](engine::Object& tools) {
        tools.Add<KeepObjects>();
        tools.Add<CheatManager>();
        tools.AddChild("FPSDisplay", BuildFrameRateOverlay);
    });
}

// For developers, and so in English only.
void BuildCheatPanel(engine::Object& root) {
    using namespace kit;
    auto& zone = root.Add<CheatZone>();
    // Two columns of 390 and a gap of 16 are 796 wide. The field and five buttons fill three rows,
    // 3 x 112 + 2 x 16 = 368 high, so a seventh cell would need a taller panel.
    auto& grid = Grid(root, "Cheats", 2, {390, 112}, {.gap = 16}, Fill());
    const auto addCheat = [&](std::string name, std::string label, void (CheatZone::*action)()) {
        const ButtonOptions options{.text = std::move(label), .tone = Tone::Skill};
        // The handler holds the zone's address and the method pointer, not the lambda's locals,
        // and so still works after this function has returned.
        Button(grid, std::move(name), options).button.onClick.Add({&zone, action});
    };
    zone._inputField = TextField(grid, "CheatAmount", "");
    addCheat("CheatAddMoney", "Add coins", &CheatZone::AddMoney);
    addCheat("CheatRemoveAds", "Skip all ads", &CheatZone::RemoveAds);
    addCheat("CheatFullOutfit", "All outfits", &CheatZone::FullOutfit);
    addCheat("CheatTurnUI", "Toggle UI", &CheatZone::TurnUI);
    addCheat("CheatToggleFPS", "Toggle FPS", &CheatZone::ToggleFPS);
}
