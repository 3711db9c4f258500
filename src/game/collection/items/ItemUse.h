// What a tap on an item of the plain bag does: the use dialog of a consumable, and its call to the server.
#pragma once

#include "protocol/Forward.h"
#include "util/Prelude.h"

namespace KorvelithGo {

namespace ItemUse {

/// `count` is the tapped slot's.
void UseItem(ItemType type, int count);
void UseIncense();
void UseSuperVision();
void UseExperienceBooster();

} // namespace ItemUse

} // namespace KorvelithGo
