// One of the player's creatures in full: its strength, health, skills and model, and what can be done with it: rename,
// heal, look it up in the bestiary, give it away for candies, put it in a favourite group. The details screen shows
// it, and swipes between creatures with a second one.
#pragma once

#include "engine/Forward.h"
#include "protocol/Forward.h"
#include "shell/dialogs/DialogBehaviour.h"
#include "shell/widgets/InFlight.h"

#include <map>
#include <optional>
#include <string_view>

namespace KorvelithGo {

class AdditionalOptionsPanel;
class CreatureDetailsScreen;
class CreatureTierController;
class CreatureWrapper;
class EnhanceCreatureController;
class FavoriteGroupSelector;

/// A picture of an element behind the model, with its moving extras.
class CreatureDetailBackground final : public Component {
public:
    Ref<Box> img;
    std::vector<Ref<GameObject>> effects;
};

class CreatureDetailsPanel final : public DialogBehaviour {
public:
    using CloseHandler = Callback<void(Ptr<FUserCreature>)>;

    static constexpr Color COLOR_CP_BASE_BLACK = Color::Hex(0x000000);
    static constexpr Color COLOR_CP_BASE_WHITE = Color::Hex(0xFFFFFF);
    static constexpr Color COLOR_CP_INCREASED_BY_BUFF = Color::Hex(0x71B512);
    static constexpr Color COLOR_CP_INCREASED_BY_ARTIFACT = Color::Hex(0xE04040);
    static constexpr Color AvailablePriceColor = Color::Hex(0x282828);
    static constexpr Color DisabledPriceColor = Color::Hex(0xE2272D);
    static constexpr float MinLevelFiller = 0.1675f;
    static constexpr float MaxLevelFiller = 0.8325f;

    /// Closing calls `closeHandler`, with the creature or with null after a transfer.
    void ShowDetails(Ptr<FUserCreature> creature, CloseHandler closeHandler, bool sendUpdateOnTransfer);
    void UpdateStats();
    void UpdateStats(Ptr<FUserCreature> creature);
    /// `updateBg` is off on the second panel of a swipe.
    void UpdateStatsImpl(Ptr<FUserCreature> creature, bool updateBg);
    void EnableInteractablesAndSwiping(bool enable);

    static float CalcLevelFiller(const FUserCreature& creature);
    /// The highest level that the player's creatures may reach now.
    static int GetMaxMonsterLevel();
    /// Throws for a creature that cannot evolve.
    static std::pair<CreatureType, int> GetNextEvolution(const FUserCreature& creature);

    void SetCloseHandler(CloseHandler handler) { _onClose = std::move(handler); }
    const Ptr<FUserCreature>& GetCurrentCreature() const { return _creature; }
    /// Where the model looks from, once it has loaded.
    GameObject* SightPoint() const { return sightPlaceholder.Get(); }
    void SetSendUpdateOnTransfer(bool value) { _sendUpdateOnTransfer = value; }
    bool SendUpdateOnTransfer() const { return _sendUpdateOnTransfer; }

    void OnNameChangeStart();
    void OnHealStart();
    void OnCreatureClick();
    void OnMenuClick();
    void OnCreadex();
    void UpdateCreadex(Ptr<FCreadex> update);
    void OnTransfer();
    void OnFavoriteClick(int newGroup);
    void OnCloseClick();
    void OnResistDetails();
    void OnCreaturePowerUp();
    void OnCreatureEvolve();

    Ref<Text> cpValue, attackValue, healthValue, creatureName, candyType, hpValue, mainSkillName, mainSkillDps,
        mainSkillEps, chargedSkillName, chargedSkillDps, resistName, resistValue, totalDustValue, totalCandiesValue,
        powerUpDustPrice, powerUpCandiesPrice, evolveCandiesPrice;
    /// Why a power-up or an evolution cannot be had now, said before the player taps for it.
    Ref<Text> growthNote;
    Ref<Box> cpFiller, hpFiller;
    Ref<Button> creatureNameButton, healButton, resistDetailsButton, powerUpButton, evolveButton, closeButton,
        menuButton;
    Ref<Image> resistElement, candyTotal, candyPowerUp, candyEvolve;
    Ref<GameObject> twoCharges, threeCharges, evolveRow, creatureContainer, attackLuxury, staminaLuxury;
    Ref<CreatureDetailBackground> backgroundWind, backgroundWater, backgroundEarth, backgroundFire, backgroundDungeon;
    Ref<GameObject> elementWind, elementWater, elementEarth, elementFire, elementDungeon;
    Ref<AdditionalOptionsPanel> optionsPanel;
    Ref<CreatureTierController> tierController;
    Ref<CreatureDetailsScreen> detailsScreen;
    /// While it is active, a power-up show is running.
    Ref<GameObject> enhanceEffect;
    Ref<EnhanceCreatureController> enhanceController;
    Ref<FavoriteGroupSelector> favoriteSelector;
    bool swipingEnabled = true;

    std::map<ElementType, Ref<CreatureDetailBackground>> backgrounds;
    std::map<ElementType, Ref<GameObject>> _elements;

    void OnCreate() override;

private:
    bool IsEnhancing() const { return enhanceEffect && enhanceEffect->IsActive(); }
    void BuildModel(const FUserCreature& creature);
    static std::optional<std::string_view> PowerUpRefusal(const FUserCreature& creature);
    static std::string GrowthNote(const FUserCreature& creature);
    void OnModelLoaded(GameObject& model, bool loaded);
    /// Runs whether or not a panel is still there.
    static void OnRenamedAnywhere(Ptr<FUserCreature> updated);
    void OnPoweredUp(const Ptr<FUserCreatureUpdate>& reply);
    void OnEvolved(const Ptr<FUserCreature>& before, const Ptr<FUserCreatureUpdate>& reply);
    void OnGrowthFailed(const Ptr<FServiceError>& error);

    Ptr<FUserCreature> _creature;
    Ref<CreatureWrapper> _creatureModel;
    bool _modelAncient = false;
    CloseHandler _onClose;
    bool _sendUpdateOnTransfer = false;
    Ref<GameObject> sightPlaceholder;
    /// A power-up or an evolution has been asked for and not yet answered: its greyed buttons, which still click to say
    /// why not, then ask nothing, so that one growth is never sent twice.
    InFlight _growing;
    /// A transfer has been asked for and not yet answered: Transfer then asks nothing more, so that the creature is
    /// never sent twice.
    InFlight _transferring;
    /// Set by a tap on the bestiary link, and spent by the first copy of the bestiary that comes.
    bool _creadexAsked = false;
};

} // namespace KorvelithGo
