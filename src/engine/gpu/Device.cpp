/*
 * Keeps a copy of the state last passed to OpenGL and a number for the window that is open. Open
 * needs a current context and sets what the later calls build on; Apply then compares each wanted
 * state with the copy, so the same state changed elsewhere would go unnoticed. Handles compare
 * their own number with Generation to notice that their window has gone.
 */
#include "engine/gpu/Device.h"

#include <GLES3/gl3.h>

#include <algorithm>
#include <array>
#include <string_view>

namespace engine::gpu {
namespace {

uint32_t generation = 0, timesOpened = 0;
bool software = false;
State applied;

void Switch(GLenum feature, bool on) {
    on ? glEnable(feature) : glDisable(feature);
}

bool NamesSoftware(std::string_view device) {
    constexpr std::array marks{"llvmpipe", "softpipe", "Software"};
    return std::ranges::any_of(marks, [&](const char* mark) { return device.find(mark) != device.npos; });
}

} // namespace

uint32_t Device::Generation() {
    return generation;
}

std::string Device::Name() {
    const auto* name = reinterpret_cast<const char*>(glGetString(GL_RENDERER));
    return name ? name : "";
}

bool Device::IsSoftware() {
    return software;
}

int Device::LargestTexture() {
    GLint side = 0;
    glGetIntegerv(GL_MAX_TEXTURE_SIZE, &side);
    return side;
}

void Device::Open() {
    // Counting on from the last window keeps old handles false: after opening, closing and opening
    // again the number is 2, and a handle made under 1 matches neither 0 nor 2.
    generation = ++timesOpened;
    software = NamesSoftware(Name());
    applied = {.blend = false, .depthWrite = true}; // how a context starts
    glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    glDepthFunc(GL_LEQUAL);
    glFrontFace(GL_CW);
    glDisable(GL_DITHER);
    glEnable(GL_SCISSOR_TEST);
    // Rows come without padding: a Red bitmap 5 pixels wide has 5 bytes a row, where the default
    // alignment of 4 would step by 8.
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
}

void Device::Close() {
    generation = 0;
}

void Device::Apply(const State& state) {
    if (state.blend != applied.blend) Switch(GL_BLEND, state.blend);
    if (state.depthTest != applied.depthTest || state.depthWrite != applied.depthWrite) {
        Switch(GL_DEPTH_TEST, state.depthTest || state.depthWrite); // without the test nothing is written either
        glDepthFunc(state.depthTest ? GL_LEQUAL : GL_ALWAYS);
        glDepthMask(state.depthWrite);
    }
    if (state.faces != applied.faces) {
        Switch(GL_CULL_FACE, state.faces != Faces::Both);
        glCullFace(state.faces == Faces::Anticlockwise ? GL_FRONT : GL_BACK);
    }
    applied = state;
}

void Device::SetViewport(const Area& area) {
    glViewport(area.origin.x, area.origin.y, area.size.x, area.size.y);
    SetScissor(area);
}

void Device::SetScissor(const Area& area) {
    // A negative size would be an OpenGL error and leave the old scissor in force, whereas 0 lets
    // nothing through.
    glScissor(area.origin.x, area.origin.y, std::max(area.size.x, 0), std::max(area.size.y, 0));
}

void Device::ClearColor(Color color) {
    glClearColor(color.r * color.a, color.g * color.a, color.b * color.a, color.a);
    glClear(GL_COLOR_BUFFER_BIT);
}

void Device::ClearDepth() {
    // glClear obeys the depth mask, so writing has to be on first. The copy records that, and the
    // next Apply turns it off again if its state does not want it.
    State writing = applied;
    writing.depthWrite = true;
    Apply(writing);
    glClear(GL_DEPTH_BUFFER_BIT);
}

void Device::Finish() {
    glFinish();
}

} // namespace engine::gpu
