#pragma once

#include "engine/scene/Component.h"

#include <memory>
#include <string>
#include <vector>

namespace engine {
class Graphic;
class Image;
class Material;
class Shader;
} // namespace engine

// Cuts graphics to the soft outline of another image's nine-sliced sprite, by lending them a
// material for as long as it lives.
class SoftMask final {
public:
    SoftMask(std::shared_ptr<const engine::Shader> shader, const std::string& side,
             engine::Ref<engine::Image> maskImage,
             const std::vector<engine::Ref<engine::Graphic>>& graphics);
    ~SoftMask();
    SoftMask(const SoftMask&) = delete;
    SoftMask& operator=(const SoftMask&) = delete;

    // Follows the mask image to where it is now.
    void UpdateSoftMaskMaterial();

private:
    struct Loan {
        engine::Ref<engine::Graphic> graphic;
        std::shared_ptr<engine::Material> originalMaterial;
    };

    engine::Ref<engine::Image> _maskImage;
    std::shared_ptr<engine::Material> _material;
    std::vector<Loan> _originalMaterials;
};
