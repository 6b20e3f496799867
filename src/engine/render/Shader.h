#pragma once

#include <array>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

struct AssetFile;

// A GLSL asset that decides the colour of what is drawn with it. The file declares its properties
// as uniforms, each with an optional default, and one function that returns premultiplied colour:
//
//     uniform float _Flash = 0.0;
//     uniform vec4 _Color = vec4(1.0, 1.0, 1.0, 1.0);
//     #pragma plain_when_zero _Flash
//
//     vec4 Shade() {
//         vec4 texel = texture(uTexture, vUv) * vColor;
//         return vec4(mix(texel.rgb, _Color.rgb * texel.a, _Flash), texel.a);
//     }
//
// Properties are float, vec2, vec4, mat3 or sampler2D. Shade may read `uTexture` and `vColor` (both
// premultiplied), `vUv`, `vLocal` (0 to 1 across the graphic), `vWorld` and `uTime` (real seconds).
// While the property that the optional pragma names is 0, the shader is skipped and what uses it
// is batched like everything else.
class Shader {
public:
    enum class Type { Float, Vector2, Vector4, Matrix, Texture };

    struct Property {
        std::string name;
        Type type = Type::Float;
        std::array<float, 4> initial{};
    };

    Shader(std::string name, std::string_view source);
    static std::shared_ptr<Shader> FromAsset(const AssetFile& file);

    const std::string& Name() const { return _name; }
    // The source as the device takes it, without the defaults.
    const std::string& Code() const { return _code; }
    const std::vector<Property>& Properties() const { return _properties; }
    const Property* FindProperty(std::string_view name) const;
    // Empty when the shader always runs.
    const std::string& PlainWhenZero() const { return _plainWhenZero; }

private:
    void ReadUniform(std::string_view line);

    std::string _name;
    std::string _code;
    std::vector<Property> _properties;
    std::string _plainWhenZero;
};

} // namespace engine
