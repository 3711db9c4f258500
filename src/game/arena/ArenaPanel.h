// The arena and library dialog: the building with its level, owner, protection and buffs, its defenders on a podium
// carousel, and what the player may do there: add or remove a defender, choose attackers, fight, watch a video for a
// buff, rename it, mark it and open its place in a web map. The server decides every rule; the dialog reflects them.
#pragma once

#include "game/arena/ArenaRules.h"
#include "protocol/Forward.h"
#include "shell/dialogs/DialogBehaviour.h"
#include "shell/widgets/InFlight.h"

namespace engine {
class Button;
class Text;
class Box;
} // namespace engine

namespace KorvelithGo {

class ArenaCreatureController;
class ArenaInterfaceMarkers;
class CreaturePodium;
class CreatureTileController;
class CreatureWrapper;
class TextTimer;

class ArenaPanel final : public DialogBehaviour {
public:
    static constexpr Color BlueHeaderBg = Color::Hex(0x4B53EE), RedHeaderBg = Color::Hex(0xEE4B4B);
    static constexpr Color BlueLevelBg = Color::Hex(0x4B6AEE), RedLevelBg = Color::Hex(0xEE4B4B);
    static constexpr Color BlueOwnerName = Color::Hex(0x519EFF), RedOwnerName = Color::Hex(0xEE4B4B);
    static constexpr float slideSeconds = 0.5f;
    static constexpr float backgroundAlpha = 197.0f / 255;

    /// The open dialog, or none.
    static ArenaPanel* Open();

    using DialogBehaviour::Show;
    void Show(Ptr<FArenaDetails> details);
    void Close() { Hide(); }
    /// The close button, and the back key: nothing while a fight is being started, which then starts from here.
    void CloseByPlayer();
    const Ptr<FArenaDetails>& Data() const { return _data; }

    void UpdateForm(const Ptr<FArenaDetails>& details, bool tooFar);
    bool isTooFar() const;
    void ShowErrorAndReloadArena(const Ptr<FServiceError>& error);
    void OnAllianceSelected(AllianceType type);

    // Buttons
    void Fight();
    void CloseSelection();
    void OnNameChangeStart();
    void SetFavorite(bool flag);
    void OpenInMapApp();
    void AddUnit();
    void RemoveCreatureFromArena();
    void OnSwipeLeft();
    void OnSwipeRight();
    void ShowRewardedVideo(const std::string& rewardId);
    void SelectCreatues();

    // The carousel
    void OnSwipe(int dir, CreaturePodium& targetPodium, ArenaCreatureController& targetUi);
    int CurrentIndex() const { return _currentIndex; }
    bool SwipeInProgress() const { return _swipeInProgress; }

    // The attacker slots
    void ShowPossibleAttackers(const Ptr<FUserCreaturesList>& creatures);
    void OnCreatureClick(CreatureTileController& tile, const Ptr<FUserCreature>& cr, int cellIndex);
    const ArenaRules::AttackerSlots& SelectedAttackers() const { return _selectedAttackers; }
    /// The chooser of one slot of any slot grid, the duel lobby's too: opens the storage on the creatures that may
    /// attack and puts the chosen one in the pressed slot, editing `selectedAttackers` and the grid's tiles in place.
    /// `cr` is the creature in the slot, or none for an empty one; `creaturesList` none lets the storage use its own.
    /// The slot list must live as long as the grid.
    static void OnCreatureClick(CreatureTileController& tile, const Ptr<FUserCreature>& cr, int cellIndex,
                                ArenaRules::AttackerSlots& selectedAttackers, GameObject& attackersGrid,
                                const std::string& sortOrderStorageTag, const Ptr<FUserCreaturesList>& creaturesList,
                                bool forceUpdate);
    /// The grid's tile that shows the creature, or none.
    static CreatureTileController* GetCreatureTile(const std::string& id, GameObject& attackersGrid);

    void OnAvatarChanged(const Ptr<FAvaUpdate>& avatarUpdate);

