/*
 * Moves four chips between a folded stack, where only the chosen one shows, and an open column. A
 * tap starts Unfold or Choose, depending on _opened, and both run Move, which slides the chips and
 * ends in Place. While they move _opened is empty, and that is what keeps a second tap from
 * starting another routine.
 */
#include "game/collection/favourites/FavoriteGroupSelector.h"

#include "engine/core/Time.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "shell/audio/SoundManager.h"
#include "shell/kit/Theme.h"
#include "util/SmartCoroutine.h"

namespace KorvelithGo {

float FavoriteGroups::ChipY(int chip, int chosen, bool open) {
    // Folded, the chosen chip stands at 56 and the others at 328, the height at which Place hides
    // them.
    if (!open) return chip == chosen ? DeltaOffset : DefaultHeight;
    // Green stands highest, then yellow and red; grey comes last, below them.
    const int place = chip == 0 ? 3 : chip - 1;
    // This gives 90 for green, -41 for yellow, -172 for red and -303 for grey.
    return DefaultOffset - float(place) * DeltaHeight;
}

void FavoriteGroupSelector::Init(int group, bool attacker, Callback<void(int)> onSelectGroup) {
    _group = group;
    _attacker = attacker;
    _onSelectGroup = std::move(onSelectGroup);
    // A running move must stop first, or it would go on shifting the chips after they have been
    // placed.
    StopRoutines();
    _opened = false;
    Place(Targets(group, false));
    UpdateImages(group);
}

void FavoriteGroupSelector::OnEnable() {
    // Starting again from the stored values folds the stack at once, so a move cut short cannot
    // leave _opened empty and the chips deaf to taps.
    Init(_group, _attacker, _onSelectGroup ? _onSelectGroup : Callback<void(int)>([](int) {}));
}

void FavoriteGroupSelector::OnButtonClick(int group) {
    if (!_opened) return; // moving
    if (!*_opened)
        SmartCoroutine::Start(this, Unfold());
    else
        SmartCoroutine::Start(this, Choose(group));
}

void FavoriteGroupSelector::UpdateImages(int group) {
    for (int chip = 0; chip < 4; ++chip) {
        const Ref<Text>& slot = slots[size_t(chip)];
        if (!slot) continue;
        slot->SetText(Text::Icon(_attacker ? "sword" : "shield"));
        // The chosen chip's emblem is drawn full, the others' faint.
        slot->SetColor(chip == group ? kit::card : kit::card.WithAlpha(0.45f));
    }
}

std::array<float, 4> FavoriteGroupSelector::Targets(int chosen, bool open) const {
    std::array<float, 4> ys{};
    for (int chip = 0; chip < 4; ++chip)
        ys[size_t(chip)] = FavoriteGroups::ChipY(chip, chosen, open);
    return ys;
}

void FavoriteGroupSelector::Place(const std::array<float, 4>& ys) {
    for (size_t chip = 0; chip < 4; ++chip)
        if (chips[chip]) {
            RectTransform::Of(*chips[chip]).SetAnchoredPosition({0, originY + ys[chip]});
            // A chip folded away above the stack is out of sight, and out of reach.
            chips[chip]->SetActive(ys[chip] < FavoriteGroups::DefaultHeight);
        }
}

Routine FavoriteGroupSelector::Unfold() {
    // Emptied before the first wait, so taps are ignored from the start of the move.
    _opened.reset();
    co_await Move(Targets(_group, true));
    _opened = true;
}

Routine FavoriteGroupSelector::Choose(int group) {
    UpdateImages(group);
    // The choice is reported before the chips fold, so it does not depend on the animation
    // reaching its end.
    if (_onSelectGroup) _onSelectGroup(group);
    _opened.reset();
    if (group != _group) SoundManager::PlaySound(SoundResources::state_change);
    co_await Move(Targets(group, false));
    _opened = false;
}

Routine FavoriteGroupSelector::Move(std::array<float, 4> targets) {
    std::array<float, 4> from{};
    for (size_t chip = 0; chip < 4; ++chip) {
        // Starts from where the chip stands now, counted from originY. A missing chip takes its
        // target as its start, which keeps the arrays filled.
        from[chip] = chips[chip] ? RectTransform::Of(*chips[chip]).AnchoredPosition().y - originY : targets[chip];
        // Chips hidden by the folded state must show while they slide; Place hides them again if
        // they end there.
        if (chips[chip]) chips[chip]->SetActive(true);
    }
    const double start = Time::Real();
    for (double elapsed = 0; elapsed <= FavoriteGroups::Time; elapsed = Time::Real() - start) {
        // After 0.1 of the 0.2 seconds t is 0.5, so a chip going from 328 to 90 stands at 209.
        const float t = Clamp01(float(elapsed / FavoriteGroups::Time));
        std::array<float, 4> now{};
        for (size_t chip = 0; chip < 4; ++chip)
            now[chip] = Lerp(from[chip], targets[chip], t);
        for (size_t chip = 0; chip < 4; ++chip)
            if (chips[chip]) RectTransform::Of(*chips[chip]).SetAnchoredPosition({0, originY + now[chip]});
        co_await NextFrame();
    }
    // The last frame can fall short of t = 1, so the exact targets are set once more.
    Place(targets);
}

} // namespace KorvelithGo
