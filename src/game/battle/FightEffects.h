// The attack effects: what names and caches their templates, and the component on each that moves it and decides
// when, and whether fully, its hit lands. The 75 templates are made from a few parameters an element.
#pragma once

#include "engine/core/Template.h"
#include "protocol/Enums.h"
#include "util/Prelude.h"

#include <map>
#include <memory>
#include <optional>

namespace KorvelithGo {

class BaseFighterController;

class FightEffectOptions final : public Component {
public:
    void OnCreate() override;
    void Init(Vec3 startPos, bool charged, std::optional<Vec3> targetPos, std::weak_ptr<BaseFighterController> target,
              ElementType elementType, int angle, float ttl);
    void OnFrame() override;
    float DistanceToTarget() const;
    void Hit();

    bool moveOnGround = false;
    bool projectile = true;
    float speed = 6;
    float meleeHitDuration = 1;

    bool _charged = false;
    std::weak_ptr<BaseFighterController> _target;
    Vec3 _targetPositionSnapshot{0};
    ElementType _elementType = ElementType::WATER;
    double _startAt = 0;
    float _prevDistance = std::numeric_limits<float>::max();
    bool _hitDone = false;
    bool _exploded = false;
    bool _damagedByExplode = false;
    int _angle = 0;
    float _ttl = 0;
    Vec3 _startPosition{0};

private:
    void Deliver(bool fullDmg);
    double _explodedAt = 0;
};

/// Names the effect templates and keeps each once found.
class GameEffects {
public:
    static GameEffects& Instance();

    Template GetAttackEffect(bool charged, ElementType element, SkillQuality quality, int charges);
    Template GetChargingEffect(ElementType element, bool fast);
    Template GetImpact(ElementType element, bool dodge);
    Template GetEffect(const std::string& group, const std::string& key, const std::string& prefix);

    /// Makes the templates of every effect, at their resource paths.
    static void RegisterTemplates();

private:
    std::map<std::string, Template> _effects;
};

} // namespace KorvelithGo
