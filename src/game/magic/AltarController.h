// An altar, opened: its spell, the rune slots that anyone who may open it fills, and the owner's cast and change. It
// asks the server for the altar's state every few seconds while it is open.
#pragma once

#include "engine/Forward.h"
#include "protocol/Forward.h"
#include "shell/dialogs/DialogBehaviour.h"
#include "shell/widgets/InFlight.h"

namespace KorvelithGo {

class InteractiveButton;

class RuneSlotButton final : public Component {
public:
    static constexpr Color HalfAlpa{1, 1, 1, 0.5f};

    Ref<Text> owner;
    Ref<Image> rune;
    Ref<Graphic> bg;

    void SetData(Ptr<FAltarDetails> altarDetails, std::optional<std::string> altarPasswordHash, int slot);
    void PutOrTakeRune();

private:
    int _slot = 0;
    std::optional<std::string> _altarPasswordHash;
    Ptr<FAltarDetails> _altarDetails;
    /// A rune put or taken and not yet answered: the slot then asks nothing more.
    InFlight _sending;
};

class AltarController final : public DialogBehaviour {
public:
    static constexpr float UpdatePeriodSec = 5;

    /// The world screen's dialog, made on first use.
    static AltarController& Get();
    /// The one that exists; null before the first altar opens.
    static AltarController* Existing();

    Ref<Image> recipeImg;
    Ref<Text> spellName, spellDescr, ownerNickName;
    std::vector<Ref<RuneSlotButton>> runeButtons;
    Ref<InteractiveButton> castButton, changeSpellButton;
    Ref<GameObject> ownerNickNameContainer;

    void ShowWithDetails(std::optional<std::string> passwordHash, Ptr<FAltarDetails> altarDetails);
    void UpdateDetails(Ptr<FAltarDetails> altarDetails);
    /// Details that come by themselves (a poll, a rune, a new spell): only while the dialog shows that altar.
    void TryUpdateDetails(Ptr<FAltarDetails> altarDetails);
    void OnSpellCastDone(Ptr<FUpdate> update);
    void CastSpell();
    void ChangeSpell();
    void DoChangeSpell(RecipeType recipe);
    void OpenShop();

    void OnFrame() override;

protected:
    void OnHide() override;

private:
    static inline Ref<AltarController> i;

    std::optional<std::string> _passwordHash;
    Ptr<FBuildingRequest> _altarRequest;
    double _lastUpdateTime = 0;
    /// A cast has been asked for and not yet answered: the cast button then asks nothing more, so that the runes in
    /// the slots are spent by one cast.
    InFlight _casting;
};

} // namespace KorvelithGo
