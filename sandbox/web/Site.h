// Takes each request to whoever answers its path, through the ordered mishaps and into the record of calls.
#pragma once

#include "sandbox/web/MishapPlan.h"
#include "sandbox/web/ServiceDesk.h"

#include <filesystem>

namespace sandbox {

class Site {
public:
    explicit Site(Game& game);

    /// From any thread.
    Reply Answer(const Request& request);

    MishapPlan& Mishaps() { return _mishaps; }
    CallLog& Log() { return _log; }

private:
    Reply Route(const Request& request);
    Reply AnswerCall(const Request& request);
    Reply AnswerRecorded(const Request& request, const std::string& name, std::string (*describe)(const Request&),
                         const MishapPlan::Answer& answer);
    Reply Tile(std::string_view path) const;
    Reply Bundle(const std::string& name) const;

    Game& _game;
    CallLog _log;
    MishapPlan _mishaps;
    ServiceDesk _desk;
    std::map<std::string, std::filesystem::path> _bundles; // a request's name never becomes a path
};

} // namespace sandbox
