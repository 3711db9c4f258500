// A request and its reply, as plain values.
#pragma once

#include <functional>
#include <map>
#include <string>

namespace sandbox {

struct Request {
    bool isPost = false;
    std::string path;
    std::map<std::string, std::string> headers; ///< by their names in lower case
    std::map<std::string, std::string> fields;  ///< of the query and of the form

    /// Each is empty when there is none.
    std::string Header(const std::string& name) const { return headers.contains(name) ? headers.at(name) : ""; }
    std::string Field(const std::string& name) const { return fields.contains(name) ? fields.at(name) : ""; }
};

struct Reply {
    using IsAwaited = std::function<bool()>;

    int status = 200;
    std::string body;
    std::string contentType = "application/octet-stream";
    std::map<std::string, std::string> headers;
    /// The connection ends before the body.
    bool dropped = false;
    /// The body is sent when this returns. Until then, any thread may ask whether the caller still waits.
    std::function<void(const IsAwaited&)> hold;
};

} // namespace sandbox
