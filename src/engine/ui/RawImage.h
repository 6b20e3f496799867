#pragma once

#include "engine/ui/Graphic.h"
#include "engine/values/Rect.h"

namespace engine {

class Texture;

// A texture that is no sprite, such as a video's frame or a download, stretched over a rectangle.
class RawImage final : public Graphic {
public:
    // Without one it is a plain rectangle.
    const std::shared_ptr<const Texture>& GetTexture() const { return _texture; }
    void SetTexture(std::shared_ptr<const Texture> texture) { _texture = std::move(texture); }

    // The part of the texture that is shown, from 0 to 1.
    const Rect& Uv() const { return _uv; }
    void SetUv(const Rect& uv) { _uv = uv; }

    void Draw(DrawList& list, float opacity) override;

private:
    std::shared_ptr<const Texture> _texture;
    Rect _uv{{0.0f, 0.0f}, {1.0f, 1.0f}};
};

} // namespace engine
