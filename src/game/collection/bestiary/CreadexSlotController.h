// One species on the bestiary's grid: its number while it was never seen, its silhouette once seen, its picture once
// caught, on a ground of its tier's colour.
#pragma once

#include "engine/Forward.h"
#include "protocol/Forward.h"
#include "util/Prelude.h"

namespace KorvelithGo {

class CreadexSlotController final : public Component {
public:
    using ClickAction = Callback<void(const Ptr<FCreadexEntry>&)>;

    /// The ground of a slot; a tier that the tables lack takes tier 0's.
    static Color TierColor(int tier, bool caught);

    /// `creadexIndex` counts from 1. Without an action, a tap on a seen entry opens its page.
    void UpdateItem(int creadexIndex, Ptr<FCreadexEntry> creadexEntry, Ptr<FCreadex> creadex, ClickAction onClick);
    void SetLocked(bool locked);
    void OnItemClick();
    static Color replaceColorAlpha(Color color, float alpha) { return color.WithAlpha(alpha); }

    bool IsLocked() const { return _locked; }
    const Ptr<FCreadexEntry>& Entry() const { return _entry; }

    Ref<Image> creatureImage;
    Ref<Text> indexText;
    Ref<Box> background;
    Ref<GameObject> golden, lockedLayer;

private:
    Ptr<FCreadexEntry> _entry;
    int _creadexIndex = 0;
    Ptr<FCreadex> _creadex;
    ClickAction _onClick;
    bool _locked = false;
};

} // namespace KorvelithGo
