/*
 * Draws the chosen part of the texture as a single quad over the frame of the graphic's paint.
 */
#include "engine/ui/RawImage.h"

#include "engine/render/DrawList.h"
#include "engine/scene/Object.h"

namespace engine {

void RawImage::Draw(DrawList& list, float opacity) {
    Paint paint = MakePaint(opacity);
    paint.texture = _texture.get();
    list.AddQuad(GetTransform().LocalToWorld(), paint.frame, _uv, paint);
}

} // namespace engine
