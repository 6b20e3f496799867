/*
 * Builds a GL program for one kind of batch and sets its uniforms before drawing. The constructor
 * joins a fixed prologue, a Shade function from the asset or from PlainShade, and a main that
 * applies the mask, then assigns the sampler units. Use binds a batch's textures to those same
 * units and, when it has a material, passes on matrices, time and properties. The batch's textures
 * come first among the units, then the mask, then textures held as properties.
 */
#include "engine/render/ShaderProgram.h"

#include "engine/log/Log.h"
#include "engine/render/Batches.h"
#include "engine/render/Material.h"
#include "engine/render/Texture.h"
#include "engine/time/Time.h"

#include <GLES3/gl3.h>
#include <fmt/format.h>

#include <string>

namespace engine {

namespace {

constexpr int MaskUnit = Batch::MaxTextures;
constexpr int FirstPropertyUnit = MaskUnit + 1;
constexpr const char* SlotSamplers[Batch::MaxTextures] = {"uTexture", "uTexture1", "uTexture2",
                                                          "uTexture3"};
// Single precision keeps a smooth time only so long.
constexpr double TimePeriod = 3600;

// Positions are screen pixels from the bottom left: with a width of 540, x = 270 becomes 0 and x =
// 540 becomes 1 in clip space. The slot is flat because PlainShade compares it for equality.
constexpr const char* VertexCode = R"(#version 300 es
layout(location = 0) in vec2 aPosition;
layout(location = 1) in vec2 aUv;
layout(location = 2) in vec2 aMaskUv;
layout(location = 3) in vec4 aColor;
layout(location = 4) in float aSlot;
uniform vec2 uScreenSize;
uniform mat3 uScreenToFrame;
uniform mat3 uScreenToWorld;
out vec2 vUv;
out vec2 vMaskUv;
out vec2 vLocal;
out vec2 vWorld;
out vec4 vColor;
flat out float vSlot;

void main() {
    gl_Position = vec4(aPosition / uScreenSize * 2.0 - 1.0, 0.0, 1.0);
    vUv = aUv;
    vMaskUv = aMaskUv;
    vLocal = (uScreenToFrame * vec3(aPosition, 1.0)).xy;
    vWorld = (uScreenToWorld * vec3(aPosition, 1.0)).xy;
    vColor = aColor;
    vSlot = aSlot;
}
)";

// The #line has to stay last: it restarts the count, so that the compiler's remarks give lines of
// the shader asset.
constexpr const char* FragmentPrologue = R"(#version 300 es
precision highp float;
uniform sampler2D uTexture, uTexture1, uTexture2, uTexture3, uMask;
uniform float uTime;
in vec2 vUv;
in vec2 vMaskUv;
in vec2 vLocal;
in vec2 vWorld;
in vec4 vColor;
flat in float vSlot;
out vec4 oColor;
#line 1
)";

// Picks the sampler with a chain of ifs, as GLSL ES 3.00 cannot index samplers by a varying. The
// level is explicit because the derivatives that texture() needs are undefined inside such
// branches. With no textures the texel stays white, and the vertex colour shows alone.
std::string PlainShade(int textureCount) {
    std::string code = "vec4 Shade() {\n    vec4 texel = vec4(1.0);\n";
    for (int slot = 0; slot < textureCount; ++slot) {
        code += fmt::format("    if (vSlot == {}.0) texel = textureLod({}, vUv, 0.0);\n", slot,
                            SlotSamplers[slot]);
    }
    return code + "    return texel * vColor;\n}\n";
}

std::string FragmentCode(int textureCount, bool isMasked, const Shader* shader) {
    // A mask u below -0.5 means no mask, so masked and unmasked shapes can share a program.
    // Coverage scales all four channels, as the colour is premultiplied.
    const char* coverage =
        isMasked ? "(vMaskUv.x < -0.5 ? 1.0 : textureLod(uMask, vMaskUv, 0.0).a)" : "1.0";
    return fmt::format("{}{}void main() {{ oColor = Shade() * {}; }}\n", FragmentPrologue,
                       shader != nullptr ? shader->Code() : PlainShade(textureCount), coverage);
}

// Returns the compiler's remarks.
std::string Attach(GLuint program, GLenum stage, const char* code) {
    const GLuint shader = glCreateShader(stage);
    glShaderSource(shader, 1, &code, nullptr);
    glCompileShader(shader);
    char remarks[1024] = {};
    glGetShaderInfoLog(shader, sizeof(remarks), nullptr, remarks);
    glAttachShader(program, shader);
    // Only marks it for deletion: an attached shader lives until the program goes. A failed
    // compile is not caught here but makes the linking fail.
    glDeleteShader(shader);
    return remarks;
}

