// The hatched-egg panel: waits for a quiet moment, shows the egg, and on a tap plays the opening and asks the server
// to open it; the new creature is then registered, shown and cached.
#pragma once

#include "engine/Forward.h"
#include "protocol/Forward.h"
#include "util/Prelude.h"

#include <array>

namespace KorvelithGo {

class EggShow;

class HatchedEggData final : public Component {
public:
    Ref<Text> textProgress, textDescription, openButtonText;
    Ref<Button> openButton;
    Ref<Image> artifactIcon;
    Ref<GameObject> goldenRewardIcon;
    Ref<Text> goldenRewardCount;
    std::array<Ref<GameObject>, 4> eggs; ///< the models egg1 to egg4
    Ref<EggShow> anim;

    std::string _incubatorId;
    Ptr<FEgg> _egg;
    bool _showRequested = false;
    double _openedTime = 0;
    static inline double _lastZeroEggOpenTime = 0; ///< lasts for the process
    std::optional<CreatureType> _selectedCreatureType;
    bool _nextEggAutoOpen = false;

    /// The show routine, on the global host.
    static Routine Show(Ref<HatchedEggData> panel, std::string incubatorId, Ptr<FEgg> egg);
    void OpenEggOrChooseCreature();
    void ProceedEggOpening();
    void DoOpen();
    void ShowEggImage();
    void PlayEggAnim(std::string_view trigger);
    void SetNextEggAutoOpen(bool value) { _nextEggAutoOpen = value; }

    static bool IsZeroDistanceEgg(ItemType type);
    static bool IsBetterChancesEgg(ItemType type);
    /// Which of the four models (0 to 3) stands for the type; none for another type.
    static std::optional<int> ModelOf(ItemType type);

private:
    void Draw(const FEgg& egg);
    /// The end of an opening, whichever way it went: the panel goes and is free for the next egg.
    void EndOpening();
    void OnOpened(const Ptr<FHatchingResult>& result);
};

/// The world's hatched-egg panel shows the egg when it can; `autoOpen` opens it without a tap. Nothing while there is
/// no world screen.
void ShowHatchedEgg(std::string incubatorId, Ptr<FEgg> egg, bool autoOpen);

} // namespace KorvelithGo
