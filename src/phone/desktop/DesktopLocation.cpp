/*
 * Keeps one position and decides in Step, once a frame, what moves it: gpsd reports if a daemon
 * was chosen, otherwise a walk to a target, otherwise the keys. GetFix combines that position with
 * the public switches into the answer the game gets. Start, WalkTo and UseGpsd each make sure that
 * Step runs in the current scene. The position is written to the chosen file at intervals, on Stop
 * and when it is set by hand, and KeepPositionIn reads it back.
 */
#include "phone/desktop/DesktopLocation.h"

#include "engine/core/Clock.h"
#include "engine/core/Logger.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/render/Camera.h"
#include "engine/storage/Files.h"

#include <SDL.h>
#include <arpa/inet.h>
#include <fcntl.h>
#include <fmt/format.h>
#include <netdb.h>
#include <nlohmann/json.hpp>
#include <sys/socket.h>
#include <unistd.h>

#include <cctype>
#include <charconv>
#include <cmath>
#include <numbers>

namespace phone {

namespace {

// For a degree of latitude. A degree of longitude is this times the cosine of the latitude.
constexpr double metresPerDegree = 111'320;
constexpr double keepEvery = 2;      // seconds of real time between writes of the kept position
constexpr double reconnectAfter = 5; // seconds

// The limit of 85 keeps the cosine that Walk divides by away from zero: there it is still about
// 0.087.
bool IsPlace(double latitude, double longitude) {
    return std::isfinite(latitude) && std::isfinite(longitude) && std::abs(latitude) <= 85 &&
           std::abs(longitude) <= 180;
}

// "50.7, 6.1" gives (50.7, 6.1). Spaces around a number are trimmed, but each part must be a
// number to its end, so "50.7,6.1x" or a second comma gives nothing.
std::optional<std::pair<double, double>> ParsePlace(std::string_view text) {
    const size_t comma = text.find(',');
    if (comma == text.npos) return std::nullopt;
    double latitude = 0, longitude = 0;
    const auto read = [](std::string_view part, double& value) {
        while (!part.empty() && std::isspace(static_cast<unsigned char>(part.front())))
            part.remove_prefix(1);
        while (!part.empty() && std::isspace(static_cast<unsigned char>(part.back())))
            part.remove_suffix(1);
        const auto [end, error] = std::from_chars(part.data(), part.data() + part.size(), value);
        return error == std::errc() && end == part.data() + part.size();
    };
    if (!read(text.substr(0, comma), latitude) || !read(text.substr(comma + 1), longitude)) return std::nullopt;
    // from_chars accepts "inf" and "nan" as numbers, so they have to be turned away here.
    if (!IsPlace(latitude, longitude)) return std::nullopt;
    return std::pair(latitude, longitude);
}

} // namespace

/// A line-by-line reader of a gpsd daemon's reports, which never blocks.
class GpsdClient {
public:
    struct Report {
        double latitude, longitude;
        std::optional<double> accuracy;
    };

    GpsdClient(std::string host, std::string port) : _host(std::move(host)), _port(std::move(port)) {}
    ~GpsdClient() { Close(); }

