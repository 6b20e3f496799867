/*
 * Gives the interface tests a canvas, helpers that put sized boxes and hit areas under a parent,
 * and the batches that a canvas draws without a frame being stepped.
 */
#pragma once

#include "engine/render/DrawList.h"
#include "engine/render/Screen.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "support/EngineTest.h"
#include "support/Gestures.h"

// A canvas on a screen of half its size.
class InterfaceTest : public EngineTest {
protected:
    // The window is sized first, so that the canvas component meets it at 540 by 960. The object
    // `canvas` already exists when this body runs.
    InterfaceTest() {
        engine::Screen::SetWindowSize(540, 960);
        canvas.Add<engine::Canvas>();
    }

    static engine::Object& Box(engine::Object& parent, engine::Vec2 size, engine::Vec2 at = {}) {
        engine::Object& box = parent.AddChild("Box");
        box.GetTransform().SetSize(size);
        box.GetTransform().SetPosition(at);
        return box;
    }

    // Returns the object, not the hit area, so it can be used like a Box.
    static engine::Object& Target(engine::Object& parent, engine::Vec2 size, engine::Vec2 at = {}) {
        return Box(parent, size, at).Add<engine::HitArea>().Owner();
    }

    // What the canvas on `canvasObject` gives the device, waiting for every picture.
    static engine::Batches Drawn(engine::Object& canvasObject) {
        engine::DrawList list;
        list.Reset(engine::Screen::Size(), engine::Patience::WaitForAll);
        canvasObject.Get<engine::Canvas>()->Draw(list);
        return list.GetBatches();
    }

    engine::Object& canvas = NewObject("Canvas");
};
