// The full screen that welcomes a newly obtained creature: its model, and a strip of eight bestiary cells around its
// place, in which its own cell turns from a silhouette into its picture.
#pragma once

#include "engine/Forward.h"
#include "engine/core/Template.h"
#include "protocol/Forward.h"
#include "shell/dialogs/ScreenBehavior.h"

namespace KorvelithGo {

class RegisterCreatureItem : public Component {
public:
    static constexpr Color Transparent = Color::Hex(0xA1A1A1, 80.f / 255);
    static constexpr Color SeenColor = Color::Hex(0xE0C3FF);

    /// `idx` counts from 1.
    void Init(CreatureType creature, bool seen, bool caught, bool ancient, int idx);
    /// Of a cell that was never seen.
    virtual Color GetTransColor() const { return Transparent; }

    Ref<Image> image;
    Ref<Text> index;
};

class RegisterCreatureScreen final : public ScreenBehavior {
public:
    /// The first entry of the strip and how many it shows, so that the creature at `position` (none: -1) stands
    /// seventh where the bestiary allows.
    static std::pair<int, int> StripWindow(int position, int entries);

    /// In metres, what the stage frames at the least.
    static constexpr float subjectHeight = 1.2f;

    bool IsDestroyable() const override { return true; }

    void Prepare(CreatureType creature, bool ancient, const Ptr<FCreadex>& creadex, Action onClose);
    void PlaceCoverImg();
    void ReplaceSilhouette();
    void Close();

    Ref<GameObject> creatureContainer, creadexGrid, silhouettePanel;
    Ref<Box> coverImg;
    Ref<Text> creatureName;
    Template cellTemplate;

private:
    Action _onClose;
    Ref<RegisterCreatureItem> _currentItem;
    CreatureType _currentCreature{};
};

} // namespace KorvelithGo
