// Collects what must not happen unnoticed: logged errors and exceptions, missing texts and missing resources.
#pragma once

#include "engine/core/Ref.h"

#include <functional>
#include <string>
#include <vector>

namespace drive {

class Faults : public engine::Tracked {
public:
    explicit Faults(std::vector<std::string> pending);

    void Add(std::string fault);
    /// Drops those that contain `text`, and tells whether there were any.
    bool Claim(std::string_view text);
    /// Fails on those that are not foreseen.
    void Check() const;
    bool IsForgiven(const std::string& fault) const;
    const std::vector<std::string>& Pending() const { return _pending; }

    /// Whether a line that is still to come may claim a fault. While it is empty, none is foreseen.
    std::function<bool(const std::string& fault)> isForeseen;
    /// Texts that make a fault no failure, at any time.
    std::vector<std::string> forgiven;

private:
    std::vector<std::string> _pending;
};

} // namespace drive
