// One line of the log that the client uploads.
#pragma once

#include "protocol/gen/FClientLogRecordBase.h"

namespace KorvelithGo {

class FClientLogRecord final : public Gen::FClientLogRecordBase {
public:
    FClientLogRecord() = default;
    FClientLogRecord(std::string clientStart, float realtimeSinceStartup, std::string log, std::string msg);
};

} // namespace KorvelithGo
