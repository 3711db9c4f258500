// What is asked of a web server, and what it answers.
#pragma once

#include "engine/net/HttpHeaders.h"

#include <cstdint>
#include <functional>
#include <optional>
#include <span>
#include <string>
#include <vector>

namespace engine {

struct FormPart {
    std::string name;
    std::string content;
    std::optional<std::string> fileName; ///< makes it a file part, of type application/octet-stream
};

/// Multipart when it has a file part, else URL-encoded.
using Form = std::vector<FormPart>;

/// Gets the server's own certificate in DER form and answers whether to go on.
using CertificateValidator = std::function<bool(std::span<const uint8_t> certificate)>;

struct HttpRequest {
    std::string url;          ///< http or https, and so must be every redirect
    std::optional<Form> form; ///< makes it a POST
    HttpHeaders headers;
    double timeout = 60; ///< seconds on the engine's clock, for the whole exchange
    size_t maxBodySize = size_t{32} << 20;
    CertificateValidator validator; ///< replaces the check of peer and host; runs on the main thread
};

struct HttpReply {
    /// No whole answer came: no connection, a rejected certificate, the time-out, a cut or oversized body.
    bool networkError = false;
    int status = 0;
    std::vector<uint8_t> body;
    HttpHeaders headers;
    std::optional<std::string> error; ///< set for a network error and for a status of 400 or more

    bool IsSuccess() const { return status >= 200 && status < 300; }
};

} // namespace engine
