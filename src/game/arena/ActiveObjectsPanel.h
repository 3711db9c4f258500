// The player's owned buildings: the tribute that the held arenas gathered and its collection, the count of arenas
// against the limit, the library's progress towards a remaster, and one row a building that opens its dialog.
#pragma once

#include "engine/core/Template.h"
#include "protocol/Forward.h"
#include "shell/dialogs/DialogBehaviour.h"

namespace engine {
class Button;
class Text;
} // namespace engine

namespace KorvelithGo {

class TextProgressTimer;
class TextTimer;

/// One building's row; a lost building's row counts its time down.
class ActiveItemLiveArena : public Component {
public:
    Ref<Text> title, creatureCp, creatureName, level, distanceToArena;
    Ref<Image> creatureImg;
    Ref<Box> levelImg;
    Ref<GameObject> favorite, cpDefenderBuff, shieldBuff, lostMark;
    Ref<TextTimer> timer;
    Ref<Button> button;
};

class ActiveObjectsPanel final : public DialogBehaviour {
public:
    static constexpr Color TextColorGray = Color::Hex(0x6E7189), TextColorGreen = Color::Hex(0x2CBD30);

    void Refresh();
    void OnServerUpdate(Ptr<FActiveObjectsUpdate> obj);
    void CollectTribute();
    void RemasterCreature();
    void OnArenaClick(const std::string& arenaId, Ptr<GeoCoords> coords);

    Ref<GameObject> libraryDescr, libraryDescrBlocked, libraryTimerObj, libraryTotalTimerObj, TributeExp,
        remasterButton, remasterTimer, arenaDescription, arenaResources, tributeTimerObj, topPanel, scrollRect,
        arenaList;
    Ref<Text> libraryTitle, tributeDust, tributeCoins, tributeExpText, remasterText, libraryCount, arenaCount,
        loadingText, totalArenas;
    Ref<TextProgressTimer> libraryTimer, libraryTotalTimer, tributeButtonTimer;
    Ref<Button> tributeButton;
    Template liveArena;

    void OnStart() override;
    void OnEnable() override;

protected:
    bool DeactivateWorld() const override { return true; }

private:
    void FillLibrary(const FActiveObjectsUpdate& obj);
    void FillTribute(const FActiveObjectsUpdate& obj);
    void FillRows(FActiveObjectsUpdate& obj);

    bool _canRemaster = false;
    bool _filled = false; ///< by a reply of its own
};

} // namespace KorvelithGo
