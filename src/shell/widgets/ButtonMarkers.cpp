/*
 * Places the close and menu buttons by their middle as they are created, and flashes the session's
 * close effect when a close button is clicked.
 */
#include "shell/widgets/ButtonMarkers.h"

#include "engine/ui/RectTransform.h"
#include "shell/GameContext.h"
#include "util/SmartCoroutine.h"

namespace KorvelithGo {
namespace {

// The pivot is centred so that the anchored position is that of the middle; the anchors stay as
// they were.
RectTransform& PlaceMiddleAt(GameObject& object, Vec2 position) {
    RectTransform& rect = RectTransform::Of(object);
    rect.SetPivot(anchor::center);
    rect.SetAnchoredPosition(position);
    return rect;
}

void ShowCloseEffect() {
    if (!GameContext::i) return;
    const Ref<GameObject> effect = GameContext::i->closeEffect;
    effect->SetActive(true);
    SmartCoroutine::DelayedExecuteGlobal(Bind(effect, [effect] { effect->SetActive(false); }), 0.25f);
}

} // namespace

void CloseButtonAlign::OnCreate() {
    PlaceMiddleAt(Object(), ClosePos).SetSizeDelta(ImageSize);
    if (addEffect) Object().Get<Button>().onClick.AddListener(ShowCloseEffect);
}

void MenuButtonAlign::OnCreate() {
    PlaceMiddleAt(Object(), ClosePos);
}

} // namespace KorvelithGo
