/*
 * Lends one shared material to a set of graphics and feeds it the geometry of a nine-sliced mask
 * image. The constructor swaps the material in and records what each graphic had;
 * UpdateSoftMaskMaterial writes the image's present rectangle, sprite and borders into it; the
 * destructor hands the old materials back. The mask's properties are not set until the first
 * update, so one has to follow construction, and another each time that the mask image moves or
 * changes.
 */
#include "ui/main/pk/SoftMask.h"

#include "engine/render/Material.h"
#include "engine/scene/Object.h"
#include "engine/ui/Image.h"

#include <ranges>

using namespace engine;

namespace {

Vec4 CornerAndSize(const Rect& rect) {
    return {rect.min.x, rect.min.y, rect.Width(), rect.Height()};
}

Vec4 Scaled(const SpriteBorder& border, Vec2 factor) {
    return {border.left * factor.x, border.bottom * factor.y, border.right * factor.x,
            border.top * factor.y};
}

// Opposite borders shrink together where the rectangle is too small for them.
float Squeeze(float borders, float room) {
    // Borders of 30 + 30 in a room of 40 give 40 / 60, so that each shrinks to 20. With no borders
    // the factor is 1 and nothing is divided by zero.
    return borders > 0.0f && room < borders ? room / borders : 1.0f;
}

} // namespace

SoftMask::SoftMask(std::shared_ptr<const Shader> shader, const std::string& side,
                   Ref<Image> maskImage, const std::vector<Ref<Graphic>>& graphics)
    : _maskImage(std::move(maskImage)), _material(std::make_shared<Material>(std::move(shader))) {
    _material->name = "PkSoftMask (" + side + ")";
    for (const Ref<Graphic>& graphic : graphics) {
        if (graphic) {
            _originalMaterials.push_back({graphic, graphic->GetMaterial()});
            graphic->SetMaterial(_material);
        }
    }
}

SoftMask::~SoftMask() {
    // Backwards, because a graphic that was listed twice has the lent material in its second
    // record; its first record, the true original, must be put back last.
    for (const Loan& loan : _originalMaterials | std::views::reverse) {
        if (loan.graphic) {
            loan.graphic->SetMaterial(loan.originalMaterial);
        }
    }
}

void SoftMask::UpdateSoftMaskMaterial() {
    if (!_maskImage || !_maskImage->GetSprite()) {
        return;
    }
    const Sprite& sprite = _maskImage->GetSprite();
    const SpriteBorder& border = sprite.Border();
    const Transform& transform = _maskImage->GetTransform();
    const Rect rect = transform.LocalRect();
    const Rect pixels = sprite.TextureRect();
    // The UV size is the share of the texture that the sprite covers: 128 pixels over a UV width
    // of 0.25 make a texture 512 wide.
    const Vec2 texture = pixels.Size() / sprite.Uv().Size();
    const Vec2 squeeze{Squeeze(border.left + border.right, rect.Width()),
                       Squeeze(border.bottom + border.top, rect.Height())};

    _material->SetTexture("_SoftMaskTex", sprite.GetTexture());
    _material->SetMatrix("_SoftMaskWorldToLocal", transform.LocalToWorld().Inverse());
    _material->SetVector("_SoftMaskRect", CornerAndSize(rect));
    _material->SetVector("_SoftMaskSpriteRect", CornerAndSize(pixels));
    _material->SetVector("_SoftMaskTextureSize",
                         {texture.x, texture.y, 1.0f / texture.x, 1.0f / texture.y});
    _material->SetVector("_SoftMaskSourceBorder", Scaled(border, pixels.Size() / sprite.Size()));
    _material->SetVector("_SoftMaskTargetBorder", Scaled(border, squeeze));
}
