#pragma once

namespace engine {
class Object;
}

// Adds the stream to a scene: the camera, the game controller, the idol and the effects around her.
void AddStream(engine::Object& root);
