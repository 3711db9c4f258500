// The arguments of one call to the server.
#pragma once

#include "protocol/WireValue.h"

#include <cstdint>
#include <string>
#include <vector>

namespace KorvelithGo {

struct CallArguments {
    std::vector<WireValue> values;
    std::uint32_t secrets = 0; ///< a bit for each position that must not reach a log

    /// The object array that travels.
    WireValue ToArray() const;
    Bytes Serialize() const;

    /// For logs: "{a,null,***}". Lists are not expanded, or a failed batch of log records would log itself and grow.
    std::string ToString() const;
};

} // namespace KorvelithGo
