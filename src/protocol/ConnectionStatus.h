// How an attempt to reach the server and sign in ended.
#pragma once

namespace KorvelithGo {

enum class ConnectionStatus {
    Success,
    ProtocolMismatch,
    Error,
    ServerDownForMaintenence,
    TermporaryFailure,
    AuthExpired,
};

} // namespace KorvelithGo