    /// The newest position reported since the last call; `lost` tells whether the receiver has no fix.
    std::optional<Report> Poll(bool& lost) {
        // _retryAt starts at 0, so the first attempt need not wait; later ones are at least five
        // seconds apart.
        if (_socket < 0 && engine::Time::Real() >= _retryAt) Connect();
        if (_socket < 0) {
            lost = true;
            return std::nullopt;
        }
        char chunk[4096];
        for (;;) {
            const ssize_t got = recv(_socket, chunk, sizeof chunk, 0);
            if (got > 0) {
                _pending.append(chunk, size_t(got));
                if (_pending.size() > 1 << 16) _pending.clear(); // a line that never ends is no report
                continue;
            }
            // A result of 0 means that the daemon closed the connection. The three excepted errors
            // only mean that there is nothing to read now, and the next call tries again. Close
            // also empties _pending, so the loop below then finds no line.
            if (got == 0 || (errno != EAGAIN && errno != EWOULDBLOCK && errno != EINTR)) {
                engine::Logger::Warning("The gpsd connection ended");
                Close();
                lost = true;
            }
            break;
        }
        std::optional<Report> newest;
        // Takes whole lines only; the start of an unfinished one stays in _pending for the next
        // call. Lines are read in order, so the last report that counts decides both the position
        // and `lost`.
        for (size_t end; (end = _pending.find('\n')) != _pending.npos;) {
            const std::string line = _pending.substr(0, end);
            _pending.erase(0, end + 1);
            Read(line, newest, lost);
        }
        return newest;
    }

private:
    void Connect() {
        // Set before the attempt, so that every way of failing below waits equally long.
        _retryAt = engine::Time::Real() + reconnectAfter;
        addrinfo hints{};
        hints.ai_socktype = SOCK_STREAM;
        addrinfo* found = nullptr;
        if (getaddrinfo(_host.c_str(), _port.c_str(), &hints, &found) != 0 || !found) return;
        const int socket = ::socket(found->ai_family, found->ai_socktype, found->ai_protocol);
        const bool connected = socket >= 0 && connect(socket, found->ai_addr, found->ai_addrlen) == 0;
        freeaddrinfo(found);
        if (!connected) {
            if (socket >= 0) close(socket);
            engine::Logger::Warning(fmt::format("No gpsd answers at {}:{}", _host, _port));
            return;
        }
        const std::string_view watch = "?WATCH={\"enable\":true,\"json\":true};\n";
        // Without MSG_NOSIGNAL, a daemon that has just hung up would raise SIGPIPE, which by
        // default ends the process.
        if (send(socket, watch.data(), watch.size(), MSG_NOSIGNAL) != ssize_t(watch.size())) {
            close(socket);
            return;
        }
        // Poll reads until nothing is left, so recv has to return then instead of waiting for
        // more.
        fcntl(socket, F_SETFL, fcntl(socket, F_GETFL) | O_NONBLOCK);
        _socket = socket;
    }

    void Close() {
        if (_socket >= 0) close(_socket);
        _socket = -1;
        _pending.clear();
    }

    /// A line that is no position report is passed over.
    static void Read(const std::string& line, std::optional<Report>& newest, bool& lost) {
        // The false turns exceptions off: a malformed line becomes a discarded value, which is no
        // object and is passed over.
        const auto report = nlohmann::json::parse(line, nullptr, false);
        if (!report.is_object() || report.value("class", "") != "TPV") return;
        const auto number = [&](const char* key) -> std::optional<double> {
            const auto found = report.find(key);
            if (found == report.end() || !found->is_number()) return std::nullopt;
            const double value = found->get<double>();
            return std::isfinite(value) ? std::optional(value) : std::nullopt;
        };
        const auto mode = number("mode");
        if (!mode) return;
        // In gpsd's reports, 2 and 3 are a fix in two and three dimensions; anything lower is
        // none.
        if (*mode < 2) {
            lost = true;
            return;
        }
        const auto latitude = number("lat"), longitude = number("lon");
        if (!latitude || !longitude || !IsPlace(*latitude, *longitude)) return;
        std::optional<double> accuracy = number("eph");
        // Without a single horizontal error, the errors along the two axes are combined: 3 and 4
        // metres give 5.
        if (!accuracy) {
            const auto x = number("epx"), y = number("epy");
            if (x && y) accuracy = std::hypot(*x, *y);
        }
        if (accuracy && *accuracy < 0) accuracy.reset();
        newest = Report{*latitude, *longitude, accuracy};
        lost = false;
    }

