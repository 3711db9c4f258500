/*
 * Keeps the chosen food and its callback from CreateFood until a tap, which hands the food to the
 * callback, plays the animation and later hides the button.
 */
#include "game/catching/CatchingFeed.h"

#include "engine/animation/Animator.h"
#include "engine/ui/Image.h"
#include "shell/resources/Sprites.h"
#include "util/SmartCoroutine.h"

namespace KorvelithGo {

void CatchingFeed::CreateFood(ItemType type, Callback<void(ItemType)> onUse) {
    _foodType = type;
    _onUse = std::move(onUse);
    SetActive(true);
    if (image) image->SetTexture(Sprites::GetItemByName(type));
    if (anim) anim->SetTrigger("Init");
}

void CatchingFeed::OnClick() {
    if (_onUse) _onUse(_foodType);
    if (anim) anim->SetTrigger("FeedOn");
    // Delayed, so that the FeedOn animation can be seen.
    SmartCoroutine::DelayedExecuteGlobal(Bind(this, &CatchingFeed::Hide), 1);
}

} // namespace KorvelithGo
