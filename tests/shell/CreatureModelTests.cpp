/*
 * Holds creature models from different sources to one contract, so that the game can use a
 * placeholder wherever it expects a real creature. A local sandbox server on the fixture's clock
 * delivers the bundled model within a few frames. Each model is checked for its parts and numbers
 * first, and then its animator is driven through every trigger and back to idle.
 */
#include "engine/animation/Animator.h"
#include "engine/net/Http.h"
#include "engine/physics/Collider.h"
#include "sandbox/Server.h"
#include "shell/creatures/CreatureModel.h"
#include "shell/creatures/CreaturePlacing.h"
#include "shell/creatures/Creatures.h"
#include "tests/shell/ShellTest.h"

#include <cctype>

namespace KorvelithGo {
namespace {

using testing::IsSupersetOf;
using enum CreatureType;

class CreatureModels : public ShellTest {
protected:
    CreatureModels() {
        Options::SetTestHost(server.Url());
        Http::SetLockStep([this] { return server.HeldReplies(); });
        creatures.Init();
    }

    /// The real model, once it is there.
    GameObject& Arrived(CreatureType type) {
        CreatureWrapper& wrapper = creatures.InstantiateCreature(type, false, GameObject::Create("Stage"));
        RunFrames(5);
        // Throws because the fatal assertions of GoogleTest work only in functions that return
        // void. Without this a failed download would pass unnoticed, as the placeholder meets the
        // same checks.
        if (wrapper.CurrentModel()->TryGet<CreatureHolderMarker>()) throw std::runtime_error("still the placeholder");
        return *wrapper.CurrentModel();
    }

    // Declared before the creatures, so it is there before them and is destroyed after them.
    sandbox::Server server{{.clock = clock}};
    Creatures creatures;
};

std::vector<std::string> LowerCaseClipNames(const Animator& animator) {
    std::vector<std::string> names;
    for (const AnimationClipPtr& clip : animator.Clips()) {
        std::string& name = names.emplace_back(clip->name);
        // The parameter is unsigned because std::tolower is undefined for negative values, which a
        // plain char can hold.
        std::ranges::transform(name, name.begin(), [](unsigned char c) { return char(std::tolower(c)); });
    }
    return names;
}

// What the catching scene, the battle and the details screen ask of a model, on one that ships, one from a bundle and
// the one that stands in for them.
TEST_F(CreatureModels, OfferTheTagTheComponentsThePlacementsAndTheClips) {
    // Built straight from its template, since Arrived refuses a placeholder.
    GameObject& holder = CreatureHolderTemplate(Model::Load("monsters/CreatureHolder")).Instantiate();
    for (GameObject* model : {&Arrived(MONSTER_FIRE_1), &Arrived(MONSTER_WIND_XMAS_5), &holder}) {
        SCOPED_TRACE(model->Name());
        EXPECT_EQ(model->Tag(), "Creature");
        ASSERT_TRUE(model->TryGet<Animator>());
        EXPECT_TRUE(model->TryGet<HitTimeInfo>() && model->TryGet<ShadowScale>());

        const auto colliders = model->FindAllInChildren<SphereCollider>();
        ASSERT_EQ(colliders.size(), 2);
        for (const SphereCollider* collider : colliders) {
            EXPECT_GT(collider->radius, 0.05f);
            // From either collider the way up must end at this model's own animator.
            EXPECT_EQ(collider->Object().FindInParents<Animator>(), &model->Get<Animator>());
        }
        const auto* sight = model->FindInChildren<SightPlaceholder>();
        ASSERT_TRUE(sight);
        EXPECT_GT(sight->Pose().Position().y, model->Pose().Position().y);

        const HitTimeInfo& hitTime = model->Get<HitTimeInfo>();
        // A fraction of the attack, not a number up to 100; both ends are excluded.
        EXPECT_TRUE(hitTime.HitAtPercent > 0 && hitTime.HitAtPercent < 1);
        EXPECT_GT(hitTime.AttackAnimationSpeed, 0);
        const CreaturePlacingList& placing = model->Get<CreaturePlacingManager>().placingList;
        EXPECT_TRUE(placing.UniqueAble);
        // Goes through the screens by number from zero up to Evolve, so a value added after Evolve
        // would not be covered.
        for (int screen = 0; screen <= int(ScreenBelonging::Evolve); ++screen) {
            const CreaturePlacingParameters* entry = placing.Find(ScreenBelonging(screen));
            ASSERT_TRUE(entry) << screen;
            EXPECT_GT(entry->containerScale.y, 0.3f) << screen;
        }

        Animator& animator = model->Get<Animator>();
        // Models spell their clips in different cases, hence the comparison in lower case. Further
        // clips are allowed.
        EXPECT_THAT(LowerCaseClipNames(animator), IsSupersetOf({"attack", "jump", "dodgel", "dodger"}));
        // Each trigger bears the name of the state it leads to. Its clip must be found too, Exp
        // included, because the length is read from it.
        for (const char* trigger : {"Attack", "Jump", "Exp", "DodgeL", "DodgeR"}) {
            animator.SetTrigger(trigger);
            RunFrames(2);
            EXPECT_EQ(animator.CurrentState(), trigger);
            // The clip plays to its end, and 0.3 seconds more leave room for the change back to
            // idle.
            RunSeconds(animator.FindClip(trigger)->length + 0.3f);
            EXPECT_EQ(animator.CurrentState(), "Idle") << trigger;
        }
    }
}

} // namespace
} // namespace KorvelithGo
