/*
 * Creates and deletes the device object that matches the kind, and remembers the window that it
 * was made in. Moving swaps the contents, so one handle at a time owns a name, and assignment
 * deletes the old object when its by-value parameter is destroyed.
 */
#include "engine/gpu/Handle.h"

#include <GLES3/gl3.h>

#include <stdexcept>

namespace engine::gpu {

Handle::Handle(Kind kind) : _generation(Device::Generation()), _kind(kind) {
    if (!Device::IsOpen()) throw std::logic_error("nothing can be drawn while there is no window");
    switch (kind) {
    case Kind::Buffer: glGenBuffers(1, &_name); break;
    case Kind::VertexArray: glGenVertexArrays(1, &_name); break;
    case Kind::Texture: glGenTextures(1, &_name); break;
    case Kind::Framebuffer: glGenFramebuffers(1, &_name); break;
    case Kind::Renderbuffer: glGenRenderbuffers(1, &_name); break;
    case Kind::Program: _name = glCreateProgram(); break;
    }
}

Handle::~Handle() {
    // A name from a closed window went with its context, and the same number may by now belong to
    // an object of the next window, which must not be deleted.
    if (!*this) return;
    switch (_kind) {
    case Kind::Buffer: glDeleteBuffers(1, &_name); break;
    case Kind::VertexArray: glDeleteVertexArrays(1, &_name); break;
    case Kind::Texture: glDeleteTextures(1, &_name); break;
    case Kind::Framebuffer: glDeleteFramebuffers(1, &_name); break;
    case Kind::Renderbuffer: glDeleteRenderbuffers(1, &_name); break;
    case Kind::Program: glDeleteProgram(_name); break;
    }
}

} // namespace engine::gpu
