#pragma once

#include "engine/scene/Component.h"
#include "engine/values/Vec2.h"

namespace engine {

class DrawList;
class Image;

// Limits where the children of its object show. They take no hits outside its rectangle.
class Mask : public Component {
public:
    // Starts the cut, which the canvas ends with the list's Pop.
    virtual void Push(DrawList& list) const = 0;
    virtual bool HidesOwnGraphic() const { return false; }
};

// Cuts to the object's rectangle.
class RectMask final : public Mask {
public:
    // How far inside the side edges (x) and the top and bottom (y) the children start to fade.
    void SetSoftness(Vec2 softness) { _softness = softness; }

    void Push(DrawList& list) const override;

private:
    Vec2 _softness;
};

// Cuts to the shape of the Image on the same object.
class ImageMask final : public Mask {
public:
    explicit ImageMask(bool showsImage = true) : _showsImage(showsImage) {}

    void Push(DrawList& list) const override;
    bool HidesOwnGraphic() const override { return !_showsImage; }

private:
    void OnCreated() override;

    Ref<Image> _image;
    bool _showsImage;
};

} // namespace engine
