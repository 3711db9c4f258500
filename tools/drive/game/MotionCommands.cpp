/*
 * Script commands that set the desktop gyroscope and back camera, and checks on the camera and the
 * frame rate. AddMotionCommands puts the handlers in the command table, and each handler reads its
 * words and writes straight to the facility that Get returns, so the state lives there and not
 * here. The two expectations instead hand the session a condition and a message, both of which
 * read the live value when they are called. RaisePhone stands outside the unnamed namespace
 * because other commands raise the phone too.
 */
#include "engine/core/Time.h"
#include "phone/desktop/DesktopBackCamera.h"
#include "phone/desktop/DesktopGyroscope.h"
#include "tools/drive/core/Failure.h"
#include "tools/drive/core/Session.h"
#include "tools/drive/game/Commands.h"

#include <fmt/format.h>

namespace drive {
namespace {

using namespace phone;

void SetGyroscope(Session&, Words& words) {
    Get<DesktopGyroscope>().present = words.Switch();
}

void SetCamera(Session&, Words& words) {
    Get<DesktopBackCamera>().present = words.Switch();
}

/// Absolute, as a player would hold the phone: "90,0" faces east, upright.
void Turn(Session&, Words& words) {
    const glm::dvec2 attitude = words.Pair();
    Get<DesktopGyroscope>().Set(float(attitude.x), float(attitude.y));
}

// Changes the pitch alone: a phone turned to "90,0" ends at 90,180 and still faces east.
void Invert(Session&, Words&) {
    auto& gyroscope = Get<DesktopGyroscope>();
    gyroscope.Set(gyroscope.yaw, 180);
}

void Raise(Session&, Words&) {
    RaisePhone();
}

void SetPermission(Session&, Words& words) {
    const std::string answer = words.Word();
    auto& camera = Get<DesktopBackCamera>();
    // To forget the answer is not the same as to refuse: "ask" clears it through the camera, while
    // "refused" stores false as an answer that was given.
    if (answer == "ask")
        camera.ForgetPermission();
    else if (answer == "granted" || answer == "refused")
        camera.permission = answer == "granted";
    else
        Fail("say ask, granted or refused");
}

// The switch is read once, before the check, since the condition may be called more than once and
// the words can be consumed only once.
void ExpectFilming(Session& session, Words& words) {
    const bool wanted = words.Switch();
    session.Expect([&] { return Get<DesktopBackCamera>().IsFilming() == wanted; },
                   [&] { return wanted ? "the camera is not filming" : "the camera is filming"; });
}

void ExpectFrameRate(Session& session, Words& words) {
    const int wanted = int(words.Number());
    session.Expect([&] { return engine::Time::TargetFrameRate() == wanted; },
                   [&] { return fmt::format("the game aims at {} frames a second", engine::Time::TargetFrameRate()); });
}

} // namespace

// Puts the pitch back to the held angle and keeps the yaw, so a phone that was turned east is
// still turned east afterwards.
void RaisePhone() {
    auto& gyroscope = Get<DesktopGyroscope>();
    gyroscope.Set(gyroscope.yaw, DesktopGyroscope::heldPitch);
}

void AddMotionCommands(CommandTable& table) {
    constexpr auto setting = Command::Kind::Setting;
    table.Add(
        {"phone gyroscope", "on|off", "whether the phone has a gyroscope; on at the start", SetGyroscope, setting});
    table.Add({"phone camera", "on|off", "whether it has a back camera; on at the start", SetCamera, setting});
    table.Add({"phone camera-permission", "ask|granted|refused",
               "what the player has answered to the camera's question; asked at the start", SetPermission, setting});
    table.Add({"phone turn", "YAW,PITCH",
               "holds the phone facing YAW degrees clockwise from north, its camera PITCH degrees below the horizon "
               "(0 upright, 90 flat, 180 top down; 15 at the start)",
               Turn, setting});
    table.Add({"phone invert", "", "turns the phone top down", Invert, setting});
    table.Add({"phone raise", "", "holds the phone as at the start again", Raise, setting});
    table.Add({"expect-frame-rate", "N", "the frames a second that the game aims at", ExpectFrameRate});
    table.Add({"expect-filming", "on|off", "whether the back camera's picture is playing", ExpectFilming});
}

} // namespace drive
