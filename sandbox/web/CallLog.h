// What the sandbox was asked, and what went wrong in it. Any thread may use it.
#pragma once

#include "sandbox/CallRecord.h"

#include <mutex>
#include <utility>
#include <vector>

namespace sandbox {

class CallLog {
public:
    void Add(CallRecord call) {
        const std::scoped_lock lock(_mutex);
        _calls.push_back(std::move(call));
    }

    std::vector<CallRecord> Calls() const {
        const std::scoped_lock lock(_mutex);
        return _calls;
    }

    void AddFault(std::string fault) {
        const std::scoped_lock lock(_mutex);
        _faults.push_back(std::move(fault));
    }

    std::vector<std::string> TakeFaults() {
        const std::scoped_lock lock(_mutex);
        return std::exchange(_faults, {});
    }

private:
    mutable std::mutex _mutex;
    std::vector<CallRecord> _calls;
    std::vector<std::string> _faults;
};

} // namespace sandbox