void Bind(int unit, const Texture& texture) {
    glActiveTexture(GL_TEXTURE0 + unit);
    glBindTexture(GL_TEXTURE_2D, texture.Upload());
}

void SetMatrix(GLint location, const Affine& affine) {
    const auto& [xAxis, yAxis, origin] = affine;
    const float columns[] = {xAxis.x, xAxis.y, 0, yAxis.x, yAxis.y, 0, origin.x, origin.y, 1};
    glUniformMatrix3fv(location, 1, GL_FALSE, columns);
}

template <class T>
T ValueOr(const MaterialProperties::Value* value, T fallback) {
    // get_if gives null for a null pointer and also for a value of another type, so both take the
    // fallback.
    const T* held = std::get_if<T>(value);
    return held != nullptr ? *held : fallback;
}

} // namespace

ShaderProgram::ShaderProgram(int textureCount, bool isMasked, const Shader* shader) {
    const GLuint program = glCreateProgram();
    std::string remarks = Attach(program, GL_VERTEX_SHADER, VertexCode);
    remarks +=
        Attach(program, GL_FRAGMENT_SHADER, FragmentCode(textureCount, isMasked, shader).c_str());
    glLinkProgram(program);
    GLint isLinked = GL_FALSE;
    glGetProgramiv(program, GL_LINK_STATUS, &isLinked);
    if (isLinked == GL_FALSE) {
        Log::Error("The shader '{}' does not compile: {}",
                   shader != nullptr ? shader->Name() : "plain", remarks);
        glDeleteProgram(program);
        return;
    }

    _program = program;
    _screenSizeLocation = glGetUniformLocation(program, "uScreenSize");
    glUseProgram(program);
    // Sampler units are kept by the program, so setting them once is enough. Where the compiler
    // dropped a sampler the location is -1, which glUniform1i ignores.
    glUniform1i(glGetUniformLocation(program, "uMask"), MaskUnit);
    for (int slot = 0; slot < textureCount; ++slot) {
        glUniform1i(glGetUniformLocation(program, SlotSamplers[slot]), slot);
    }
}

void ShaderProgram::Use(const Batch& batch, Vec2 screenSize) const {
    glUseProgram(_program);
    glUniform2f(_screenSizeLocation, screenSize.x, screenSize.y);
    for (int slot = 0; slot < batch.textureCount; ++slot) {
        Bind(slot, *batch.textures[slot]);
    }
    if (batch.mask != nullptr) {
        Bind(MaskUnit, *batch.mask);
    }
    if (const Shading& shading = batch.shading; shading.material != nullptr) {
        SetMatrix(glGetUniformLocation(_program, "uScreenToFrame"), shading.screenToFrame);
        SetMatrix(glGetUniformLocation(_program, "uScreenToWorld"), shading.screenToWorld);
        // Wraps after an hour: 3725.5 seconds is passed as 125.5.
        glUniform1f(glGetUniformLocation(_program, "uTime"),
                    static_cast<float>(std::fmod(Time::Real(), TimePeriod)));
        SetProperties(shading);
    }
}

void ShaderProgram::SetProperties(const Shading& shading) const {
    int unit = FirstPropertyUnit;
    for (const auto& [name, type, initial] : shading.material->GetShader()->Properties()) {
        const GLint location = glGetUniformLocation(_program, name.c_str());
        const auto* value = shading.material->SourceOf(name, shading.overrides).Find(name);
        switch (type) {
        case Shader::Type::Float:
            // Numbers are held as four floats whatever the property's type, and the call reads as
            // many as the uniform has.
            glUniform1fv(location, 1, ValueOr(value, initial).data());
            break;
        case Shader::Type::Vector2:
            glUniform2fv(location, 1, ValueOr(value, initial).data());
            break;
        case Shader::Type::Vector4:
            glUniform4fv(location, 1, ValueOr(value, initial).data());
            break;
        case Shader::Type::Matrix:
            SetMatrix(location, ValueOr(value, Affine()));
            break;
        case Shader::Type::Texture:
            const auto texture = ValueOr(value, std::shared_ptr<const Texture>());
            // A texture that is unset or null reads as white. Each sampler property takes the next
            // unit, so none displaces another.
            Bind(unit, texture ? *texture : *Texture::White());
            glUniform1i(location, unit++);
            break;
        }
    }
}

} // namespace engine