    Ref<Text> arenaLevelText, arenaExperience, errorMsg, addUnitRemoteText, positionLatitude, positionLongitude, title;
    Ref<TextTimer> addUnitDisabledCountdown, addUnitRemoteCountdown, arenaProtectionTimer,
        arenaProtectionTimerForAttacker, defenderCpBuffTimer;
    Ref<Button> addUnitButton, fightButton, selectButton;
    Ref<GameObject> addUnitRemoteCountBg, arenaProtection, arenaProtectionForAttacker, attackersPanel, attackersList;
    Ref<Box> background, headerBg, levelBg, prestigeBg;
    Ref<GameObject> ErrorBg, favorite, notFavorite, noDefenders;
    /// Over the dialog while a fight is asked for: what opens then would stay over the battle.
    Ref<GameObject> fightShield;
    Ref<ArenaCreatureController> arenaCreatureUi, _additionalCreatureUi;
    Ref<ArenaInterfaceMarkers> interfaceMarkers;
    Ref<CreaturePodium> mainPodium, additionalPodium;
    // Buffs and videos
    Ref<GameObject> defenderCpBuff, defenderCpRewardButtonCounter, defenderCpRewardButtonTimer, attackerCpBuff,
        prestigeBuff;
    Ref<Text> attackerCpBuffValue, defenderCpCounterText, defenderCpTimerText;
    Ref<Button> defenderCpRewardButton, attackerCpRewardButton, prestigeRewardButton;

    void OnCreate() override;
    void OnStart() override;
    void OnEnable() override;
    void OnDisable() override;

protected:
    void OnHide() override;

private:
    ArenaRules::Relation RelationToPlayer() const;
    /// Whether that building is on view: a late reply about another, or about one the player has closed, must neither
    /// take the panel over nor open it again.
    bool IsShowing(const std::string& buildingId) const;
    void ResetCarousel();
    void UpdateFormBackground(const FArenaDetails& details);
    void ApplyForm(const FArenaDetails& details, const ArenaRules::Form& form, bool tooFar);
    void ApplyProtection(const FArenaDetails& details, const ArenaRules::Form& form, bool tooFar);
    void ShowError(const std::optional<std::string>& text);
    void RebuildMarkers();
    void FillInfo(ArenaCreatureController& ui, const FDefenderDetails& defender);
    void PlaceModels(CreaturePodium& podium, const FDefenderDetails& defender);
    Routine MovePodiums(int newIndex);
    void CancelSlide();
    void UpdateLabels();
    void UpdateRewardInfo(ArenaCreatureController& controller);
    void UpdateRewardButtons();
    void EnableRewardButtons(bool value);
    static void EnableRewardButton(Button& button, bool value);
    void OnDefenderSelected(CreatureTileController& creatureTile);
    void AddDefenderToArena(const std::string& creatureId);
    /// While a fight is asked for, nothing on the dialog acts; a refusal lets it act again.
    void HoldForFight(bool hold);
    void OnFightStarted(Ptr<FFightUpdate> fight);
    void OnDetailsRefreshed(Ptr<FArenaDetails> details);
    CreatureTileController& MakeSlotTile();
    void SetSlotAction(CreatureTileController& tile, const Ptr<FUserCreature>& cr, int cellIndex);

    Ptr<FArenaDetails> _data;
    ArenaRules::AttackerSlots _selectedAttackers;
    bool prevIsTooFar = false;
    bool _fightInProgress = false;
    Ref<CreatureWrapper> _creatureModel;
    int _currentIndex = 0;
    /// The defender on view, or the one sliding into view.
    std::optional<std::string> _shownDefender;
    Vec2 _leftPodiumPos{0}, _rightPodiumPos{0}, _middlePodiumPos{0};
    bool _swipeInProgress = false;
    /// A defender has been sent and not yet answered: the add button then asks nothing more, so that no second
    /// creature is chosen for the same place.
    InFlight _addingDefender;
    /// The same for taking the player's defender back.
    InFlight _removingDefender;
    RoutineHandle _slide;
};

} // namespace KorvelithGo
