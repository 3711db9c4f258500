/*
 * Builds replies from wire values, refusals, text and HTML. A refusal travels like a result, as a
 * serialized FServiceError, and differs by its status.
 */
#include "sandbox/web/Replies.h"

#include "engine/format/Bytes.h"
#include "protocol/SerializerContext.h"
#include "protocol/messages/FServiceError.h"

namespace sandbox {

Reply Success(const WireValue& result) {
    return {.body = std::string(engine::AsText(SerializerContext::PORTAL.Serialize(result)))};
}

Reply Refused(const Refusal& refusal) {
    Reply reply = Success(New<FServiceError>(refusal.what(), refusal.args));
    reply.status = refusal.status;
    return reply;
}

Reply PlainText(std::string text) {
    return {.body = std::move(text), .contentType = "text/plain; charset=utf-8"};
}

Reply Page(std::string_view title, std::string_view content) {
    // The title fills both places marked {0}. The text goes through fmt, so a brace added to the
    // style would have to be doubled.
    constexpr auto frame = R"(<!DOCTYPE html>
<html lang="en"><meta name="viewport" content="width=device-width"><title>{0}</title>
<body style="font: 18px/1.5 sans-serif; max-width: 34em; margin: 3em auto; padding: 0 1em"><h1>{0}</h1>{1}</body></html>
)";
    return {.body = fmt::format(frame, title, content), .contentType = "text/html; charset=utf-8"};
}

} // namespace sandbox
