// What the driver plays: the game with its server, or a small scene in the driver's own tests.
#pragma once

#include <optional>
#include <string>

namespace engine {
class GameObject;
class Random;
} // namespace engine

namespace drive {

class CommandTable;
class Session;

class Subject {
public:
    virtual ~Subject() = default;

    /// Beyond those that every subject has.
    virtual void AddCommands(CommandTable&) {}

    /// Before the first line of each process. The scene is there, and empty.
    virtual void Open(Session&) {}
    /// Builds the first scene.
    virtual void Boot() = 0;
    /// Just before the scene is destroyed, and just after.
    virtual void Quit() {}
    virtual void Close() {}

    /// May add to the session's faults.
    virtual void AfterFrame(Session&) {}

    /// Whether the screen asks something that the monkey must not confirm.
    virtual bool IsAskingForTrouble() { return false; }
    /// On the way back, a move onwards where the back key and the buttons that close only lead round in a circle, as on
    /// a choice that the player must make; it says what it did, and nothing when there was none to make.
    virtual std::optional<std::string> GoOnwards(Session&) { return std::nullopt; }
    /// Whether the monkey must leave this control alone, since it ends what a run plays, as a sign-out does.
    virtual bool IsOffLimits(const engine::GameObject&) { return false; }
    /// A move of the monkey's that is not made on the screen.
    virtual void Wander(Session&, engine::Random&) {}
};

} // namespace drive
