// The named numbers and texts that a model's maker put on one of its nodes.
#pragma once

#include "engine/core/Component.h"
#include "engine/math/Color.h"
#include "engine/math/Math.h"

#include <map>
#include <memory>
#include <span>
#include <string>
#include <variant>

namespace engine {

class ModelExtras final : public Component {
public:
    /// A single number is a list of one.
    using Values = std::map<std::string, std::variant<std::vector<float>, std::string>, std::less<>>;

    explicit ModelExtras(std::shared_ptr<const Values> values) : _values(std::move(values)) {}

    bool Has(std::string_view name) const { return _values->contains(name); }
    /// Each gives `absent`, or nothing, for a value that is missing or of another kind.
    float GetNumber(std::string_view name, float absent = 0) const;
    std::span<const float> GetNumbers(std::string_view name) const;
    std::string_view GetText(std::string_view name) const;
    /// A shorter list leaves the rest as in `absent`.
    Vec4 GetVector(std::string_view name, Vec4 absent = Vec4(0)) const;
    Color GetColor(std::string_view name, Color absent = colors::white) const;

private:
    template <class T>
    const T* Find(std::string_view name) const {
        const auto found = _values->find(name);
        return found == _values->end() ? nullptr : std::get_if<T>(&found->second);
    }

    std::shared_ptr<const Values> _values;
};

} // namespace engine
