#pragma once

namespace engine {
class Object;
}

namespace ZORTool::UI {
class UIManager;
}

// The foundation's share of the three start-up phases.
void FoundationAtRegistration();
void FoundationBeforeFirstScene();
void FoundationAfterFirstScene();

// Sound, music, haptics and the connectivity monitor, on an object that outlives its scene.
void AddFoundationServices(engine::Object& sceneRoot);

// The popup manager, with the canvas on which every screen appears.
inline constexpr int PopupSortingOrder = 100;
ZORTool::UI::UIManager& AddPopupManager(engine::Object& sceneRoot);
