/*
 * Maps resource paths to builder functions in one table for the whole process: Register fills it,
 * Find reads it, and Instantiate runs the builder found.
 */
#include "engine/core/Template.h"

#include <map>

namespace engine {
namespace {

std::map<std::string, Builder, std::less<>>& Registry() {
    static std::map<std::string, Builder, std::less<>> builders;
    return builders;
}

} // namespace

void Template::Register(std::string path, Builder build) {
    Registry().insert_or_assign(std::move(path), std::move(build));
}

Template Template::Find(std::string_view path) {
    const auto found = Registry().find(path);
    // "ui/Button" is named Button; without a slash, npos + 1 wraps to 0 and the whole path is the
    // name.
    return {std::string(path.substr(path.rfind('/') + 1)), found != Registry().end() ? found->second : nullptr};
}

GameObject& Template::Instantiate(GameObject* parent) const {
    if (!_build) throw std::invalid_argument("there is no template " + _name);
    GameObject& object = GameObject::Create(_name, _build);
    if (parent) object.SetParent(parent);
    return object;
}

} // namespace engine
