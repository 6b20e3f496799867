/*
 * Uploads the geometry of batches and draws each batch with a shader program that is made on first
 * need and then kept. The constructor needs a current context; it binds one vertex and one index
 * buffer and describes the vertex layout. Later uploads and draws rely on those bindings, so code
 * that binds others must restore them. Indices are gathered and drawn in the same order of
 * batches.
 */
#include "engine/render/GraphicsDevice.h"

#include "engine/render/Batches.h"
#include "engine/render/Material.h"

#include <GLES3/gl3.h>
#include <malloc.h>

#include <cstddef>

namespace engine {

namespace {

// With a buffer bound, OpenGL reads these pointer arguments as byte offsets into it.
const void* BufferOffset(std::size_t bytes) {
    return reinterpret_cast<const void*>(bytes);
}

void DescribeAttribute(GLuint location, GLint count, GLenum type, std::size_t offset) {
    // Bytes are normalised, so a colour channel of 255 reaches the shader as 1.0; floats pass
    // unchanged.
    glEnableVertexAttribArray(location);
    glVertexAttribPointer(location, count, type, type == GL_UNSIGNED_BYTE, sizeof(ScreenVertex),
                          BufferOffset(offset));
}

template <class T>
void Fill(GLenum buffer, const std::vector<T>& items) {
    glBufferData(buffer, static_cast<GLsizeiptr>(items.size() * sizeof(T)), items.data(),
                 GL_STREAM_DRAW);
}

void SetArea(void (*setter)(GLint, GLint, GLsizei, GLsizei), const Rect& area) {
    setter(RoundToInt(area.min.x), RoundToInt(area.min.y), RoundToInt(area.Width()),
           RoundToInt(area.Height()));
}

} // namespace

GraphicsDevice::GraphicsDevice() {
    GLuint buffers[2] = {};
    glGenBuffers(2, buffers);
    glBindBuffer(GL_ARRAY_BUFFER, buffers[0]);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, buffers[1]);
    DescribeAttribute(0, 2, GL_FLOAT, offsetof(ScreenVertex, position));
    DescribeAttribute(1, 2, GL_FLOAT, offsetof(ScreenVertex, uv));
    DescribeAttribute(2, 2, GL_FLOAT, offsetof(ScreenVertex, maskUv));
    DescribeAttribute(3, 4, GL_UNSIGNED_BYTE, offsetof(ScreenVertex, color));
    DescribeAttribute(4, 1, GL_FLOAT, offsetof(ScreenVertex, textureSlot));

    // With premultiplied colour this one function both covers and, at alpha 0, adds light.
    glEnable(GL_BLEND);
    glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    glDisable(GL_DITHER);
}

void GraphicsDevice::Clear(Color color) {
    // The colour's own alpha is ignored: the framebuffer is left opaque.
    glClearColor(color.r, color.g, color.b, 1);
    glClear(GL_COLOR_BUFFER_BIT);
}

void GraphicsDevice::Clear(Color color, const Rect& area) {
    // glClear ignores the viewport but obeys the scissor, which must go off again or it would cut
    // later draws.
    glEnable(GL_SCISSOR_TEST);
    SetArea(glScissor, area);
    Clear(color);
    glDisable(GL_SCISSOR_TEST);
}

void GraphicsDevice::Draw(const Batches& batches, Vec2 screenSize, const Rect& area) {
    SetArea(glViewport, area);
    SendGeometry(batches);
    const std::size_t knownPrograms = _programs.size();
    std::size_t firstIndex = 0;
    for (const Batch& batch : batches.All()) {
        if (const ShaderProgram& program = ProgramFor(batch); program.IsUsable()) {
            program.Use(batch, screenSize);
            glDrawElements(GL_TRIANGLES, batch.triangleCount * 3, GL_UNSIGNED_INT,
                           BufferOffset(firstIndex * sizeof(std::uint32_t)));
        }
        // Advances even when the program is unusable, so that the next batch still finds its own
        // indices. After a batch of 2 triangles the next starts at index 6, byte 24.
        firstIndex += static_cast<std::size_t>(batch.triangleCount) * 3;
    }
    // A driver's compiler leaves megabytes of freed memory behind.
    if (_programs.size() > knownPrograms) {
        malloc_trim(0);
    }
}

void GraphicsDevice::SendGeometry(const Batches& batches) {
    _indices.clear();
    for (const Batch& batch : batches.All()) {
        batch.AppendIndices(_indices);
    }
    Fill(GL_ARRAY_BUFFER, batches.Vertices());
    Fill(GL_ELEMENT_ARRAY_BUFFER, _indices);
}

const ShaderProgram& GraphicsDevice::ProgramFor(const Batch& batch) {
    const Material* material = batch.shading.material;
    const Shader* shader = material != nullptr ? material->GetShader().get() : nullptr;
    const bool isMasked = batch.mask != nullptr;
    // The key only views the code during the lookup; a new entry copies it into a string.
    // Materials whose shaders have equal code share a program.
    const std::tuple key(batch.textureCount, isMasked,
                         shader != nullptr ? std::string_view(shader->Code()) : "");
    auto program = _programs.find(key);
    if (program == _programs.end()) {
        program = _programs.emplace(key, ShaderProgram(batch.textureCount, isMasked, shader)).first;
    }
    // Map entries stay where they are, so the reference outlives later insertions.
    return program->second;
}

} // namespace engine
