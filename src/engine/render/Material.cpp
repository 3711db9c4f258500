/*
 * Holds a material's named values in a small list and ties the material to a shader by name. The
 * setters go through Edit, which adds a missing property, and the getters through Find, which
 * leaves the list alone. The shader itself is looked up by GetShader on first use and then
 * remembered until SetShader.
 */
#include "engine/render/Material.h"

#include "engine/core/Logger.h"
#include "engine/render/Shader.h"

#include <algorithm>

namespace engine {

MaterialPtr Material::Create(std::string shader, Blend blend) {
    auto material = std::make_shared<Material>();
    material->SetShader(std::move(shader));
    // Replaces the whole state, so the fields not named here take their defaults.
    if (blend != Blend::Opaque) material->state = {.blend = blend, .queue = queue::transparent, .depthWrite = false};
    return material;
}

MaterialPtr Material::Clone() const {
    // The copy has its own values but shares the textures they point to.
    return std::make_shared<Material>(*this);
}

void Material::CopyPropertiesFrom(const Material& other) {
    // Replaces the list instead of merging, so values that only this material had are gone.
    _properties = other._properties;
}

Shader& Material::GetShader() const {
    if (!_shader) _shader = Shader::Find(_shaderName);
    if (!_shader) {
        Logger::Error("There is no shader named " + _shaderName);
        // The substitute is remembered too, so the error is logged once, and a shader registered
        // later under that name is picked up only after another SetShader.
        _shader = Shader::Find("Unlit");
    }
    return *_shader;
}

void Material::SetShader(std::string shaderName) {
    _shaderName = std::move(shaderName);
    _shader = nullptr;
}

const Material::Property* Material::Find(std::string_view property) const {
    const auto found = std::ranges::find(_properties, property, &Property::name);
    return found == _properties.end() ? nullptr : &*found;
}

Material::Property& Material::Edit(std::string_view property) {
    const auto found = std::ranges::find(_properties, property, &Property::name);
    if (found != _properties.end()) return *found;
    // As a tiling of 1 and an offset of 0, this shows a texture unchanged when only SetTexture is
    // called. Adding may move the list, so pointers and references from Find or Edit do not
    // outlast it.
    _properties.push_back({std::string(property), {1, 1, 0, 0}});
    return _properties.back();
}

Color Material::GetColor(std::string_view property) const {
    const Property* found = Find(property);
    return found ? Color{found->value.r, found->value.g, found->value.b, found->value.a} : colors::white;
}

float Material::GetNumber(std::string_view property) const {
    const Property* found = Find(property);
    return found ? found->value.x : 0;
}

TexturePtr Material::GetTexture(std::string_view property) const {
    const Property* found = Find(property);
    return found ? found->texture : nullptr;
}

Vec2 Material::GetTextureOffset(std::string_view property) const {
    const Property* found = Find(property);
    return found ? Vec2(found->value.z, found->value.w) : Vec2(0);
}

void Material::SetColor(std::string_view property, Color color) {
    SetVector(property, {color.r, color.g, color.b, color.a});
}

void Material::SetNumber(std::string_view property, float number) {
    // Fills all four components; GetNumber reads the first.
    SetVector(property, Vec4(number));
}

void Material::SetVector(std::string_view property, Vec4 vector) {
    Edit(property).value = vector;
}

void Material::SetTexture(std::string_view property, TexturePtr texture) {
    Edit(property).texture = std::move(texture);
}

void Material::SetTextureTiling(std::string_view property, Vec2 tiling) {
    Vec4& value = Edit(property).value;
    // Keeps the offset, which shares this vector.
    value = {tiling, value.z, value.w};
}

void Material::SetTextureOffset(std::string_view property, Vec2 offset) {
    Vec4& value = Edit(property).value;
    value = {value.x, value.y, offset};
}

} // namespace engine
