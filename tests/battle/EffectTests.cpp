/*
 * Runs fight effects, fighter controllers and the template registry in a simulated scene and
 * checks when a hit arrives and of which kind. Target stands in for the enemy and counts the hits
 * reported to it as full or dodged. AreaEffect strikes at it directly, while ChargedAttack goes
 * through AttackerController, which spends energy, casts and then lets the effect land. Time moves
 * through RunSeconds, so the checks sit just before and after the moment an event is due.
 */
#include "engine/animation/Animator.h"
#include "engine/ui/Box.h"
#include "engine/ui/Text.h"
#include "game/battle/BattleWidgets.h"
#include "game/battle/FightEffects.h"
#include "game/battle/Fighters.h"
#include "protocol/messages/FFightCreature.h"
#include "shell/creatures/CreatureModel.h"
#include "tests/support/SceneTest.h"

#include <set>

namespace KorvelithGo {
namespace {

/// A fighter that only counts the hits it receives.
class Target final : public BaseFighterController {
public:
    // The counters hang on the callback that a fighter runs when a hit reaches it. The callback
    // captures this, so a Target has to stay where it was built; the fixtures keep it behind a
    // shared pointer.
    explicit Target(GameObject& model) : BaseFighterController(model) {
        _onHitReceived = [this](bool, bool fullDmg) { (fullDmg ? full : dodged) += 1; };
    }
    float GetChargedSkillCastTime() const override { return 1; }
    int full = 0, dodged = 0;
};

class AreaEffect : public support::SceneTest {
protected:
    /// A blow with a cone of 60 degrees that lives 2 s, struck from the origin towards +z.
    FightEffectOptions& Strike(float yaw = 0) {
        GameObject& effect = GameObject::Create("Effect");
        effect.Pose().SetEuler({0, yaw, 0});
        auto& options = effect.Add<FightEffectOptions>();
        options.projectile = false;
        options.meleeHitDuration = 0.2f;
        options.Init(Vec3(0), true, std::nullopt, target, ElementType::FIRE, 60, 2);
        return options;
    }

    // Members are built in the order they are declared, so the model must come before the target
    // that refers to it. It stands 5 units straight ahead of the blow, in the middle of the cone.
    GameObject& model = GameObject::Create("Model", [](GameObject& made) { made.Pose().SetPosition({0, 0, 5}); });
    std::shared_ptr<Target> target = std::make_shared<Target>(model);
};

TEST_F(AreaEffect, HitsFullyWhileTheTargetStaysInItsCone) {
    // The effect destroys itself at the end of its life. A Ref turns false when that happens,
    // which the last check relies on, while a plain reference could no longer be used.
    Ref<GameObject> effect = Strike().Object();
    RunSeconds(0.3);
    EXPECT_EQ(target->full, 1);
    // This runs past the lifetime of 2 s, to show that the end of the effect does not add a dodged
    // hit after a full one.
    RunSeconds(2);
    EXPECT_EQ(target->full, 1);
    EXPECT_EQ(target->dodged, 0);
    EXPECT_FALSE(effect);
}

TEST_F(AreaEffect, ATargetThatLeftTheConeTakesTheDodgedHitWhenTheLifetimeEnds) {
    Strike();
    // Seen from the origin this lies at a yaw of about 84 degrees, far beyond the 30 degrees to
    // either side that the cone covers.
    model.Pose().SetPosition({5, 0, 0.5f}); // the dodge swung it far to the side
    // At 1.5 s the time of the melee hit is long past but the lifetime is not over, so the outcome
    // is still open. It is settled within the next second.
    RunSeconds(1.5);
    EXPECT_EQ(target->full + target->dodged, 0);
    RunSeconds(1);
    EXPECT_EQ(target->full, 0);
    EXPECT_EQ(target->dodged, 1);
}

TEST_F(AreaEffect, AnEffectDestroyedWithItsScreenDeliversNothing) {
    FightEffectOptions& effect = Strike();
    model.Pose().SetPosition({5, 0, 0.5f});
    RunSeconds(0.5);
    // At 0.5 s the dodged hit is still pending. Destroying the effect must drop it rather than
    // deliver it early.
    effect.Object().Destroy();
    RunSeconds(3);
    EXPECT_EQ(target->full + target->dodged, 0);
}

TEST_F(AreaEffect, MeasuresTheConeAcrossNorth) {
    model.Pose().SetPosition({0.1f, 0, 5}); // a yaw of about 1 degree
    // The two yaws, 359 and about 1, are some 2 degrees apart, but subtracting them gives 358,
    // which would wrongly put the target outside.
    Strike(359);
    RunSeconds(0.3);
    EXPECT_EQ(target->full, 1);
}

class ChargedAttack : public support::SceneTest {
protected:
    ChargedAttack() {
        auto& made = ui.Object().AddChild("Name").Add<Text>();
        ui.creatureName = made;
        ui.creatureCp = ui.Object().AddChild("Power").Add<Text>();
        ui.health = ui.Object().AddChild("Health").Add<Box>();
        creature->hp = creature->totalHp = 100;
        creature->maxEnergy = 100;
        creature->energySegments = 2;
        creature->chargedSkillSpeed = 1.5f;
        creature->chargedSkillAim = false;
        // The members below are already built when this body runs. The interface gets its texts
        // and health box, and the creature its numbers, before Init is handed both.
        attacker->Init(ui, creature, nullptr, false);
        attacker->SetEnemy(enemy);
        GameEffects::RegisterTemplates();
    }

