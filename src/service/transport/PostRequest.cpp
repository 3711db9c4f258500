/*
 * Collects the form fields and headers that HttpClient later reads out as a friend. Fields are
 * appended, so a name added twice is sent twice, whereas a header has one value per name.
 */
#include "service/transport/PostRequest.h"

#include "state/OptionUtils.h"
#include "state/UserProfile.h"
#include "util/Log.h"

namespace KorvelithGo {

void PostRequest::AddField(std::string fieldName, std::string value) {
    _form.push_back({std::move(fieldName), std::move(value)});
}

void PostRequest::AddBinaryData(const std::string& fieldName, std::span<const uint8_t> contents) {
    // The bytes are copied, so the span may end with the call; field "photo" gets the file name
    // "photo.dat".
    _form.push_back({fieldName, {contents.begin(), contents.end()}, fieldName + ".dat"});
}

void PostRequest::AddHeader(std::string_view name, std::optional<std::string> value) {
    if (value)
        _requestHeaders.Set(name, std::move(*value));
    else
        Log::w(fmt::format("Header value is null for key {}", name));
}

void PostRequest::AddClientHeaders() {
    AddHeader("Client-Version", OptionUtils::GetClientRevision());
    // Checked here because a missing portal id is normal, and AddHeader would log a warning for
    // it.
    if (UserProfile::portalId) AddHeader(portalIdHeader, UserProfile::portalId);
}

} // namespace KorvelithGo
