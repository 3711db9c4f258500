// How a surface looks: a shader by name, and the named values that it reads.
#pragma once

#include "engine/math/Color.h"
#include "engine/render/Texture.h"

#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

enum class Blend { Opaque, Alpha, Additive };

/// Lower queues draw first. From `transparent` on, far things draw before near ones.
namespace queue {
inline constexpr int background = 1000;
inline constexpr int opaque = 2000;
inline constexpr int decal = 2500;
inline constexpr int transparent = 3000;
inline constexpr int overlay = 4000;
} // namespace queue

struct RenderState {
    Blend blend = Blend::Opaque;
    int queue = queue::opaque;
    bool depthTest = true;
    bool depthWrite = true;
    bool doubleSided = false;
    bool fog = true;
};

class Material;
class Shader;
using MaterialPtr = std::shared_ptr<Material>;

/// The engine's shaders are "Lit" (sun and sky light), "Matcap" (studio light and a rim), "Unlit" and "Sky". Each
/// multiplies the vertex colour by "_Color" and "_MainTex", and adds "_Emission". Shader::Register adds others, and
/// BuiltInShaders.cpp lists what else these and their variants read.
class Material {
public:
    struct Property {
        std::string name;
        Vec4 value; ///< for a texture, its tiling and then its offset
        TexturePtr texture;
    };

    /// A blend other than opaque also picks the transparent queue and stops writing depth.
    static MaterialPtr Create(std::string shader, Blend blend = Blend::Opaque);
    MaterialPtr Clone() const;
    /// Takes the values alone: its name, shader and state stay.
    void CopyPropertiesFrom(const Material& other);

    const std::string& ShaderName() const { return _shaderName; }
    /// A name that nobody has registered is logged, and gives "Unlit".
    Shader& GetShader() const;
    void SetShader(std::string name);

    bool Has(std::string_view property) const { return Find(property) != nullptr; }
    /// Null for one that was never set.
    const Property* Find(std::string_view property) const;
    /// One that was never set reads as white, 0 or null.
    Color GetColor(std::string_view property = "_Color") const;
    float GetNumber(std::string_view property) const;
    TexturePtr GetTexture(std::string_view property = "_MainTex") const;
    Vec2 GetTextureOffset(std::string_view property = "_MainTex") const;
    void SetColor(std::string_view property, Color color);
    void SetNumber(std::string_view property, float number);
    void SetVector(std::string_view property, Vec4 vector);
    void SetTexture(std::string_view property, TexturePtr texture);
    void SetTextureTiling(std::string_view property, Vec2 tiling);
    void SetTextureOffset(std::string_view property, Vec2 offset);

    std::string name;
    RenderState state;

private:
    Property& Edit(std::string_view property);

    std::string _shaderName;
    mutable Shader* _shader = nullptr; // shaders last as long as the process
    std::vector<Property> _properties;
};

} // namespace engine
