#include "shell/resources/Sprites.h"

#include "protocol/EnumTraits.h"
#include "shell/resources/IconResolver.h"

#include <unordered_map>

namespace KorvelithGo {
namespace {

/// Remembers a miss too, so that no key is looked for twice.
/// Keys may come from the server: one that would leave its family's folder, or the interface's pictures, names none.
TexturePtr Find(std::string_view folder, std::string_view key) {
    if (key.find_first_of("/\\") != key.npos) return nullptr;
    const std::string path = fmt::format("UI/Sprites/{}{}", folder, key);
    if (!IconResolver::IsCatalogueName(path)) return nullptr;
    static std::unordered_map<std::string, TexturePtr> known;
    const auto [entry, isNew] = known.try_emplace(path);
    if (isNew) entry->second = Texture::Load(entry->first);
    return entry->second;
}

template <class Key>
TexturePtr GetTexture(std::string_view folder, const Key& key) {
    const TexturePtr found = Find(folder, fmt::format("{}", key));
    return found ? found : Find("", "_default");
}

template <class Enum>
Enum Member(std::string_view name) {
    if (const std::optional<Enum> member = ParseEnum<Enum>(name)) return *member;
    throw std::invalid_argument(fmt::format("no such member: {}", name));
}

} // namespace

TexturePtr Sprites::GetCommonTexture(std::string_view name) {
    return name == "_default" ? Find("", name) : GetTexture("Common/", name);
}

TexturePtr Sprites::GetItemByName(std::string_view name) {
    return GetTexture("Items/icons/", name);
}

TexturePtr Sprites::GetItemByName(ItemType item) {
    return GetItemByName(EnumName(item));
}

TexturePtr Sprites::GetRuneSlot(std::string_view name) {
    return GetTexture("Items/RuneSlot/", fmt::format("{}_rune_slot", name));
}

TexturePtr Sprites::GetDonateByQuantity(int quantity) {
    return GetTexture("Donate/", quantity);
}

TexturePtr Sprites::GetTier(int tier) {
    return GetTexture("Tiers/", tier);
}

TexturePtr Sprites::GetTierLight(int tier) {
    return GetTexture("TiersLight/", tier);
}

TexturePtr Sprites::GetRecipeByName(std::string_view recipe) {
    return GetTexture("Recipes/", recipe);
}

TexturePtr Sprites::GetCandyByName(std::string_view name) {
    return GetTexture("Candy/", name);
}

TexturePtr Sprites::GetCandyByName(CreatureType type) {
    return GetCandyByName(EnumName(type));
}

TexturePtr Sprites::GetRewardedVideoOption(std::string_view name) {
    return GetTexture("RewardedVideo/", name);
}

TexturePtr Sprites::GetPersonalization(PersonalizedStop kind) {
    return GetTexture("PersonalizationIcons/", fmt::format("{}_personalization_icon", kind));
}

TexturePtr Sprites::GetBuff(BuffType buff) {
    return GetTexture("Buffs/", buff);
}

TexturePtr Sprites::GetBuff(std::string_view name) {
    return GetBuff(Member<BuffType>(name));
}

TexturePtr Sprites::GetInstantUseItem(InstantUseItem item) {
    return GetTexture("IntsantItems/", item);
}

TexturePtr Sprites::GetInstantUseItem(std::string_view name) {
    return GetInstantUseItem(Member<InstantUseItem>(name));
}

TexturePtr Sprites::GetElement(ElementType element) {
    return Find("ElementTypes/Medium/", EnumName(element));
}

TexturePtr Sprites::GetElementSmall(ElementType element) {
    return Find("ElementTypes/Small/", EnumName(element));
}

TexturePtr Sprites::GetAttackerTypeSmall(bool isAttacker) {
    return Find("AttackerTypes/", isAttacker ? "attacker_small" : "defender_small");
}

TexturePtr Sprites::JournalIcons(EventLogType event) {
    using enum EventLogType;
    switch (event) {
    case WIZARD_BATTLE_LIMIT_ENHANCED:
    case WIZARD_EXTRA_BATTLES:
    case WIZARD_BATTLE: return Find("Journal/", "WizardBattleIcon");
    case UPGRADE_BAG_BOUGHT: return Find("Items/icons/", "upgradeBag");
    case UPGRADE_STORAGE_BOUGHT: return Find("Items/icons/", "upgradeStorage");
    case CHEST_OPENED: return Find("Journal/", "Chest");
    case LEVEL_UP: return Find("Journal/", "XP");
    case DAILY_QUEST_COMPLETED:
    case WEEKLY_QUEST_COMPLETED: return Find("Journal/", "obelisk");
    case HARD_CURRENCY_BOUGHT: return Find("Common/", "coin_78x78");
    case CONTEST_COMPLETED: return Find("Journal/", "contest_completed");
    default: return nullptr;
    }
}

Color Sprites::GroupColor(int group) {
    switch (group) {
    case 1: return Color::Hex(0x00C300);
    case 2: return Color::Hex(0xFFCA00);
    case 3: return Color::Hex(0xFF4D2A);
    default: return colors::white.WithAlpha(0);
    }
}

} // namespace KorvelithGo
