/*
 * Each mask starts its cut on the draw list, either as a rectangle with soft edges or as the
 * sprite of an Image that is looked up once, at creation.
 */
#include "engine/ui/Mask.h"

#include "engine/render/DrawList.h"
#include "engine/scene/Object.h"
#include "engine/ui/Image.h"

namespace engine {

void RectMask::Push(DrawList& list) const {
    list.PushClip(GetTransform().LocalToWorld(), GetTransform().LocalRect(), _softness);
}

void ImageMask::Push(DrawList& list) const {
    const Transform& transform = GetTransform();
    // Without an image or a sprite there is no shape to cut to, so the plain rectangle stands in.
    if (_image && _image->GetSprite()) {
        list.PushMask(transform.LocalToWorld(), _image->GetSprite(), _image->DrawnRect(),
                      _image->FittedBorderScale());
    } else {
        list.PushClip(transform.LocalToWorld(), transform.LocalRect());
    }
}

void ImageMask::OnCreated() {
    _image = Owner().Get<Image>();
}

} // namespace engine
