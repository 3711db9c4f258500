// The interface's pictures, by family and key.
#pragma once

#include "protocol/Forward.h"
#include "shell/resources/Asset.h"

namespace KorvelithGo {

/// A key that names no shipped picture of its family gives the default picture. Keys may come from the server.
struct Sprites {
    static TexturePtr GetCommonTexture(std::string_view name);
    static TexturePtr GetItemByName(std::string_view name);
    static TexturePtr GetItemByName(ItemType item);
    static TexturePtr GetRuneSlot(std::string_view name);
    static TexturePtr GetDonateByQuantity(int quantity);
    static TexturePtr GetTier(int tier);
    static TexturePtr GetTierLight(int tier);
    static TexturePtr GetRecipeByName(std::string_view recipe);
    static TexturePtr GetCandyByName(std::string_view name);
    static TexturePtr GetCandyByName(CreatureType type);
    static TexturePtr GetRewardedVideoOption(std::string_view name);
    static TexturePtr GetPersonalization(PersonalizedStop kind);
    /// The text forms throw for a text that names no member.
    static TexturePtr GetBuff(BuffType buff);
    static TexturePtr GetBuff(std::string_view name);
    static TexturePtr GetInstantUseItem(InstantUseItem item);
    static TexturePtr GetInstantUseItem(std::string_view name);

    /// These give null rather than the default picture.
    static TexturePtr GetElement(ElementType element);
    static TexturePtr GetElementSmall(ElementType element);
    static TexturePtr GetAttackerTypeSmall(bool isAttacker);
    /// Null for an event with no picture of its own.
    static TexturePtr JournalIcons(EventLogType event);

    /// Of a favourite group; transparent for none.
    static Color GroupColor(int group);

    GameObjectAsset healEffect{"UI/items/UI_heal"};
    GameObjectAsset resurectionEffect{"UI/items/UI_resurection"};
    GameObjectAsset sacrificeMasterEffect{"UI/items/UI_sacrifice_master"};
    GameObjectAsset sacrificeVictimEffect{"UI/items/UI_sacrifice_victim"};
    Texture2DAsset menuBestiary{"UI/Sprites/Menu/menuCreadex"};
    Texture2DAsset menuDate{"UI/Sprites/Menu/menuDate"};
    Texture2DAsset menuGroup1{"UI/Sprites/Menu/group1"};
    Texture2DAsset menuGroup2{"UI/Sprites/Menu/group2"};
    Texture2DAsset menuGroup3{"UI/Sprites/Menu/group3"};
    Texture2DAsset menuName{"UI/Sprites/Menu/menuName"};
    Texture2DAsset menuCp{"UI/Sprites/Menu/menuCp"};
    Texture2DAsset menuHeal{"UI/Sprites/Menu/menuHeal"};
    Texture2DAsset defaultQuestIcon{"UI/quest/quest_icon_166"};
    Texture2DAsset loadingBackground{"UI/Sprites/loadingBg"};
    Texture2DAsset libraryIcon{"UI/Sprites/Journal/library"};
    Texture2DAsset wizardBattleIcon{"UI/Sprites/Journal/WizardBattleIcon"};
};

} // namespace KorvelithGo
