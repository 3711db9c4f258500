/*
 * Routes each request by its path and turns an escaping exception into a logged 500. Service
 * calls, bundles, versions, the funnel and the revision go through AnswerRecorded, which applies
 * the ordered mishaps and then records the outcome. Tiles meet mishaps but are not recorded, and
 * browser pages do neither. The answers are passed as callbacks, so that a mishap can replace one
 * without it being run.
 */
#include "sandbox/web/Site.h"

#include "engine/format/Json.h"
#include "engine/storage/Files.h"
#include "protocol/SerializerContext.h"
#include "protocol/messages/FServiceError.h"
#include "sandbox/web/Pages.h"
#include "sandbox/web/Replies.h"
#include "util/BuildSettings.h"

namespace sandbox {
namespace {

namespace fs = std::filesystem;

// The closing slash belongs to the prefix, so for "/version/7" the rest is "7".
constexpr std::string_view tilesPath = "/tiles/", bundlesPath = "/AssetBundles/Android/", versionPath = "/version/";

// Lists the folder once, by paths relative to it; files added later are not found.
std::map<std::string, fs::path> ListBundles(fs::path folder) {
    if (folder.empty()) folder = engine::Files::InstallFolder() / "bundles/Android";
    std::map<std::string, fs::path> bundles;
    std::error_code noFolder;
    // With the error code, a missing folder gives an empty list instead of an exception, and each
    // bundle is then a 404.
    for (const fs::directory_entry& entry : fs::recursive_directory_iterator(folder, noFolder))
        if (entry.is_regular_file()) bundles[entry.path().lexically_relative(folder)] = entry.path();
    return bundles;
}

std::string QuotedPath(const Request& request) {
    return engine::json::Quote(request.path);
}

std::string QuotedFields(const Request& request) {
    std::vector<std::string> members;
    for (const auto& [name, value] : request.fields)
        members.push_back(engine::json::Quote(name) + ":" + engine::json::Quote(value));
    // The doubled braces print one each around the joined members, as in {"a":"1"}.
    return fmt::format("{{{}}}", fmt::join(members, ","));
}

// The cause is read back from the finished body, so an ordered refusal is recorded like a real
// one. An empty text stands for success, for an empty body and for one that holds no
// FServiceError.
std::string CauseOf(const Reply& reply) {
    if (reply.status < 400 || reply.body.empty()) return {};
    try {
        const auto error = SerializerContext::PORTAL.Deserialize(reply.body).AsMessageOrNull<FServiceError>();
        return error ? error->cause : "";
    } catch (const WireError&) {
        return {}; // truncated on purpose
    }
}

Reply ContentOr404(std::optional<std::string> content) {
    return content ? Reply{.body = std::move(*content)} : Reply{.status = 404};
}

Reply ClientVersionFor(std::string_view protocol) {
    if (protocol != std::to_string(SerializerContext::PORTAL.protocolVersion)) return {.status = 404};
    return PlainText(std::string(BuildSettings::version));
}

} // namespace

Site::Site(Game& game)
    : _game(game), _mishaps(game.clock), _desk(game, _log), _bundles(ListBundles(game.options.bundleFolder)) {
    _mishaps.AddControls(game.features);
}

Reply Site::Answer(const Request& request) {
    try {
        return Route(request);
    } catch (const std::exception& error) {
        // A service call is named by its method, as its path is the same for all.
        const std::string name = request.fields.contains("method") ? ServiceDesk::NameOf(request) : request.path;
        _log.AddFault(fmt::format("{} failed: {}", name, error.what()));
        return {.status = 500};
    }
}

Reply Site::Route(const Request& request) {
    const std::string& path = request.path;
    if (path == "/serviceCall") return request.isPost ? AnswerCall(request) : Reply{.status = 405};
    // The callbacks may capture by reference, since Apply runs them before it returns; the hold
    // that outlives it does not keep them.
    if (path.starts_with(tilesPath)) return _mishaps.Apply("tile", [&] { return Tile(path.substr(tilesPath.size())); });
    if (path.starts_with(bundlesPath))
        return AnswerRecorded(request, "bundle", QuotedPath, [&] { return Bundle(path.substr(bundlesPath.size())); });
    if (path.starts_with(versionPath))
        return AnswerRecorded(request, "version", QuotedPath,
                              [&] { return ClientVersionFor(path.substr(versionPath.size())); });
    if (path == "/funnel") return AnswerRecorded(request, "funnel", QuotedFields, [] { return Reply(); });
    if (path == "/revision")
        return AnswerRecorded(request, "revision", QuotedFields,
                              [] { return PlainText(fmt::format("sandbox {}", BuildSettings::versionCode)); });
    return AnswerPage(request);
}

Reply Site::AnswerCall(const Request& request) {
    // Found outside the callback, so that a reply from an ordered failure still gets the headers
    // and a new session's cookie below.
    const std::string session = _desk.SessionFor(request);
    Reply reply = AnswerRecorded(request, ServiceDesk::NameOf(request), ServiceDesk::ArgumentsOf,
                                 [&] { return _desk.Answer(request, session); });
    ServiceDesk::AddHeaders(request, session, reply);
    return reply;
}

Reply Site::AnswerRecorded(const Request& request, const std::string& name, std::string (*describe)(const Request&),
                           const MishapPlan::Answer& answer) {
    Reply reply = _mishaps.Apply(name, answer);
    // Records what the client will get, after any failure has replaced it. A delay has not begun
    // yet: a held reply is in the record before it is sent.
    if (_game.options.recordsCalls) _log.Add({name, describe(request), reply.status, CauseOf(reply)});
    return reply;
}

Reply Site::Tile(std::string_view path) const {
    // A path that does not parse and a tile that is not there both end as 404.
    const std::optional<maps::TileId> tile = ParseTilePath(path);
    return ContentOr404(tile ? _game.tiles.Read(*tile) : std::nullopt);
}

Reply Site::Bundle(const std::string& name) const {
    // The name is only a key into the list, so a path outside the folder finds nothing.
    const auto bundle = _bundles.find(name);
    return ContentOr404(bundle == _bundles.end() ? std::nullopt : engine::Files::ReadText(bundle->second));
}

} // namespace sandbox
