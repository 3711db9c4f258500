/*
 * Keeps one table of shaders by name and compiles each shader's programs on demand, one for each
 * set of features. Names may share a Shader, since the table holds shared pointers.
 */
#include "engine/render/Shader.h"

#include "engine/render/BuiltInShaders.h"
#include "engine/render/ShaderPrelude.h"

#include <stdexcept>

namespace engine {

std::map<std::string, std::shared_ptr<Shader>, std::less<>>& Shader::All() {
    static std::map<std::string, std::shared_ptr<Shader>, std::less<>> all;
    static bool filled = false;
    // The flag is set before the call, so that a Register made within it, which comes back here,
    // does not start it again.
    if (!std::exchange(filled, true)) RegisterBuiltInShaders();
    return all;
}

void Shader::Register(std::string name, ShaderSource source) {
    std::shared_ptr<Shader>& shader = All()[name];
    // After Alias("B", "A"), registering "A" changes both names, while registering "B" gives it a
    // shader of its own.
    if (!shader || shader->_name != name) shader = std::make_shared<Shader>(); // what an alias stood for stays
    shader->_name = std::move(name);
    shader->_source = std::move(source);
    // Programs of the old source go, and with them any reference that Variant gave out.
    shader->_variants.clear();
}

void Shader::Alias(std::string name, std::string_view existing) {
    const auto found = All().find(existing);
    if (found == All().end()) throw std::invalid_argument("there is no shader named " + std::string(existing));
    All().try_emplace(std::move(name), found->second);
}

Shader* Shader::Find(std::string_view name) {
    const auto found = All().find(name);
    return found == All().end() ? nullptr : found->second.get();
}

ShaderVariant& Shader::Variant(ShaderFeatures features) {
    if (const auto found = _variants.find(features); found != _variants.end()) return found->second;
    gpu::Program program(_name, VertexStage(_source, features), FragmentStage(_source, features));
    return _variants.try_emplace(features, std::move(program), _source.defaults).first->second;
}

} // namespace engine
