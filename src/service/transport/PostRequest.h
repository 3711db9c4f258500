// A form and its headers, to be posted to the game server.
#pragma once

#include "engine/net/HttpRequest.h"
#include "util/Prelude.h"

#include <optional>
#include <span>
#include <string>

namespace KorvelithGo {

/// Carries the portal id, both ways.
inline constexpr std::string_view portalIdHeader = "dazaruzi";

class PostRequest {
public:
    explicit PostRequest(std::string uri) : _uri(std::move(uri)) {}

    void AddField(std::string fieldName, std::string value);
    void AddBinaryData(const std::string& fieldName, std::span<const uint8_t> contents);
    /// Replaces an earlier value. One without a value is left out, with a warning.
    void AddHeader(std::string_view name, std::optional<std::string> value);
    /// The client's revision, and the portal id once there is one.
    void AddClientHeaders();

private:
    friend class HttpClient;

    std::string _uri;
    Form _form;
    HttpHeaders _requestHeaders;
};

} // namespace KorvelithGo
