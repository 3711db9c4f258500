// The kinds of building other than stops. Each decides what a tap does and how the object looks for its record.
#pragma once

#include "engine/Forward.h"
#include "engine/render/Material.h"
#include "game/world/BuildingData.h"

#include <optional>
#include <string_view>

namespace KorvelithGo {

/// Arenas and libraries: tinted by their alliance, and shielded for a while after they change hands.
class ArenaData : public BuildingData {
public:
    static constexpr Color Neutral = Color::Hex(0xFFCF00);

    static Color AllianceColor(std::optional<AllianceType> alliance);

    std::vector<Ref<MeshRenderer>> stadiumRenderers;
    MaterialPtr stadiumMaterial, rayHighMaterial;
    Ref<MeshRenderer> rayHighRenderer;

    void OnPointerClick(const PointerEvent& eventData) override;
    /// In place of the periodic check: arenas never expire on the device.
    void OnFrame() override;

protected:
    void UpdateState(const Ptr<FBuilding>& newBuilding) override;

private:
    Ref<GameObject> _protectionEffect;
};

class LibraryData final : public ArenaData {};

class ObeliskData final : public BuildingData {
public:
    void OnPointerClick(const PointerEvent& eventData) override;

protected:
    void UpdateState(const Ptr<FBuilding>&) override {}
};

class RoostData final : public BuildingData {
public:
    void OnPointerClick(const PointerEvent& eventData) override;

protected:
    void UpdateState(const Ptr<FBuilding>& newBuilding) override;

private:
    Ptr<FBuildingRequest> _thisBuilding;
};

/// Another player's altar is hidden while the player is far from it.
class AltarData final : public BuildingData {
public:
    static constexpr std::string_view ALTAR_PASSWORD_HASH_SALT =
        "Korvelith altar ward: seven runes, one flame, and the patience of stone. Speak softly, the ring listens!";

    /// None for an empty or missing password.
    static std::optional<std::string> HashPassword(const std::optional<std::string>& password);
    bool isTooFar() const;

    void OnPointerClick(const PointerEvent& eventData) override;
    void OnStart() override;

protected:
    void UpdateState(const Ptr<FBuilding>& newBuilding) override;

private:
    void UpdateTooFarState();
    bool IsOwn() const;
    void OpenAltar(const std::optional<std::string>& password);

    bool prevIsTooFar = false;
};

/// A contest point, seen only within its vision radius, and while cast or out of maintenance.
class ContestData final : public BuildingData {
public:
    static constexpr std::string_view CONTEST_PASSWORD_HASH_SALT = "5b2f0c9e-7d41-4a6b-9e83-c1f04d2a7b65";

    static std::optional<std::string> HashPassword(const std::optional<std::string>& password);
    bool IsVisible(const FBuilding& record) const;

    Ref<GameObject> ContestBuilding;

    void OnPointerClick(const PointerEvent& eventData) override;
    /// Again for the present record, when maintenance switches.
    void UpdateState();

protected:
    void UpdateState(const Ptr<FBuilding>& newBuilding) override;
    void OnPeriodicCheck() override;

private:
    void JoinContest(const std::optional<std::string>& password);
};

/// What a building's look needs beyond its model, which stands under its "Model" child.
void SetUpStop(GameObject& root);
void SetUpContest(GameObject& root);
void SetUpRoost(GameObject& root);
/// Each arena tints materials of its own.
void SetUpArenaLook(ArenaData& arena);
template <class Kind>
void SetUpArena(GameObject& root) {
    SetUpArenaLook(root.Add<Kind>());
}

} // namespace KorvelithGo
