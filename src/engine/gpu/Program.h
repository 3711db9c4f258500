// A vertex and a fragment shader, compiled when they are first used.
#pragma once

#include "engine/gpu/Handle.h"

#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace engine::gpu {

struct Uniform {
    enum class Type : uint8_t { Number, Vector2, Vector3, Vector4, Matrix, Sampler, Other };

    std::string name; ///< an array's without its brackets
    int location = -1;
    Type type = Type::Other;
    int unit = 0; ///< a sampler's texture unit; they are handed out from 0
};

class Program {
public:
    /// The sources are GLSL ES 3.00 without the lines for the version and the precision.
    Program(std::string name, std::string vertexSource, std::string fragmentSource);

    /// False when it does not compile, which is logged once. All that follows needs it in use.
    bool Use();
    /// Those that the shaders really read.
    const std::vector<Uniform>& Uniforms() const { return _uniforms; }
    /// -1, which Set ignores, for one that they do not.
    int Location(std::string_view uniform) const;
    /// Where to bind the texture for a sampler.
    int Unit(std::string_view sampler) const;

    static void Set(int location, float value);
    static void Set(int location, Vec2 value);
    static void Set(int location, Vec3 value);
    static void Set(int location, Vec4 value);
    static void Set(int location, Color value) { Set(location, Vec4(value.r, value.g, value.b, value.a)); }
    static void Set(int location, const Mat4& value);
    static void Set(int location, std::span<const Vec4> values);
    template <class Value>
    void Set(std::string_view uniform, const Value& value) const {
        Set(Location(uniform), value);
    }

private:
    bool Link();
    bool Attach(uint32_t stage, const std::string& source) const;
    void ListUniforms();

    std::string _name, _vertexSource, _fragmentSource;
    Handle _program;
    std::vector<Uniform> _uniforms;
    bool _linked = false;
};

} // namespace engine::gpu
