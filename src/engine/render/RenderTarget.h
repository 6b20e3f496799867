#pragma once

#include "engine/render/Bitmap.h"

#include <memory>

namespace engine {

class Texture;

// A texture that can be drawn into, with Renderer::Draw, and then shown like any other.
class RenderTarget {
public:
    RenderTarget(int width, int height);
    ~RenderTarget();
    RenderTarget(const RenderTarget&) = delete;
    RenderTarget& operator=(const RenderTarget&) = delete;

    const std::shared_ptr<Texture>& GetTexture() const { return _texture; }

    // What has been drawn, made opaque.
    Bitmap Read() const;

    // For the renderer: directs drawing here.
    void Bind() const;

private:
    std::shared_ptr<Texture> _texture;
    mutable unsigned _framebuffer = 0;
};

} // namespace engine
