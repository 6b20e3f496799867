/*
 * Waits frame by frame until a ViewportHandler exists, then sets the object's world position once.
 * It does not follow later changes of the screen or the camera.
 */
#include "foundation/scene/Anchor.h"

#include "engine/log/Log.h"

engine::Task Anchor::Place() {
    int frames = 0;
    for (; !ViewportHandler::Exists(); ++frames) {
        co_await engine::NextFrame();
    }
    if (frames > 0) {
        engine::Log::Info(
            "CameraAnchor found ViewportHandler instance after waiting {0} frame(s). You might "
            "want to check that ViewportHandler has an earlie execution order.",
            frames);
    }
    GetTransform().SetWorldPosition(ViewportHandler::Instance()->PointOf(anchorType) +
                                    anchorOffset);
}
