// The dungeon the player is in: its area drawn flat on the ground, whether the figure stands inside it, and leaving
// it, on request or when the server ends it.
#pragma once

#include "engine/Forward.h"
#include "engine/core/Template.h"
#include "protocol/Forward.h"
#include "util/Prelude.h"

namespace maps {
struct Coordinates;
}

namespace KorvelithGo {

class WorldContext;

/// The leave button of the small avatar panel: green while the figure stands in the area, red outside.
class LeaveDungeonButton final : public Component {
public:
    static constexpr Color GreenColor = Color::Hex(0x36AD25);
    static constexpr Color RedColor = Color::Hex(0xE35251);

    Ref<Graphic> backImg;
    /// White on either colour.
    Ref<Text> label;

    void Toogle(bool visible);
    void SetInsideState(bool isInside);
};

class DungeonController final : public Component {
public:
    static constexpr double IgnoreCreateDungeonDelay = 3.0;
    /// The layer of the areas' colliders, which the inside test's ray looks for.
    static constexpr std::string_view CollisionLayer = "DungeonCollision";

    /// Each lies flat, its forward axis pointing up, so that a turn about that axis turns it on the ground.
    Template circle, square, rect;

    void CreateDungeon(Ptr<FDungeonUpdate> update);
    void UpdateLocation();
    void OnOriginSet(const maps::Coordinates& fix);
    /// Asks first.
    void LeaveDungeon();
    void ForceLeaveDungeon();
    void OnMannualEnter();

    GameObject* Area() const { return _dungeon.Get(); }
    bool IsInside() const { return _inside; }

    void OnStart() override;
    void OnFrame() override;

private:
    static LeaveDungeonButton* Button();

    Ref<GameObject> _dungeon;
    Ptr<FDungeonUpdate> _update;
    /// Before any leave, and after a manual entry, long ago: an area that comes in the first seconds of a run is drawn.
    double _lastForceLeaveTime = -IgnoreCreateDungeonDelay;
    bool _inside = false;
};

/// Puts the controller, with its three area templates, under the world's objects.
void BuildDungeons(GameObject& parent, WorldContext& world);

} // namespace KorvelithGo
