#pragma once

#include "engine/values/Vec2.h"

namespace engine {

class Shader;
struct Batch;
struct Shading;

// A compiled program for one kind of batch. Each kind has its own, so that no pixel pays for a
// texture or a mask that its batch does not have.
class ShaderProgram {
public:
    // `shader` is a material's, or null. One that does not compile is logged, and not usable.
    ShaderProgram(int textureCount, bool isMasked, const Shader* shader);

    bool IsUsable() const { return _program != 0; }
    // Makes it current, with the batch's textures and values.
    void Use(const Batch& batch, Vec2 screenSize) const;

private:
    void SetProperties(const Shading& shading) const;

    unsigned _program = 0;
    int _screenSizeLocation = -1;
};

} // namespace engine
