/*
 * Begin directs drawing to a framebuffer of its own and End leaves the picture in a bitmap.
 * Without multisampling the drawing goes straight into that bitmap; with it, it goes into a
 * multisampled buffer that End resolves. End reads from the framebuffer that Begin bound, so no
 * other may be bound between the two.
 */
#include "engine/gpu/Surface.h"

#include <GLES3/gl3.h>

#include <stdexcept>

namespace engine::gpu {
namespace {

/// Every OpenGL ES 3 device has this many.
constexpr int sampleCount = 4;

Handle BindNewFrame() {
    Handle frame(Handle::Kind::Framebuffer);
    glBindFramebuffer(GL_FRAMEBUFFER, frame.Name());
    return frame;
}

Handle AttachNewBuffer(GLenum attachment, GLenum format, Vec2i size, int samples) {
    Handle buffer(Handle::Kind::Renderbuffer);
    glBindRenderbuffer(GL_RENDERBUFFER, buffer.Name());
    glRenderbufferStorageMultisample(GL_RENDERBUFFER, samples, format, size.x, size.y);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, attachment, GL_RENDERBUFFER, buffer.Name());
    return buffer;
}

} // namespace

void Surface::BeginWindow(const Area& area) {
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    Device::SetViewport(area);
}

void Surface::ReadWindow(const Area& area, std::span<uint8_t> bytes) {
    if (bytes.size() < size_t(area.size.x) * size_t(area.size.y) * 4)
        throw std::length_error("too few bytes for that area of the window");
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    // Four bytes a pixel make each row a multiple of 4, so OpenGL's default alignment for reading
    // adds no padding and the size checked above is enough.
    glReadPixels(area.origin.x, area.origin.y, area.size.x, area.size.y, GL_RGBA, GL_UNSIGNED_BYTE, bytes.data());
}

void Surface::Begin(Vec2i size, bool multisampled) {
    // The bitmap is also false after its window has closed, which makes everything anew in the
    // next one.
    if (!_result || _result.Size() != size || bool(_sampleFrame) != multisampled) Allocate(size, multisampled);
    glBindFramebuffer(GL_FRAMEBUFFER, (multisampled ? _sampleFrame : _resultFrame).Name());
    Device::SetViewport({.size = size});
}

void Surface::End() const {
    if (!_sampleFrame) return;
    const Vec2i size = _result.Size();
    // Only the target for drawing changes; the sample frame stays bound for reading and is the
    // source of the blit.
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, _resultFrame.Name());
    glBlitFramebuffer(0, 0, size.x, size.y, 0, 0, size.x, size.y, GL_COLOR_BUFFER_BIT, GL_NEAREST);
}

void Surface::Allocate(Vec2i size, bool multisampled) {
    *this = {};
    _result = Bitmap(size, Bitmap::Format::Rgba, Bitmap::Filter::Linear);
    // Attachments go to the framebuffer bound last, so the order matters: the bitmap is attached
    // before the sample frame is bound, and the depth buffer comes last to join the frame that is
    // drawn into. Its sample count has to match the colour's, or that frame would be incomplete.
    _resultFrame = BindNewFrame();
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, _result.Name(), 0);
    if (multisampled) {
        _sampleFrame = BindNewFrame();
        _samples = AttachNewBuffer(GL_COLOR_ATTACHMENT0, GL_RGBA8, size, sampleCount);
    }
    _depth = AttachNewBuffer(GL_DEPTH_ATTACHMENT, GL_DEPTH_COMPONENT24, size, multisampled ? sampleCount : 0);
}

} // namespace engine::gpu
