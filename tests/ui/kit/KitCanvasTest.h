#pragma once

#include "engine/render/Screen.h"
#include "engine/scene/Object.h"
#include "engine/ui/Canvas.h"
#include "foundation/localization/GameLocalization.h"
#include "support/GameTest.h"

// A kit test's canvas, in a 540x960 window with the game's texts loaded.
class KitCanvasTest : public GamePartTest {
protected:
    KitCanvasTest() {
        engine::Screen::SetWindowSize(540, 960);
        GameLocalization::RuntimeInitialize();
        canvas.Add<engine::Canvas>();
    }

    engine::Object& canvas = NewObject("Canvas");
};
