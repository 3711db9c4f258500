// The wild creatures around the player. A report reconciles those on the map at once, and after a short delay adds
// the new ones with a birth effect, a sound and one buzz. Each carries a CreatureData, and the radar can hang a
// pointer over one.
#pragma once

#include "engine/Forward.h"
#include "engine/core/Template.h"
#include "game/world/ZoomInData.h"
#include "map/Coordinates.h"
#include "protocol/Forward.h"

#include <set>

namespace KorvelithGo {

class CreatureData;

class CreatureController final : public Component {
public:
    static constexpr float CreatureScale = 15;
    static constexpr float pointerFallbackHeight = 1; ///< over a creature whose model has no sight mark, in its units

    /// The map scale of a creature of `tier` seen from `distance` world units. A tier without a factor keeps 15.
    static float MapScale(const FConfig& config, int tier, float distance);
    /// Of the ring effects, the one for a tier: none, the second or the third.
    static int RingOf(int tier);

    Template creatureCircleEffect1, creatureCircleEffect2, creatureCircleEffect3;
    Template monsterMapBirthEffect, monsterMapExtintionEffect, monsterMapTapEffect;

    void ServerUpdate(Ptr<FCreatureUpdate> update);
    void RemoveCreature(const std::string& creatureId);
    void RemoveCreature(GameObject& creature);
    void HideFirstCreatures();
    GameObject& DisplayPointerOnCreature(Ptr<FWildCreature> wild);
    void DestroyCreaturePointer();
    void RemoveCreaturePointer(const std::string& id);
    const Ptr<FWildCreature>& GetCreaturePointerCreature() const { return _creaturePointerCreature; }
    CreatureData* FindWildCreature(const std::string& id) const;
    void SetVerticalOffset(bool isInside) { _isInsideDungeon = isInside; }
    void ClearState();
    float CalcCreatureHeight() const { return _isInsideDungeon ? 0.5f : 0; }

    void OnStart() override;
    void OnFrame() override;

private:
    void ShowCreatures(const FCreatureUpdate& update);
    void Create(const Ptr<FWildCreature>& wild);
    void OnModelReady(Ref<GameObject> creature, Ptr<FWildCreature> wild, GameObject& model, bool loaded);
    void vibrateOnNewWilds();
    void OnOriginSet(const maps::Coordinates& origin);
    Vec3 PlaceOf(const FWildCreature& wild) const;

    Ptr<FCreatureUpdate> _pendingUpdate;
    std::set<std::string> _skipped;
    double _updateTime = 0, _nextShowTime = 0;
    bool _isInsideDungeon = false;
    bool _soundOfShowPlayed = false;
    std::set<std::string> _pendingVibrateOnNewWildIds, _vibratedOnWildIds, _prevWildIds;
    Ref<GameObject> _creaturePointer;
    Ptr<FWildCreature> _creaturePointerCreature;
};

class CreatureData final : public ZoomInData {
public:
    Ptr<FWildCreature> Creature;
    double liveFrom = 0;
    Template TapEffect;
    /// A catch start is on its way: no creature takes a tap until it answers.
    static inline bool _starting = false;
    /// The session reset: a start that never answered (its account signed out) holds back no tap of the next one.
    static void ForgetStart() { _starting = false; }

    void OnPointerClick(const PointerEvent& eventData) override;
    Routine StartZoomIn(Ptr<FCatchingCreature> record);
    /// Once its model is in place: the ancient mark may come then.
    void SetModelReady() { _modelReady = true; }

    void OnFrame() override;
    /// Hidden by a lost signal or destroyed in flight, it gives the camera back.
    void OnDisable() override;

private:
    void UpdateAncientMark();
    void OnCatchAnswered(Ptr<FCatchingCreature> record);

    bool _isZooming = false;
    bool _modelReady = false;
    Ref<GameObject> _ancientMapEffect;
};

/// Hides the pointer's picture while the stop panel or the arena panel is up.
class CreaturePointerController final : public Component {
public:
    Ref<MeshRenderer> spriteRenderer;

    void OnFrame() override;
};

/// Warms the model cache: after the first minute, one missing creature model every 30 s.
class CreatureBackgroundLoader final : public Component {
public:
    void OnFrame() override;

private:
    double _lastLoadTime = -1;
};

} // namespace KorvelithGo
