/*
 * Use compiles and links the two sources on its first call in a window, then lists the active
 * uniforms with their locations and gives each sampler a texture unit. Callers look up locations
 * and units by name in that list. The setters write to whichever program is in use, not to the
 * object they are called through, so Use has to come before them.
 */
#include "engine/gpu/Program.h"

#include "engine/core/Logger.h"

#include <GLES3/gl3.h>
#include <fmt/format.h>

#include <algorithm>
#include <array>

namespace engine::gpu {
namespace {

// The version has to be the first line of a shader, and the closing #line makes the messages in
// the log count from the first line of the source that was passed in.
constexpr const char* heading = "#version 300 es\nprecision highp float;\nprecision highp int;\n#line 1\n";

Uniform::Type TypeOf(GLenum type) {
    switch (type) {
    case GL_FLOAT: return Uniform::Type::Number;
    case GL_FLOAT_VEC2: return Uniform::Type::Vector2;
    case GL_FLOAT_VEC3: return Uniform::Type::Vector3;
    case GL_FLOAT_VEC4: return Uniform::Type::Vector4;
    case GL_FLOAT_MAT4: return Uniform::Type::Matrix;
    case GL_SAMPLER_2D: return Uniform::Type::Sampler;
    default: return Uniform::Type::Other;
    }
}

/// Shaders and programs report in the same way, through different functions.
bool Succeeded(GLuint object, GLenum status, decltype(glGetShaderiv) query, decltype(glGetShaderInfoLog) readLog,
               std::string_view name) {
    GLint succeeded = 0;
    query(object, status, &succeeded);
    if (succeeded) return true;
    std::array<char, 2048> log{};
    readLog(object, log.size(), nullptr, log.data());
    Logger::Error(fmt::format("The shader {} does not compile: {}", name, log.data()));
    return false;
}

} // namespace

Program::Program(std::string name, std::string vertexSource, std::string fragmentSource)
    : _name(std::move(name)), _vertexSource(std::move(vertexSource)), _fragmentSource(std::move(fragmentSource)) {}

bool Program::Use() {
    // A program that failed keeps its handle, so it is neither compiled nor logged again at each
    // Use. Once the window has closed the handle is false, and the next window gets a fresh
    // attempt.
    if (!_program) _linked = Link();
    if (_linked) glUseProgram(_program.Name());
    return _linked;
}

bool Program::Link() {
    _program = Handle(Handle::Kind::Program);
    _uniforms.clear();
    if (!Attach(GL_VERTEX_SHADER, _vertexSource) || !Attach(GL_FRAGMENT_SHADER, _fragmentSource)) return false;
    glLinkProgram(_program.Name());
    if (!Succeeded(_program.Name(), GL_LINK_STATUS, glGetProgramiv, glGetProgramInfoLog, _name)) return false;
    ListUniforms();
    return true;
}

bool Program::Attach(uint32_t stage, const std::string& source) const {
    const GLuint shader = glCreateShader(stage);
    const std::array parts{heading, source.c_str()};
    glShaderSource(shader, parts.size(), parts.data(), nullptr);
    glCompileShader(shader);
    const bool compiled = Succeeded(shader, GL_COMPILE_STATUS, glGetShaderiv, glGetShaderInfoLog, _name);
    // Attached even when it failed, so that the deletion below only marks it and it is freed along
    // with the program.
    glAttachShader(_program.Name(), shader);
    glDeleteShader(shader); // it lives on until the program goes
    return compiled;
}

void Program::ListUniforms() {
    // glUniform1i, which assigns the units below, writes to the program in use.
    glUseProgram(_program.Name());
    GLint count = 0, units = 0;
    glGetProgramiv(_program.Name(), GL_ACTIVE_UNIFORMS, &count);
    for (GLint i = 0; i < count; ++i) {
        std::array<char, 128> text{};
        GLint length = 0;
        GLenum type = 0;
        glGetActiveUniform(_program.Name(), i, text.size(), nullptr, &length, &type, text.data());
        const std::string_view name = text.data();
        // OpenGL reports an array by its first element: "lights[0]" is listed as "lights", while
        // its location is asked for under the full name.
        Uniform uniform{std::string(name.substr(0, name.find('['))), glGetUniformLocation(_program.Name(), text.data()),
                        TypeOf(type)};
        if (uniform.type == Uniform::Type::Sampler) {
            uniform.unit = units++;
            glUniform1i(uniform.location, uniform.unit);
        }
        _uniforms.push_back(std::move(uniform));
    }
}

int Program::Location(std::string_view uniform) const {
    const auto found = std::ranges::find(_uniforms, uniform, &Uniform::name);
    return found == _uniforms.end() ? -1 : found->location;
}

int Program::Unit(std::string_view sampler) const {
    const auto found = std::ranges::find(_uniforms, sampler, &Uniform::name);
    // Each uniform takes one unit at most, so the size of the list is past all that were handed
    // out: with three uniforms, two of them samplers on units 0 and 1, a missing name gets 3.
    return found == _uniforms.end() ? int(_uniforms.size()) : found->unit; // or else one that nothing reads
}

void Program::Set(int location, float value) {
    glUniform1f(location, value);
}

void Program::Set(int location, Vec2 value) {
    glUniform2f(location, value.x, value.y);
}

void Program::Set(int location, Vec3 value) {
    glUniform3f(location, value.x, value.y, value.z);
}

void Program::Set(int location, Vec4 value) {
    glUniform4f(location, value.x, value.y, value.z, value.w);
}

void Program::Set(int location, const Mat4& value) {
    // OpenGL reads sixteen floats in a row from this address, column by column, as it is told not
    // to transpose.
    glUniformMatrix4fv(location, 1, GL_FALSE, &value[0].x);
}

void Program::Set(int location, std::span<const Vec4> values) {
    // An empty span has no first element to take the address of.
    if (!values.empty()) glUniform4fv(location, GLsizei(values.size()), &values[0].x);
}

} // namespace engine::gpu
