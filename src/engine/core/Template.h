// A recipe for an object: a name and the function that builds it.
#pragma once

#include "engine/core/GameObject.h"

#include <string>
#include <string_view>

namespace engine {

class Template {
public:
    /// No template.
    Template() = default;
    Template(std::string name, Builder build) : _name(std::move(name)), _build(std::move(build)) {}

    /// Makes `build` the template at a resource path, named after the path's last part.
    static void Register(std::string path, Builder build);
    /// No template when none is registered there.
    static Template Find(std::string_view path);

    explicit operator bool() const { return bool(_build); }
    const std::string& Name() const { return _name; }

    /// Always built and woken at the top of the scene, and only then put under `parent`. A builder that switches its
    /// root off gives an inactive copy. Throws when there is no template.
    GameObject& Instantiate(GameObject* parent = nullptr) const;

private:
    std::string _name;
    Builder _build;
};

} // namespace engine
