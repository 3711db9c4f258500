// The current quest on the world map: beams between the stops of its path, in visiting order, and a light over the
// building to visit next. Redrawn from the last update whenever the map's origin moves.
#pragma once

#include "engine/Forward.h"
#include "engine/core/Template.h"
#include "protocol/Forward.h"
#include "util/Prelude.h"

#include <vector>

namespace maps {
struct Coordinates;
}

namespace KorvelithGo {

class QuestController final : public Component {
public:
    void OnQuestUpdate(const Ptr<FQuestUpdate>& update);
    /// Draws the last update again; nothing before the first.
    void UpdateQuest();
    void OnOriginSet(const maps::Coordinates& origin);
    void Clear();
    void ShowChainOfBuildings(const std::vector<Ptr<IdAndCoords>>& path);
    void HighlightBuilding(const IdAndCoords& entry);
    void DrawLine(Vec3 start, Vec3 end);
    void DrawHighlight(Vec3 position);

    GameObject* Highlight() const { return _highlight.Get(); }

    /// One unit long along its forward axis from its origin.
    Template ConnectRay;
    /// Marks a building from above.
    Template BuildingLighting;

    void OnCreate() override;
    void OnStart() override;

private:
    void Draw();

    Ref<GameObject> _highlight;
    std::vector<Ref<GameObject>> _path;
    Ptr<FQuestUpdate> _update;
};

} // namespace KorvelithGo
