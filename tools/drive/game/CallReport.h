// What a run with --report-calls prints: each call with the line that sent it, and for each failed call whether the
// player was told of it. A fault case of scripts/faults reads it.
#pragma once

#include "engine/core/Ref.h"

#include <string>
#include <vector>

namespace sandbox {
class Server;
}

namespace drive {

class Session;

class CallReport : public engine::Tracked {
public:
    CallReport();

    void AfterFrame(const Session& session, const sandbox::Server* server);
    /// A failure still unseen stays so.
    void Close();

private:
    struct Failure {
        std::string call;
        std::string message;
        double dueSeconds;
    };

    void Hear(const std::string& text);
    static bool IsTold(const std::string& message);
    static void Print(const Failure& failure, bool told);

    size_t _callsSeen = 0;
    std::string _lastCall; ///< named by the latest warning about a call
    std::vector<Failure> _failures;
    double _now = 0;
};

} // namespace drive
