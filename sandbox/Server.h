// The stand-in game server, listening on loopback from its own threads for as long as this object lives.
#pragma once

#include "sandbox/CallRecord.h"
#include "sandbox/ServerOptions.h"

#include <string>
#include <string_view>
#include <vector>

namespace sandbox {

class Server {
public:
    /// Throws when the port is taken, or the accounts or the data files cannot be read.
    explicit Server(ServerOptions options = {});
    ~Server();

    int Port() const;
    /// Without a trailing "/".
    std::string Url() const;

    /// Runs one line such as "give coins 50" or "fail getUpdate status 503", and gives what it has to say; "help"
    /// lists them all. Throws for a line that cannot be carried out.
    std::string Command(std::string_view line);

    /// In the order of their arrival.
    std::vector<CallRecord> Calls() const;
    /// The delayed replies whose time has not come, and whose caller still waits.
    int HeldReplies() const;
    /// What went wrong in the sandbox itself since the last call: a handler that threw, or that is missing.
    std::vector<std::string> TakeFaults();

private:
    struct Parts;
    std::unique_ptr<Parts> _parts;
};

} // namespace sandbox
