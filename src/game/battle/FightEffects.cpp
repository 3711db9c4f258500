/*
 * Gives the fight's effects their looks, and the attacks their path and the moment their hit
 * lands. RegisterTemplates builds the templates from a table of element looks, under paths that
 * the Get methods of GameEffects put together again, so both sides must spell them alike. An
 * attack carries a FightEffectOptions, whose Init has to supply the target before OnFrame can land
 * anything: a projectile flies until it starts to move away from the target, a blow waits out a
 * fixed time. Hit then delivers at once or, with a positive ttl, opens an area that OnFrame
 * watches until it expires.
 */
#include "game/battle/FightEffects.h"

#include "engine/particles/ParticleSystem.h"
#include "game/battle/BattleRules.h"
#include "game/battle/Fighters.h"
#include "protocol/EnumTraits.h"

#include <cmath>

namespace KorvelithGo {

// The effect's life --------------------------------------------------------------------------------------------------

void FightEffectOptions::OnCreate() {
    if (moveOnGround) {
        Vec3 position = Pose().Position();
        position.y = 0;
        Pose().SetPosition(position);
    }
}

void FightEffectOptions::Init(Vec3 startPos, bool charged, std::optional<Vec3> targetPos,
                              std::weak_ptr<BaseFighterController> target, ElementType elementType, int angle,
                              float ttl) {
    _target = std::move(target);
    _charged = charged;
    const auto fighter = _target.lock();
    GameObject* model = fighter ? fighter->GetCreatureObject() : nullptr;
    // The aim point is fixed here, in order of preference: the given position, the target's model
    // as it stands now, or the effect's own position when there is neither. DistanceToTarget
    // measures against this copy, so a target that moves later doesn't drag the aim point along.
    _targetPositionSnapshot = targetPos ? *targetPos : model ? model->Pose().Position() : Pose().Position();
    _elementType = elementType;
    _angle = angle;
    _ttl = ttl;
    _startPosition = startPos;
    _startAt = Time::Real();
    if (!projectile) {
        // A blow lands where the target stands: the effect plays there, so that the hit reads as one.
        Vec3 at = _targetPositionSnapshot;
        if (!moveOnGround)
            at.y = Pose().Position().y;
        else
            at.y = 0;
        Pose().SetPosition(at);
    }
}

float FightEffectOptions::DistanceToTarget() const {
    // In the plane of y and z only, as the fight has always measured it.
    const Vec3 difference = Pose().Position() - _targetPositionSnapshot;
    return std::sqrt(difference.y * difference.y + difference.z * difference.z);
}

void FightEffectOptions::OnFrame() {
    if (projectile) Pose().SetPosition(Pose().Position() + Pose().Forward() * (speed * Time::Delta()));
    const auto target = _target.lock();
    if (_exploded) {
        if (!target) return;
        if (!_damagedByExplode) {
            GameObject* model = target->GetCreatureObject();
            if (model) {
                // The bearing runs from the start position given to Init, not from the effect, to
                // where the target's model stands in this frame. One frame inside the cone is
                // enough for the full hit, and since this runs before the expiry check, the last
                // frame still counts.
                const float targetYaw = YawOf(model->Pose().Position() - _startPosition);
                if (InsideCone(Pose().Euler().y, targetYaw, _angle)) {
                    _damagedByExplode = true;
                    Deliver(true);
                }
            }
        }
        // The target left the cone before the area effect's life ran out: it dodged, and takes the lesser hit.
        if (Time::Real() - _explodedAt >= _ttl) {
            if (!_damagedByExplode) Deliver(false);
            // Set even after the lesser hit, so that a further frame can't deliver a second one.
            _damagedByExplode = true;
            Object().Destroy();
        }
        return;
    }
    if (!target || _hitDone) return;
    if (projectile) {
        const float distance = DistanceToTarget();
        // The hit lands on the first frame in which the distance grows, once the closest point is
        // behind: 3.0, 1.2, 0.4, 0.9 hits on the fourth. _prevDistance starts at the largest
        // float, so the first frame can't trigger it.
        if (distance > _prevDistance) Hit();
        _prevDistance = distance;
    } else if (Time::Real() - _startAt >= meleeHitDuration) {
        Hit();
    }
}

void FightEffectOptions::Hit() {
    if (_ttl > 0) {
        _exploded = true;
        _explodedAt = Time::Real();
        // The child is inactive until now, hence the search that includes inactive objects; its
        // name has to match the one AddArea gives.
        if (GameObject* area = Object().Find("Area", Search::IncludeInactive)) area->SetActive(true);
        return;
    }
    Deliver(true);
    _hitDone = true;
    Object().Destroy();
}

void FightEffectOptions::Deliver(bool fullDmg) {
    if (const auto target = _target.lock()) target->OnHitReceived(_charged, _elementType, fullDmg);
}

// Names -----------------------------------------------------------------------------------------------------------

GameEffects& GameEffects::Instance() {
    static GameEffects effects;
    return effects;
}

namespace {

std::string Lower(std::string_view name) {
    std::string text(name);
    for (char& c : text)
        c = char(std::tolower(static_cast<unsigned char>(c)));
    return text;
}

} // namespace

Template GameEffects::GetAttackEffect(bool charged, ElementType element, SkillQuality quality, int charges) {
    std::string key = Lower(EnumName(element)) + "_" + Lower(EnumName(quality));
    if (!charged) return GetEffect("base_attack", key, "FightEffects/AttackMain/p_shot_");
    // One segment gives _long, two give _middle, and any other count, zero included, gives _short.
    // RegisterTemplates uses the same suffixes.
    key += charges == 1 ? "_long" : charges == 2 ? "_middle" : "_short";
    return GetEffect("charged_attack", key, "FightEffects/AttackCharged/p_charged_");
}

Template GameEffects::GetChargingEffect(ElementType element, bool fast) {
    return GetEffect("charging", (fast ? "fast_" : "slow_") + Lower(EnumName(element)),
                     "FightEffects/Charging/p_charge_");
}

Template GameEffects::GetImpact(ElementType element, bool dodge) {
    // Both cases use the element alone as key, so only the differing group names keep a dodge and
    // a full impact apart in the cache.
    if (dodge) return GetEffect("impact_dogle", Lower(EnumName(element)), "FightEffects/ImpactDodge/p_impact_");
    return GetEffect("impact", Lower(EnumName(element)), "FightEffects/Impact/p_impact_");
}

// The prefix isn't part of the cache key, so a group has to be used with one prefix only. Find
// runs once for a key and its result is kept even when empty, so the templates should be
// registered before the first request.
Template GameEffects::GetEffect(const std::string& group, const std::string& key, const std::string& prefix) {
    const std::string cacheKey = group + ":" + key;
    auto found = _effects.find(cacheKey);
    if (found == _effects.end()) found = _effects.emplace(cacheKey, Template::Find(prefix + key)).first;
    return found->second;
}

// The looks, from parameters ----------------------------------------------------------------------------------------

namespace {

struct ElementLook {
    ElementType element;
    Color main, other;
    ParticleSprite sprite;
    float rise;     ///< negative gravity: flames climb
    bool meleeBase; ///< its base attack is a blow at the target
    bool onGround;  ///< its blows run along the ground
    float speed;    ///< of its projectiles
};

// meleeBase and onGround are separate choices: onGround also makes the charged attack a blow.
// EARTH therefore strikes with both attacks, while DUNGEON strikes with its base attack and shoots
// its charged one.
constexpr ElementLook looks[] = {
    {ElementType::WATER, Color::Hex(0x3B9BEF), Color::Hex(0xBFE8FF), ParticleSprite::Dot, 0, false, false, 7},
    {ElementType::WIND, Color::Hex(0x4FC3AE), Color::Hex(0xE6FFF8), ParticleSprite::Leaf, 0, false, false, 9},
    {ElementType::FIRE, Color::Hex(0xF2693B), Color::Hex(0xFFD27A), ParticleSprite::Glow, 1.5f, false, false, 6},
    {ElementType::EARTH, Color::Hex(0x7FA63A), Color::Hex(0xB58B52), ParticleSprite::Dot, -2, true, true, 5},
    {ElementType::DUNGEON, Color::Hex(0x8B5CD6), Color::Hex(0xE0C8FF), ParticleSprite::Star, 0.5f, true, false, 5},
};

float QualityScale(SkillQuality quality) {
    return quality == SkillQuality::BEST ? 1.5f : quality == SkillQuality::GOOD ? 1.22f : 1;
}

// Scale raises the rate as well as the size, but maxParticles stays put. The largest scale in use,
// 1.5 for BEST times 1.7 for a long charge, gives about 178 particles a second living at most half
// a second, so about 89 at once, well below 300.
ParticleSettings Head(const ElementLook& look, float scale) {
    return {.rate = 70 * scale,
            .maxParticles = 300,
            .shape = ParticleShape::Sphere,
            .radius = 0.12f * scale,
            .lifetime = {0.25f, 0.5f},
            .speed = {0.1f, 0.5f},
            .gravity = -look.rise,
            .size = {0.3f * scale, 0.55f * scale},
            .sizeOverLife = Curve({{0, 1}, {1, 0.2f}}),
            .spin = {-180, 180},
            .color = look.main,
            .otherColor = look.other,
            .sprite = look.sprite};
}

ParticleSettings Trail(const ElementLook& look, float scale) {
    ParticleSettings trail = Head(look, scale);
    // World space leaves the particles where they were emitted while the projectile moves on,
    // which draws the trail.
    trail.worldSpace = true;
    trail.rate = 50 * scale;
    trail.lifetime = {0.3f, 0.6f};
    trail.size = {0.12f * scale, 0.3f * scale};
    trail.endColor = look.other.WithAlpha(0);
    trail.sprite = ParticleSprite::Spark;
    return trail;
}

ParticleSettings Glowing(const ElementLook& look, float scale) {
    return {.prewarm = true,
            .rate = 12,
            .lifetime = 0.4f,
            .size = 1.1f * scale,
            .sizeOverLife = Curve({{0, 0.8f}, {0.5f, 1}, {1, 0.8f}}),
            .color = look.other.WithAlpha(0.7f),
            .sprite = ParticleSprite::Glow,
            .blend = Blend::Additive};
}

/// A blow: shards burst up from a ring on the ground, and a flash.
ParticleSettings Slam(const ElementLook& look, float scale, float delay) {
    return {.duration = 2,
            .loop = false,
            .bursts = {{delay, int(40 * scale)}},
            .shape = ParticleShape::Cone,
            .radius = 0.35f * scale,
            .coneAngle = 35,
            .lifetime = {0.5f, 0.9f},
            .speed = {2.5f * scale, 4.5f * scale},
            .gravity = 7,
            .size = {0.14f * scale, 0.34f * scale},
            .spin = {-360, 360},
            .color = look.main,
            .otherColor = look.other,
            .sprite = look.sprite};
}

// One particle that lives as long as the system runs: the ring grows from 0.2 to 1.2 times its
// size, is most opaque at 0.3 of its life and has faded out at the end. AttackTemplate, AddArea
// and ChargingTemplate reuse it with different scales and times.
ParticleSettings GatherRing(const ElementLook& look, float scale, float seconds) {
    return {.duration = seconds,
            .loop = false,
            .bursts = {{0, 1}},
            .lifetime = seconds,
            .size = 1.6f * scale,
            .sizeOverLife = Curve({{0, 0.2f}, {1, 1.2f}}),
            .color = look.main.WithAlpha(0.8f),
            .alphaOverLife = Curve({{0, 0}, {0.3f, 1}, {1, 0}}),
            .sprite = ParticleSprite::Ring,
            .facing = ParticleFacing::Ground};
}

ParticleSettings Burst(const ElementLook& look, float scale, int count) {
    return {.duration = 1,
            .loop = false,
            .bursts = {{0, count}},
            .shape = ParticleShape::Sphere,
            .radius = 0.1f,
            .lifetime = {0.3f, 0.6f},
            .speed = {2.f * scale, 4.f * scale},
            .drag = 3,
            .size = {0.15f * scale, 0.35f * scale},
            .sizeOverLife = Curve({{0, 1}, {1, 0}}),
            .color = look.main,
            .otherColor = look.other,
            .sprite = look.sprite};
}

void AddParticles(GameObject& root, std::string name, const ParticleSettings& settings, Vec3 at = Vec3(0)) {
    GameObject& child = root.AddChild(std::move(name));
    child.Pose().SetLocalPosition(at);
    child.Add<ParticleSystem>(settings);
}

/// The ring on the ground that shows where an area effect reaches.
void AddArea(GameObject& root, const ElementLook& look, float scale) {
    // Every attack template gets this child, since the ttl that decides whether it is shown comes
    // only with Init. It stays inactive until Hit finds it by its name and switches it on.
    GameObject& area = root.AddChild("Area");
    area.Pose().SetLocalPosition({0, 0.05f, 0});
    AddParticles(area, "Wave", GatherRing(look, 2 * scale, 0.8f));
    area.SetActive(false);
}

Builder AttackTemplate(const ElementLook& look, float scale, bool melee) {
    return [look, scale, melee](GameObject& root) {
        auto& options = root.Add<FightEffectOptions>();
        options.projectile = !melee;
        options.moveOnGround = melee && look.onGround;
        options.speed = look.speed;
        // Matches the 0.45 seconds of the Gather ring; the Slam shards start at 0.4, so they are
        // already in the air when the hit lands.
        options.meleeHitDuration = 0.45f;
        if (melee) {
            AddParticles(root, "Gather", GatherRing(look, scale, 0.45f));
            AddParticles(root, "Slam", Slam(look, scale, 0.4f));
            AddParticles(root, "Flash", Burst(look, scale * 1.4f, int(18 * scale)), {0, 0.6f, 0});
        } else {
            AddParticles(root, "Glow", Glowing(look, scale));
            AddParticles(root, "Head", Head(look, scale));
            AddParticles(root, "Trail", Trail(look, scale));
        }
        AddArea(root, look, scale);
    };
}

Builder ChargingTemplate(const ElementLook& look, float rate) {
    return [look, rate](GameObject& root) {
        AddParticles(root, "Swirl",
                     {.rate = 40 * rate,
                      .shape = ParticleShape::Ring,
                      .radius = 0.9f,
                      .lifetime = {0.6f, 1.0f},
                      .velocity = {0, 1.4f, 0},
                      .drag = 0.5f,
                      .orbit = 140,
                      .size = {0.12f, 0.3f},
                      .color = look.main,
                      .otherColor = look.other,
                      .sprite = look.sprite});
        AddParticles(root, "Pulse", GatherRing(look, 1.2f, 0.6f));
    };
}

Builder ImpactTemplate(const ElementLook& look, bool dodge) {
    return [look, dodge](GameObject& root) {
        if (dodge) {
            // A dodge gets a paler, smaller puff: eight particles at scale 0.6 against 26 at full
            // scale, and no ring. Only the main colour is changed, on a copy because the captured
            // look is const inside the lambda.
            ElementLook faded = look;
            faded.main = look.main.Lighter(0.5f).WithAlpha(0.7f);
            AddParticles(root, "Puff", Burst(faded, 0.6f, 8));
            return;
        }
        AddParticles(root, "Burst", Burst(look, 1, 26));
        AddParticles(root, "Ring",
                     {.duration = 1,
                      .loop = false,
                      .bursts = {{0, 1}},
                      .lifetime = 0.35f,
                      .size = 1.3f,
                      .sizeOverLife = Curve({{0, 0.3f}, {1, 1.4f}}),
                      .color = look.other,
                      .sprite = ParticleSprite::Ring});
    };
}

} // namespace

// Each element gets three base attacks, nine charged ones, one charging effect and two impacts, 15
// in all. Changing a path here means changing the matching prefix or key in the Get methods, or
// the lookup no longer finds it.
void GameEffects::RegisterTemplates() {
    constexpr SkillQuality qualities[] = {SkillQuality::NORMAL, SkillQuality::GOOD, SkillQuality::BEST};
    for (const ElementLook& look : looks) {
        const std::string element = Lower(EnumName(look.element));
        for (SkillQuality quality : qualities) {
            const std::string key = element + "_" + Lower(EnumName(quality));
            const float scale = QualityScale(quality);
            Template::Register("FightEffects/AttackMain/p_shot_" + key, AttackTemplate(look, scale, look.meleeBase));
            // A charged attack of one long segment is the heaviest; of many short ones the lightest.
            const std::pair<const char*, float> lengths[] = {{"_long", 1.7f}, {"_middle", 1.4f}, {"_short", 1.15f}};
            // Quality and length multiply: a GOOD attack with two segments has scale 1.22 * 1.4,
            // about 1.71.
            for (const auto& [length, weight] : lengths)
                Template::Register("FightEffects/AttackCharged/p_charged_" + key + length,
                                   AttackTemplate(look, scale * weight, look.onGround));
        }
        Template::Register("FightEffects/Charging/p_charge_slow_" + element, ChargingTemplate(look, 1));
        Template::Register("FightEffects/Impact/p_impact_" + element, ImpactTemplate(look, false));
        Template::Register("FightEffects/ImpactDodge/p_impact_" + element, ImpactTemplate(look, true));
    }
}

} // namespace KorvelithGo
