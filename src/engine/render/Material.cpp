/*
 * Stores shader property values by name and settles whether a material's value or a renderer's
 * override applies. Floats and colours are both kept as four-component vectors, so they share one
 * path in and out. A material starts with its shader's initial values, and the check for plainness
 * goes through the same choice of source as other properties.
 */
#include "engine/render/Material.h"

#include "engine/assets/Assets.h"

namespace engine {

void MaterialProperties::SetFloat(std::string_view name, float value) {
    SetVector(name, {value, 0, 0, 0});
}

void MaterialProperties::SetVector(std::string_view name, Vec4 value) {
    Set(name, value);
}

void MaterialProperties::SetColor(std::string_view name, Color value) {
    SetVector(name, {value.r, value.g, value.b, value.a});
}

void MaterialProperties::SetMatrix(std::string_view name, const Affine& value) {
    Set(name, value);
}

void MaterialProperties::SetTexture(std::string_view name, std::shared_ptr<const Texture> value) {
    Set(name, std::move(value));
}

float MaterialProperties::GetFloat(std::string_view name) const {
    return GetVector(name)[0];
}

Vec4 MaterialProperties::GetVector(std::string_view name) const {
    const Vec4* vector = std::get_if<Vec4>(Find(name));
    // A missing name and a value of another type both end here as zeros, since get_if gives null
    // for either.
    return vector != nullptr ? *vector : Vec4{};
}

Color MaterialProperties::GetColor(std::string_view name) const {
    const auto [r, g, b, a] = GetVector(name);
    return {r, g, b, a};
}

const MaterialProperties::Value* MaterialProperties::Find(std::string_view name) const {
    const auto found = _values.find(name);
    return found != _values.end() ? &found->second : nullptr;
}

void MaterialProperties::Set(std::string_view name, Value value) {
    // Looks first, so that a string is made only for a new name. A known name may change its type.
    if (const auto known = _values.find(name); known != _values.end()) {
        known->second = std::move(value);
    } else {
        _values.emplace(name, std::move(value));
    }
}

// `name` is declared before `_shader`, so it is read before the pointer is moved from. The shader
// must not be null.
Material::Material(std::shared_ptr<const Shader> shader)
    : name(shader->Name()), _shader(std::move(shader)) {
    for (const Shader::Property& property : _shader->Properties()) {
        SetVector(property.name, property.initial);
    }
}

std::shared_ptr<Material> Material::Create(std::string_view shaderAddress) {
    const std::shared_ptr<Shader> shader = Assets::Load<Shader>(shaderAddress);
    return shader ? std::make_shared<Material>(shader) : nullptr;
}

bool Material::HasProperty(std::string_view propertyName) const {
    // Asks the shader, not the stored values: setting an undeclared name does not make it a
    // property.
    return _shader->FindProperty(propertyName) != nullptr;
}

const MaterialProperties& Material::SourceOf(std::string_view propertyName,
                                             const MaterialProperties* overrides) const {
    // Presence decides, not the value, so an override of zero still wins.
    return overrides != nullptr && overrides->Find(propertyName) != nullptr ? *overrides : *this;
}

bool Material::IsPlain(const MaterialProperties* overrides) const {
    const std::string& strength = _shader->PlainWhenZero();
    // With a strength of 0.5 in the material and 0 in the overrides, the result is plain.
    return !strength.empty() && SourceOf(strength, overrides).GetFloat(strength) == 0;
}

} // namespace engine