    std::string _host, _port;
    int _socket = -1;
    std::string _pending;
    double _retryAt = 0;
};

// Defined here, where GpsdClient is complete: the header only declares it, and the unique_ptr
// needs the whole type to delete it.
DesktopLocation::DesktopLocation() = default;
DesktopLocation::~DesktopLocation() = default;

void DesktopLocation::KeepPositionIn(std::string file) {
    _keptIn = std::move(file);
    // A position from SetPosition wins over the file, but the name is stored first, so later
    // writes still go there. An unreadable file leaves the position as it was.
    if (_keptIn.empty() || _placed) return;
    if (const auto text = engine::Files::ReadText(_keptIn)) {
        if (const auto place = ParsePlace(*text)) _position = place;
    }
}

void DesktopLocation::Keep() const {
    if (_keptIn.empty() || !_position) return;
    // Seven decimals are about a centimetre of latitude: 0.0000001 times 111,320 metres.
    if (!engine::Files::Write(_keptIn, fmt::format("{:.7f},{:.7f}\n", _position->first, _position->second)))
        engine::Logger::Warning("The phone's position could not be kept");
}

void DesktopLocation::Start(const std::string& title, const std::string&) {
    started = true;
    permissionTitle = title;
    JoinScene();
}

void DesktopLocation::Stop() {
    // Step stays joined, so the position can still move, but GetFix answers NO_FIX until the next
    // Start.
    started = false;
    Keep();
}

void DesktopLocation::SetPosition(double latitude, double longitude) {
    if (!IsPlace(latitude, longitude)) return;
    _position = {latitude, longitude};
    _placed = true;
    // A walk under way would otherwise lead the phone off again from the place just set.
    _walkTarget.reset();
    _fixTime = engine::Clock::Current().UtcMilliseconds();
    Keep();
}

void DesktopLocation::WalkTo(double latitude, double longitude, double speed) {
    if (!IsPlace(latitude, longitude)) return;
    if (!_position) return SetPosition(latitude, longitude);
    _walkTarget = {latitude, longitude};
    _walkSpeed = speed;
    JoinScene();
}

bool DesktopLocation::UseGpsd(const std::string& address) {
    // The last colon divides, so "a:b:1" gives the host "a:b" and the port "1".
    const size_t colon = address.rfind(':');
    if (colon == address.npos || colon == 0 || colon + 1 == address.size()) return false;
    // Nothing is connected yet: Step does that through Poll, so true says only that the address
    // has the right form. An earlier client is destroyed, which closes its socket.
    _gpsd = std::make_unique<GpsdClient>(address.substr(0, colon), address.substr(colon + 1));
    JoinScene();
    return true;
}

void DesktopLocation::JoinScene() {
    // Joining the same scene twice would run Step twice a frame and double the speed of every
    // walk.
    if (!engine::Scene::Exists() || _joined == &engine::Scene::Current()) return;
    _joined = &engine::Scene::Current();
    engine::Scene::Current().Join(engine::Phase::Devices, engine::Bind(this, &DesktopLocation::Step));
}

void DesktopLocation::Walk(double east, double north) {
    if (!_position) return;
    auto& [latitude, longitude] = *_position;
    latitude = std::clamp(latitude + north / metresPerDegree, -85.0, 85.0);
    // At latitude 60 the cosine is 0.5, so a degree is 55,660 metres across and 100 metres east
    // add about 0.0018 degrees.
    const double across = std::cos(latitude * std::numbers::pi / 180) * metresPerDegree;
    // Wraps at the date line: 180.5 becomes -179.5.
    longitude = std::remainder(longitude + east / across, 360.0);
    _fixTime = engine::Clock::Current().UtcMilliseconds();
}

void DesktopLocation::Step() {
    const double seconds = engine::Time::Delta();
    if (_gpsd) {
        // Starts from the present state, so that a poll without news leaves the signal as it was.
        bool lost = !signal;
        if (const auto report = _gpsd->Poll(lost)) {
            _position = {report->latitude, report->longitude};
            // A report without an accuracy keeps the one before it.
            if (report->accuracy) accuracy = *report->accuracy;
            _fixTime = engine::Clock::Current().UtcMilliseconds();
        }
        signal = !lost;
    } else if (_walkTarget && _position) {
        // Treats the ground as flat, with degrees of longitude narrowed by the cosine of the
        // present latitude.
        const double north = (_walkTarget->first - _position->first) * metresPerDegree;
        const double east = (_walkTarget->second - _position->second) * metresPerDegree *
                            std::cos(_position->first * std::numbers::pi / 180);
        const double distance = std::hypot(east, north), step = _walkSpeed * seconds;
        // The last step lands on the target instead of passing it: at 4 metres a second and 0.05
        // seconds, anything within 0.2 metres arrives. Standing on the target ends here too,
        // before the division by the distance.
        if (distance <= step) {
            _position = _walkTarget;
            _walkTarget.reset();
            _fixTime = engine::Clock::Current().UtcMilliseconds();
        } else {
            Walk(east / distance * step, north / distance * step);
        }
    } else if (keysWalk && _position && !engine::Input::IsTextEntry() && SDL_WasInit(SDL_INIT_VIDEO)) {
        // The array belongs to SDL, is indexed by scancode and must not be freed.
        const Uint8* held = SDL_GetKeyboardState(nullptr);
        const auto down = [&](SDL_Scancode a, SDL_Scancode b) { return held[a] || held[b]; };
        const double ahead = double(down(SDL_SCANCODE_W, SDL_SCANCODE_UP)) - down(SDL_SCANCODE_S, SDL_SCANCODE_DOWN);
        const double right = double(down(SDL_SCANCODE_D, SDL_SCANCODE_RIGHT)) - down(SDL_SCANCODE_A, SDL_SCANCODE_LEFT);
        if (ahead != 0 || right != 0) {
            // Relative to the camera: its forward in the ground plane, where +z is north and +x east.
            engine::Vec3 forward = engine::axis::forward;
            if (const engine::Camera* camera = engine::Camera::Main()) forward = camera->Pose().Forward();
            glm::dvec2 look(forward.x, forward.z);
            // A camera that looks straight up or down has no direction on the ground, so north
            // stands in and normalize is spared a zero vector.
            look = glm::length(look) > 1e-6 ? glm::normalize(look) : glm::dvec2(0, 1);
            // A quarter turn clockwise: facing north (0, 1), the right is east (1, 0).
            const glm::dvec2 side(look.y, -look.x);
            glm::dvec2 way = look * ahead + side * right;
            // Makes a diagonal no faster than straight ahead. The vector is not zero, as one of
            // the two factors is not and look and side are perpendicular.
            way = glm::normalize(way);
            const bool run = held[SDL_SCANCODE_LSHIFT] || held[SDL_SCANCODE_RSHIFT];
            way *= (run ? runningSpeed : walkingSpeed) * seconds;
            Walk(way.x, way.y);
        }
    }
    // The position may change in every frame, so this limits how often the file is written.
    if (engine::Time::Real() - _lastKept >= keepEvery) {
        _lastKept = engine::Time::Real();
        Keep();
    }
}

LocationFix DesktopLocation::GetFix() {
    LocationFix fix;
    // Tested first, so that a denial is reported even when the position was never started or has
    // no signal.
    if (permanentlyDenied) {
        fix.status = "PERMANENTLY_DENIED";
        return fix;
    }
    if (!started || !signal || !_position) {
        fix.status = "NO_FIX";
        return fix;
    }
    fix.status = "STARTED";
    fix.latitude = _position->first;
    fix.longitude = _position->second;
    fix.accuracy = accuracy;
    // _fixTime is still 0 for the default position or one read from the file, and such a fix bears
    // the present time. After a move, a phone that stands still keeps reporting the time of that
    // move.
    fix.time = _fixTime ? _fixTime : engine::Clock::Current().UtcMilliseconds();
    return fix;
}

} // namespace phone
