/*
 * Pairs a texture with a framebuffer that is made on the first Bind, so constructing a target
 * makes no framebuffer yet.
 */
#include "engine/render/RenderTarget.h"

#include "engine/render/GraphicsContext.h"
#include "engine/render/Texture.h"

#include <GLES3/gl3.h>

namespace engine {

RenderTarget::RenderTarget(int width, int height)
    : _texture(std::make_shared<Texture>(width, height)) {}

RenderTarget::~RenderTarget() {
    // A target may outlive the context, and GL calls need one.
    if (_framebuffer != 0 && GraphicsContext::Exists()) {
        glDeleteFramebuffers(1, &_framebuffer);
    }
}

Bitmap RenderTarget::Read() const {
    Bind();
    Bitmap bitmap(_texture->Width(), _texture->Height());
    glReadPixels(0, 0, bitmap.width, bitmap.height, GL_RGBA, GL_UNSIGNED_BYTE,
                 bitmap.pixels.data());
    // glReadPixels returns the bottom row first.
    bitmap.FlipVertically();
    for (Pixel& pixel : bitmap.pixels) {
        pixel.a = 255;
    }
    return bitmap;
}

void RenderTarget::Bind() const {
    GraphicsContext::Require();
    if (_framebuffer == 0) {
        glGenFramebuffers(1, &_framebuffer);
    }
    // The binding stays after this returns, so whoever draws to the window next has to bind
    // framebuffer 0 again.
    glBindFramebuffer(GL_FRAMEBUFFER, _framebuffer);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, _texture->Upload(),
                           0);
}

} // namespace engine
