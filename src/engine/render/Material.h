#pragma once

#include "engine/render/Shader.h"
#include "engine/values/Affine.h"
#include "engine/values/Color.h"

#include <array>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <variant>

namespace engine {

class Texture;

using Vec4 = std::array<float, 4>;

// Values for a shader's properties, by name. A renderer keeps a set of its own to override those
// of a shared material. A value that was never set reads as zero.
class MaterialProperties {
public:
    using Value = std::variant<Vec4, Affine, std::shared_ptr<const Texture>>;

    void SetFloat(std::string_view name, float value);
    void SetVector(std::string_view name, Vec4 value);
    // The shader receives the colour as it is given, with straight alpha.
    void SetColor(std::string_view name, Color value);
    void SetMatrix(std::string_view name, const Affine& value);
    void SetTexture(std::string_view name, std::shared_ptr<const Texture> value);

    float GetFloat(std::string_view name) const;
    Vec4 GetVector(std::string_view name) const;
    Color GetColor(std::string_view name) const;
    const Value* Find(std::string_view name) const;

    bool IsEmpty() const { return _values.empty(); }
    void Clear() { _values.clear(); }

private:
    void Set(std::string_view name, Value value);

    std::map<std::string, Value, std::less<>> _values;
};

// A shader together with values for its properties, which start at the shader's defaults. It is
// shared through std::shared_ptr; copy it to change the values for one user only.
class Material : public MaterialProperties {
public:
    explicit Material(std::shared_ptr<const Shader> shader);

    // A new material of the shader at that address. Null, with an error logged, when it is missing.
    static std::shared_ptr<Material> Create(std::string_view shaderAddress);

    const std::shared_ptr<const Shader>& GetShader() const { return _shader; }
    bool HasProperty(std::string_view propertyName) const;

    // For the renderer: which of the two has a property's value, and whether the shader may be
    // skipped. `overrides` may be null.
    const MaterialProperties& SourceOf(std::string_view propertyName,
                                       const MaterialProperties* overrides) const;
    bool IsPlain(const MaterialProperties* overrides) const;

    std::string name;

private:
    std::shared_ptr<const Shader> _shader;
};

} // namespace engine
