// One creature, wild or owned, and the arithmetic of its strength.
#pragma once

#include "engine/math/Random.h"
#include "sandbox/Prelude.h"

#include <optional>
#include <string>

namespace sandbox {

struct Creature {
    std::string id;
    CreatureType type{};
    int level = 1;
    bool ancient = false;
    int attackTalent = 0, staminaTalent = 0;
    int mainSkill = 0, chargedSkill = 0; ///< places in its element's lists, wrapping round
    ElementType resistFor{};
    float resist = 0; ///< a fraction
    float health = 1; ///< a fraction
    bool isAttacker = true;
    std::optional<std::string> alias;
    int group = 0;
    int64_t caught = 0;
    bool permanent = false;
    bool defendsArena = false, defendsLibrary = false;

    void Fields(auto&& field) {
        field("id", id);
        field("type", type);
        field("level", level);
        field("ancient", ancient);
        field("attackTalent", attackTalent);
        field("staminaTalent", staminaTalent);
        field("mainSkill", mainSkill);
        field("chargedSkill", chargedSkill);
        field("resistFor", resistFor);
        field("resist", resist);
        field("health", health);
        field("isAttacker", isAttacker);
        field("alias", alias);
        field("group", group);
        field("caught", caught);
        field("permanent", permanent);
        field("defendsArena", defendsArena);
        field("defendsLibrary", defendsLibrary);
    }
};

/// With talents, skills and a resistance drawn from `random`, and no id.
Creature MakeCreature(CreatureType type, int level, engine::Random& random);
/// All that follows from it. `levelCap` is the highest level to which its owner may raise it.
Ptr<FUserCreature> Describe(const Creature& creature, int levelCap);

} // namespace sandbox
