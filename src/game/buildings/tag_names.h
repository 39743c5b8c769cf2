// The fixed keys that the game's code and its content share. Those that the framework uses too (LevelTypes,
// CameraTypes, EventKeys) come with it.
#pragma once

#include "framework/camera/camera_info.h"
#include "framework/levels/level_tags.h"
#include "framework/runtime/events_manager.h"
#include "framework/scene_kit/layer_utills.h"
#include "game/game.h"

namespace game {

namespace CurrencyUiControllerTag {
/// The currency fly that lands on the building.
inline constexpr const char* BuildingState = "building_state";
} // namespace CurrencyUiControllerTag

namespace PlayerSkinsNames {
inline constexpr const char* DefaultSkin = "BaseSkin";
inline constexpr const char* HelmetSkin = "Abilities/Helmet";
} // namespace PlayerSkinsNames

namespace LayerNames {
inline const LayerInfo Default{"Default"};
inline const LayerInfo Editor{"Editor"};
} // namespace LayerNames

} // namespace game
