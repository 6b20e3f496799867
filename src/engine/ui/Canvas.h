#pragma once

#include "engine/render/Drawable.h"
#include "engine/ui/CanvasNode.h"
#include "engine/values/Rect.h"

#include <vector>

namespace engine {

// Draws the graphics of its branch, parents before children.
//
// A root canvas covers the screen. Its world is measured in canvas units from the screen's bottom
// left, and has nothing to do with the camera's. A canvas inside another can hide its branch by
// being disabled, or lift it out of the parent's order and clips by overriding the sorting.
class Canvas final : public Drawable {
public:
    static constexpr Vec2 ReferenceSize{1080.0f, 1920.0f};

    Canvas() = default;
    explicit Canvas(int sortingOrder) { SetSortingOrder(sortingOrder); }

    bool OverridesSorting() const { return _overridesSorting; }
    void SetOverridesSorting(bool overrides) { _overridesSorting = overrides; }
    // The order at which the branch is really drawn.
    int EffectiveSortingOrder();

    // Which side of the reference size a root canvas keeps: 0 the width, 1 the height, or a blend.
    float Match() const { return _match; }
    void SetMatch(float match);

    bool IsRoot() { return &Root() == this; }
    Canvas& Root();

    // Screen pixels to a canvas unit.
    float ScaleFactor();
    Vec2 FromScreen(Vec2 screenPoint) { return screenPoint / ScaleFactor(); }

    void Draw(DrawList& list) override;

    // The topmost graphic of all canvases that takes a pointer at this point, or null.
    static Graphic* HitTest(Vec2 screenPoint);

    // Sizes every root canvas to the screen; the application calls it once a frame.
    static void FitAllToScreen();

    // How much of the screen's bottom something outside the interface covers, such as an ad banner,
    // in canvas units. Lists open above it and sheets end above it. Whoever sets it clears it.
    static float BottomInset();
    static void SetBottomInset(float height);

private:
    // What the objects above pass down to this branch.
    struct Inheritance {
        float opacity = 1.0f;
        bool isShown = true;
        bool takesHits = true;
    };

    void OnEnabled() override;
    void OnDisabled() override;

    void FitToScreen();
    // Lists the steps again if anything in the branch has changed.
    void ListSteps();
    void DrawSteps(DrawList& list, float opacity) const;
    bool SortsItself() { return _overridesSorting || IsRoot(); }
    const std::vector<CanvasNode>& Ancestors();
    Inheritance Inherited();

    CanvasNode _branch;
    CanvasSteps _steps;
    std::vector<CanvasNode> _ancestors;
    float _match = 0.0f;
    bool _overridesSorting = false;
};

// Between the screen and any rectangle under a canvas.
Vec2 ScreenToLocal(const Transform& transform, Vec2 screenPoint);
Vec2 LocalToScreen(const Transform& transform, Vec2 localPoint);
Rect ScreenBounds(const Transform& transform);
bool ContainsScreenPoint(const Transform& transform, Vec2 screenPoint);

} // namespace engine