    GameObject& host = GameObject::Create("Host", [](GameObject& root) { root.Add<FighterAnimator>(); });
    // The model hangs under the host, so a test can switch off the host alone and leave the model
    // object itself in existence.
    GameObject& model = host.AddChild("Model");
    FighterInterface& ui = GameObject::Create("Ui").Add<FighterInterface>();
    Ptr<FFightCreature> creature = New<FFightCreature>();
    std::shared_ptr<AttackerController> attacker = std::make_shared<AttackerController>(model);
    GameObject& enemyModel = GameObject::Create("Enemy", [](GameObject& made) { made.Pose().SetPosition({0, 0, 5}); });
    std::shared_ptr<Target> enemy = std::make_shared<Target>(enemyModel);
};

TEST_F(ChargedAttack, LandsAfterItsCastWhileTheScreenStays) {
    creature->Energy = 100;
    attacker->StartChargedAttack();
    // Energy is paid when the cast starts, not when it lands: one of two segments, 100 / 2 = 50.
    EXPECT_FLOAT_EQ(creature->Energy, 50);
    // The cast takes 1.5 s, so at 1.2 s nothing may have landed. The next 2 s cover the rest of
    // the cast and the flight to the enemy.
    RunSeconds(1.2);
    EXPECT_EQ(enemy->full, 0); // still charging
    RunSeconds(2);
    EXPECT_EQ(enemy->full, 1);
}

TEST_F(ChargedAttack, EndsWithTheScreenThatHostsIt) {
    creature->Energy = 100;
    attacker->StartChargedAttack();
    RunSeconds(0.5);
    host.SetActive(false); // the host's routines end, while the model is still there to throw from
    RunSeconds(3);
    EXPECT_EQ(enemy->full + enemy->dodged, 0);
}

TEST_F(ChargedAttack, ANewCreatureForgetsWhereTheLastOneAimed) {
    // A position left over from an earlier creature would send the next charged attack to the
    // wrong place, so Init has to clear it.
    attacker->_chargedTargetPos = Vec3(0, 0, 5);
    attacker->Init(ui, creature, nullptr, false);
    EXPECT_FALSE(attacker->_chargedTargetPos);
}

TEST_F(ChargedAttack, ABaseAttackShorterThanTheClipPlaysItFasterAndALongerOneAtItsOwnPace) {
    model.Add<HitTimeInfo>();
    auto& animator = model.Add<Animator>();
    animator.AddState({.name = "Idle"});
    animator.AddState({.name = "Attack",
                       .clips = {std::make_shared<AnimationClip>(AnimationClip{.name = "Attack", .length = 1.2f})},
                       .next = "Idle"});
    // The fixture ran Init before the model had an animator. Running it again lets the controller
    // find the clip and take over its length.
    attacker->Init(ui, creature, nullptr, true);
    EXPECT_FLOAT_EQ(attacker->_attackAnimationDuration, 1.2f);

    creature->mainSkillSpeed = 0.6f;
    attacker->StartBaseAttack();
    // A clip of 1.2 s squeezed into an attack of 0.6 s has to play at double speed. For the attack
    // of 2 s below, the speed stays 1 and is not lowered to 0.6.
    EXPECT_FLOAT_EQ(animator.speed, 2);
    EXPECT_EQ(animator.CurrentState(), "Attack");
    RunSeconds(0.7);
    EXPECT_FLOAT_EQ(animator.speed, 1); // back once the clip has run
    EXPECT_FALSE(attacker->IsAttackingMain());

    creature->mainSkillSpeed = 2;
    attacker->StartBaseAttack();
    EXPECT_FLOAT_EQ(animator.speed, 1);
}

TEST(GameEffects, FindTheirTemplatesByElementQualityAndSegments) {
    GameEffects::RegisterTemplates();
    GameEffects& effects = GameEffects::Instance();
    EXPECT_EQ(effects.GetAttackEffect(false, ElementType::FIRE, SkillQuality::GOOD, 3).Name(), "p_shot_fire_good");
    EXPECT_EQ(effects.GetAttackEffect(true, ElementType::WATER, SkillQuality::BEST, 1).Name(),
              "p_charged_water_best_long");
    EXPECT_EQ(effects.GetAttackEffect(true, ElementType::WIND, SkillQuality::NORMAL, 2).Name(),
              "p_charged_wind_normal_middle");
    // More segments mean a shorter name: one gives long, two middle, and five still finds the
    // short template.
    EXPECT_EQ(effects.GetAttackEffect(true, ElementType::EARTH, SkillQuality::NORMAL, 5).Name(),
              "p_charged_earth_normal_short");
    EXPECT_EQ(effects.GetChargingEffect(ElementType::DUNGEON, false).Name(), "p_charge_slow_dungeon");
    EXPECT_EQ(effects.GetImpact(ElementType::FIRE, true).Name(), "p_impact_fire");

    // Every kind the fight asks for exists, for each element: 75 in all.
    std::set<std::string> found;
    for (ElementType element :
         {ElementType::WATER, ElementType::WIND, ElementType::FIRE, ElementType::EARTH, ElementType::DUNGEON}) {
        for (SkillQuality quality : {SkillQuality::NORMAL, SkillQuality::GOOD, SkillQuality::BEST}) {
            found.insert(effects.GetAttackEffect(false, element, quality, 1).Name());
            for (int segments : {1, 2, 3})
                found.insert(effects.GetAttackEffect(true, element, quality, segments).Name());
        }
        found.insert(effects.GetChargingEffect(element, false).Name());
        // The prefix keeps the dodge impact apart from the other one in the set even if both have
        // the same name. Each element then gives 3 base, 9 charged, 1 charging and 2 impact
        // entries, 15 in all, and five elements make 75.
        found.insert("dodge " + effects.GetImpact(element, true).Name());
        found.insert(effects.GetImpact(element, false).Name());
    }
    // A lookup that yields an object without a name must not count as found, so the empty names
    // are taken out and the total falls short instead.
    found.erase("");
    found.erase("dodge ");
    EXPECT_EQ(found.size(), 75);
}

} // namespace
} // namespace KorvelithGo
