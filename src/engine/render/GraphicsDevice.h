#pragma once

#include "engine/render/ShaderProgram.h"
#include "engine/values/Color.h"
#include "engine/values/Rect.h"

#include <cstdint>
#include <map>
#include <string>
#include <tuple>
#include <vector>

namespace engine {

class Batches;
struct Batch;

// Sends batches to OpenGL. What it creates there lasts as long as the context.
class GraphicsDevice {
public:
    GraphicsDevice();

    // Both act on the framebuffer that is bound; areas are in its pixels.
    void Clear(Color color);
    void Clear(Color color, const Rect& area);
    // The screen that the batches were made for is stretched over the area.
    void Draw(const Batches& batches, Vec2 screenSize, const Rect& area);

private:
    void SendGeometry(const Batches& batches);
    const ShaderProgram& ProgramFor(const Batch& batch);

    std::vector<std::uint32_t> _indices;
    // By texture count, mask and the material's code.
    std::map<std::tuple<int, bool, std::string>, ShaderProgram, std::less<>> _programs;
};

} // namespace engine
