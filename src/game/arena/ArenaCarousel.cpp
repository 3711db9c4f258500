/*
 * Moves and draws the carousel's pieces, while ArenaPanel decides when. ArenaInterfaceMarkers also
 * holds the index of the defender on view: Init sets it with a new list, SelectNext steps it, and
 * both repaint the dots.
 */
#include "game/arena/ArenaCarousel.h"

#include "engine/ui/Box.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/RectTransform.h"
#include "game/arena/ArenaRules.h"
#include "shell/GameObjectEx.h"
#include "shell/kit/Theme.h"

#include <fmt/format.h>

namespace KorvelithGo {

void CreaturePodium::SetPosition(Vec2 position) {
    RectTransform::Of(Object()).SetAnchoredPosition(position);
}

Vec2 CreaturePodium::Position() const {
    return RectTransform::Of(Object()).AnchoredPosition();
}

void ArenaCreatureController::Move(float alpha) {
    RectTransform& rect = RectTransform::Of(Object());
    // In a block 400 wide, an alpha of -0.5 puts it 200 to the left.
    rect.SetAnchoredPosition({rect.Size().x * alpha, 0});
}

void ArenaInterfaceMarkers::Init(std::vector<bool> isOwnPlace, int activePos) {
    // The old dots go first, so that there is one child for each entry of _isOwnPlace.
    GameObjectEx::ClearChildren(Object());
    _isOwnPlace = std::move(isOwnPlace);
    _active = activePos;
    for (size_t i = 0; i < _isOwnPlace.size(); ++i) {
        GameObject& marker = Object().AddChild(fmt::format("Img{}", i + 1));
        RectTransform::Of(marker).SetSize(Vec2(markerSize));
        auto& layout = marker.Add<LayoutElement>();
        layout.Set(&Sizing::width, std::optional(markerSize));
        layout.Set(&Sizing::height, std::optional(markerSize));
        Box& dot = marker.Add<Box>();
        // Half the size, 18 of 36, rounds the box into a circle.
        dot.radius = markerSize / 2;
        dot.outlineWidth = 4;
    }
    Paint();
}

int ArenaInterfaceMarkers::SelectNext(int dir) {
    // With three markers and the last one active, a step of +1 returns 2 again.
    _active = ArenaRules::StepIndex(_active, dir, int(Object().ChildCount()));
    Paint();
    return _active;
}

/// The player's own defenders are gold, the others ink; the one on view is filled, the rest pale.
void ArenaInterfaceMarkers::Paint() {
    // Stops at the shorter of the two, should flags and dots differ in number.
    for (int i = 0; i < int(_isOwnPlace.size()) && i < Object().ChildCount(); ++i) {
        Box* dot = Object().Child(i).TryGet<Box>();
        if (!dot) continue;
        const Color colour = _isOwnPlace[size_t(i)] ? kit::gold : kit::softInk;
        const bool active = i == _active;
        dot->SetColor(active ? colour : colour.WithAlpha(0.3f));
        dot->outlineColor = colour;
    }
}

} // namespace KorvelithGo
