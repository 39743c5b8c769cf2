// The names by which rewards, currency panels and loot find each other.
#pragma once

namespace framework {

namespace RewardTypes {

// These are character pointers, so == between two of them compares addresses; make one side a
// std::string or std::string_view to compare the text.
inline constexpr const char* None = "None";
// The text is "Main", not the constant's name, and the text is what gets compared.
inline constexpr const char* CurrencyMain = "Main";
inline constexpr const char* Premium = "Premium";
inline constexpr const char* Skin = "Skin";
inline constexpr const char* Key = "Key";
inline constexpr const char* Chest = "Chest";
inline constexpr const char* Build = "Build";
inline constexpr const char* Health = "Health";
inline constexpr const char* Armor = "Armor";
inline constexpr const char* InventorySniperBullet = "InventorySniperBullet";
inline constexpr const char* InventoryBomb = "InventoryBomb";
inline constexpr const char* TeleportationToken = "TeleportationToken";

} // namespace RewardTypes

namespace SkinTypes {
// Lower case, unlike the constant; ExampleSkinReward reports it as its type.
inline constexpr const char* Default = "default";
}

namespace RewardUiElementTag {
inline constexpr const char* Empty = "";
}

} // namespace framework
