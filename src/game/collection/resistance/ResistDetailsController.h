// The resistance change: the offer for one creature, three slots for the creatures of its resisted element and tier
// that it absorbs, and the change itself, which the server draws within the offer's range. The sacrifice's effects
// play for at least five seconds.
#pragma once

#include "engine/Forward.h"
#include "protocol/Forward.h"
#include "shell/dialogs/DialogBehaviour.h"

#include <memory>

namespace KorvelithGo {

class CreatureTierController;
struct ResistDetailsWrapper;

/// The glow of a sacrifice on a picture: it swells in when started, and fades out over two seconds when finished.
class SacrificeEffect final : public Component {
public:
    static constexpr float finishSeconds = 2;

    void Start();
    void Finish();
};

class ResistSacrificeSlotButton final : public Component {
public:
    void SetData(std::shared_ptr<ResistDetailsWrapper> wrapper, int slotNumber);
    void OnSelectCreature();
    void StartEffects();
    void FinishEffects();
    bool HasEffect() const { return bool(effect); }

    Ref<Image> CreatureIcon;
    Ref<GameObject> SlotTier1, SlotTier2, SlotTier3;
    std::shared_ptr<ResistDetailsWrapper> detailsWrapper;
    int slot = 0;
    Ref<SacrificeEffect> effect;
};

class ResistDetailsController final : public DialogBehaviour {
public:
    using ModifiedHandler = Callback<void(Ptr<FUserCreature>)>;

    static constexpr double effectSeconds = 5;

    void ShowWithDetails(Ptr<FUserCreature> creature, Ptr<FResistModifyDetails> details,
                         ModifiedHandler onCreatureModified);
    void UpdateUI(Ptr<FUserCreature> creature, Ptr<FResistModifyDetails> details);
    void UpdateDetails();
    void UpdateModifyButton(bool enable);
    void OnResistModify();
    void Close();
    void StartEffects();
    void FinishEffects();
    bool HasEffect() const { return bool(effect); }
    const std::shared_ptr<ResistDetailsWrapper>& Wrapper() const { return detailsWrapper; }

    Ref<Image> CreatureIcon, SpecIcon;
    Ref<Text> Name, ResistDescr, GeneralDescr, ExpectedResultDescr, MatchingCreaturesDescr;
    std::vector<Ref<ResistSacrificeSlotButton>> SlotButtons;
    Ref<Button> ModifyButton;
    Ref<CreatureTierController> creatureTier;
    std::shared_ptr<ResistDetailsWrapper> detailsWrapper;
    ModifiedHandler onCreatureModified;
    Ref<SacrificeEffect> effect;

protected:
    void OnHide() override;

private:
    void Modify();
    /// Whatever has become of the dialog: the details and the caches learn of the change.
    static void ApplyEverywhere(const Ptr<FResistModifyResult>& result, const std::array<std::string, 3>& sacrificed,
                                const ModifiedHandler& onModified);
    Routine ShowResult(Ptr<FResistModifyResult> result, double started);
};

} // namespace KorvelithGo
