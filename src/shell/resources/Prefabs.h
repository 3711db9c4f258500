// The catalogue of what ships with the game, so that no feature spells the path of a screen or a panel.
#pragma once

#include "protocol/Forward.h"
#include "shell/resources/Asset.h"
#include "shell/resources/Sprites.h"

namespace KorvelithGo {

class Creatures;
class TextureResources;

struct Screens {
    GameObjectAsset operator[](ClientScreen screen) const;
};

struct InterfaceItems {
    GameObjectAsset egg{"UI/items/EggItem"};
    GameObjectAsset incubator{"UI/items/IncubatorTile"};
    GameObjectAsset creatureTile{"UI/items/CreatureTile"};
    GameObjectAsset tierBadge{"UI/items/TierBadge"};
};

struct InterfaceQuest {
    GameObjectAsset obeliskPanel{"UI/quest/ObeliskPanel"};
    GameObjectAsset infoPanel{"UI/quest/QuestPanel"};
    GameObjectAsset questResultScreen{"UI/quest/QuestResultScreen"};
    GameObjectAsset tutorQuestDetails{"UI/quest/TutorQuestDetailsPanel"};
    GameObjectAsset tutorQuestCompleted{"UI/quest/TutorQuestRewardPanel"};
};

struct Interfaces {
    InterfaceItems items;
    InterfaceQuest quest;
    GameObjectAsset loginPanel{"UI/LoginPanel"};
    GameObjectAsset avaSmallPanel{"UI/AvaSmallPanel"};
    GameObjectAsset storagePanel{"UI/Storage"};
    GameObjectAsset creaturesHeal{"UI/CreaturesHealMain"};
    GameObjectAsset arenaPanel{"UI/ArenaPanel"};
    GameObjectAsset dungeonShopPanel{"UI/DungeonShopPanel"};
    GameObjectAsset encounterPanel{"UI/EncounterPanel"};
    GameObjectAsset activePointPanel{"UI/ActivePointPanel"};
    GameObjectAsset chestPanel{"UI/ChestPanel"};
    GameObjectAsset shopPanel{"UI/ShopPanel"};
    GameObjectAsset modalDialog{"UI/ModalDialog"};
    GameObjectAsset newsDialog{"UI/NewsDialog"};
    GameObjectAsset toastDialog{"UI/ToastDialog"};
    GameObjectAsset fadeNotification{"UI/FadeNotification"};
    GameObjectAsset candieNotification{"UI/CandieNotification"};
    GameObjectAsset licenceDialog{"UI/LicenceDialog"};
    GameObjectAsset eulaDialog{"UI/EulaDialog"};
    GameObjectAsset creadexPanel{"UI/CreadexPanel"};
    GameObjectAsset itemsPanel{"UI/ItemsPanel"};
    GameObjectAsset artifactNotificationPanel{"UI/ArtifactNotificationPanel"};
    GameObjectAsset selectAlliancePanel{"UI/SelectAlliancePanel"};
    GameObjectAsset contestRatingAwardPanel{"UI/ContestRatingAwardScreen"};
    GameObjectAsset debugPanel{"UI/DebugPanel"};
    GameObjectAsset eggDetails{"UI/EggDetails"};
    GameObjectAsset hatchedEgg{"UI/EggOpeningPanel"};
    GameObjectAsset magicDialog{"UI/MagicDialog"};
    GameObjectAsset mainMenuDialog{"UI/MainMenuDialog"};
    GameObjectAsset mentorship{"UI/MentorshipPanel"};
    GameObjectAsset collectorRating{"UI/CollectorRatingPanel"};
    GameObjectAsset contestRating{"UI/ContestRatingPanel"};
    GameObjectAsset wizardRating{"UI/WizardRatingPanel"};
    GameObjectAsset ratingSelection{"UI/RatingSelectionPanel"};
    GameObjectAsset roost{"UI/RoostPanel"};
    GameObjectAsset worldBuffs{"UI/WorldBuffs"};
    GameObjectAsset accountBuffs{"UI/AccountBuffs"};
    GameObjectAsset wizardBuffs{"UI/WizardBuffs"};
    GameObjectAsset TextInputDialog{"UI/TextInputDialog"};
    GameObjectAsset NicknamePanel{"UI/NicknamePanel"};
    GameObjectAsset radarPanel{"UI/RadarPanel"};
    GameObjectAsset journalPanel{"UI/JournalPanel"};
    GameObjectAsset buddyPanel{"UI/BuddyPanel"};
    GameObjectAsset activeObjectsList{"UI/ActiveObjectsList"};
    GameObjectAsset passwordPanel{"UI/PasswordPanel"};
    GameObjectAsset settingsPanel{"UI/SettingsPanel"};
    GameObjectAsset infoPanel{"UI/InfoPanel"};
    GameObjectAsset rewardedVideoPanel{"UI/RewardedVideoPanel"};
    GameObjectAsset rewardedVideoDialogPanel{"UI/RewardedVideoDialogPanel"};
    GameObjectAsset returnRunAwayCreatureRewardedVideoDialogPanel{"UI/ReturnRunAwayCreatureRewardDialog"};
    GameObjectAsset rewardedVideoResultPanel{"UI/RewardedVideoResultPanel"};
    GameObjectAsset rewardedVideoCpBuffResultPanel{"UI/RewardedVideoCpBuffResultPanel"};
    GameObjectAsset levelUpPanel{"UI/LevelUpPanel"};
    GameObjectAsset layerUpPanel{"UI/LayerUpPanel"};
    GameObjectAsset putBuildingPanel{"UI/PutBuildingPanel"};
    GameObjectAsset recipeListPanel{"UI/Magic/RecipeListPanel"};
    GameObjectAsset altarPanel{"UI/Magic/AltarPanel"};
    GameObjectAsset resistDetailsPanel{"UI/ResistDetailsPanel"};
    GameObjectAsset selectRecipe{"UI/Magic/SelectRecipe"};
    GameObjectAsset usePotionPanel{"UI/UsePotionPanel"};
    GameObjectAsset remasterPanel{"UI/RemasterPanel"};
    GameObjectAsset ingameNotification{"UI/IngameNotification"};
    GameObjectAsset dailyStreakPanel{"UI/DailyStreakPanel"};
    GameObjectAsset rateUsDialog{"UI/RateUsDialog"};
};

struct AncientMapEffects {
    GameObjectAsset operator[](ElementType element) const;
};

struct Particles {
    GameObjectAsset catchCreature{"Particles/FX_target"};
    GameObjectAsset creatureOnFeed{"Particles/p_FX_feed"};
    GameObjectAsset creatureOnFeedReaction{"Particles/p_FX_feedReaction"};
    GameObjectAsset creatureOnFeedHitting{"Particles/p_FX_feedHitting"};
    GameObjectAsset protectedArena{"Particles/p_FX_buildingShield"};
    GameObjectAsset incenseEffect{"Particles/p_FX_pheromone"};
    GameObjectAsset capturableBattleEffect{"Particles/p_FX_buildingAttack"};
    GameObjectAsset armageddonHitEffect{"Particles/p_altarArmageddonHit"};
    GameObjectAsset castSpellEffectArmageddon{"Particles/p_altarCastArmageddon"};
    GameObjectAsset castSpellEffectDefault{"Particles/p_altarCastSpell"};
    AncientMapEffects ancientMapEffects;
};

class Prefabs {
public:
    static constexpr Screens screens{};
    static constexpr Interfaces ui{};
    static constexpr Particles particles{};
    static constexpr Sprites sprites{};

    /// What comes in bundles from the game server.
    static Creatures& creatures();
    static TextureResources& textures();
    /// Once the server has been chosen.
    static void Init();
};

} // namespace KorvelithGo
