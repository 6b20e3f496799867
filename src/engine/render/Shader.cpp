/*
 * Splits a shader asset into GLSL that the device can compile and a list of its properties with
 * their defaults. The constructor goes through the source once, line by line, and hands uniform
 * lines to ReadUniform, which peels the declaration apart with TakeUntil. An unknown type or a
 * malformed default throws AssetError, so no half-read shader comes to exist.
 */
#include "engine/render/Shader.h"

#include "engine/assets/AssetFile.h"
#include "engine/values/NumberText.h"
#include "engine/values/Text.h"

#include <fmt/format.h>

#include <algorithm>
#include <utility>

namespace engine {

namespace {

constexpr std::string_view Uniform = "uniform ";
constexpr std::string_view PlainPragma = "#pragma plain_when_zero ";

constexpr std::pair<std::string_view, Shader::Type> TypeNames[] = {
    {"float", Shader::Type::Float},       {"vec2", Shader::Type::Vector2},
    {"vec4", Shader::Type::Vector4},      {"mat3", Shader::Type::Matrix},
    {"sampler2D", Shader::Type::Texture},
};

// Removes and returns what comes before the first of the separators, or all when there is none.
std::string_view TakeUntil(std::string_view& text, std::string_view separators) {
    const std::size_t end = std::min(text.find_first_of(separators), text.size());
    const std::string_view taken = text.substr(0, end);
    // Drops the separator as well; when there was none, the min stops at the end and leaves the
    // text empty.
    text.remove_prefix(std::min(end + 1, text.size()));
    return taken;
}

Shader::Type TypeNamed(std::string_view name) {
    for (const auto& [typeName, type] : TypeNames) {
        if (typeName == name) {
            return type;
        }
    }
    throw AssetError(fmt::format("a property cannot be of the type '{}'", name));
}

// "0.5" or "vec4(1.0, 0.5, 0.0, 1.0)"; as in GLSL, a single number fills the whole vector.
std::array<float, 4> ReadDefault(std::string_view text) {
    if (text.find('(') != std::string_view::npos) {
        TakeUntil(text, "(");
        text = TakeUntil(text, ")");
    }
    std::array<float, 4> values{};
    for (auto value = values.begin(); value != values.end() && !IsBlank(text); ++value) {
        const std::string_view number = Trim(TakeUntil(text, ","));
        const std::optional<float> parsed = TryParseFloat(number);
        if (!parsed) {
            throw AssetError(fmt::format("the default '{}' is no number", number));
        }
        // Fills from this place to the end, and the next number overwrites the rest: "0.5" gives
        // 0.5 four times, and "vec2(1.0, 0.5)" gives 1, 0.5, 0.5, 0.5. A blank default leaves
        // zeros.
        std::fill(value, values.end(), *parsed);
    }
    return values;
}

} // namespace

Shader::Shader(std::string name, std::string_view source) : _name(std::move(name)) {
    while (!source.empty()) {
        const std::string_view line = Trim(TakeUntil(source, "\n"));
        if (line.starts_with(Uniform)) {
            ReadUniform(line.substr(Uniform.size()));
        } else if (line.starts_with(PlainPragma)) {
            _plainWhenZero = Trim(line.substr(PlainPragma.size()));
        } else {
            _code += line;
        }
        _code += '\n';
    }
}

std::shared_ptr<Shader> Shader::FromAsset(const AssetFile& file) {
    return std::make_shared<Shader>(file.address, file.bytes);
}

const Shader::Property* Shader::FindProperty(std::string_view name) const {
    const auto found = std::ranges::find(_properties, name, &Property::name);
    return found != _properties.end() ? &*found : nullptr;
}

void Shader::ReadUniform(std::string_view line) {
    std::string_view declaration = TakeUntil(line, ";");
    const std::string_view type = TakeUntil(declaration, " ");
    const std::string_view name = Trim(TakeUntil(declaration, "="));
    _properties.push_back({std::string(name), TypeNamed(type), ReadDefault(declaration)});
    // GLSL ES allows no initial value on a uniform, so the default is left out here and set by
    // ShaderProgram. Whatever follows the semicolon on the line is dropped.
    _code += fmt::format("uniform {} {};", type, name);
}

} // namespace engine
