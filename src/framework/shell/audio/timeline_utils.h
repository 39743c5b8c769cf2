// Mutes the audio tracks of a timeline player by the sound switches of the audio systems.
#pragma once

#include "engine/timeline/timeline_player.h"
#include "framework/framework.h"

namespace framework {

namespace TimelineUtils {

/// Mutes (true) or unmutes every audio track of the player's timeline. With rebuilding, the change is heard at once and
/// the player stays at its time. A player whose asset is not a timeline is left alone.
void SwitchMuting(TimelinePlayer& player, bool isActive, bool withRebuilding = true);
/// Mutes the audio tracks exactly when the sound effects are off.
void SwitchEnablingLikeSfx(TimelinePlayer& player, bool withRebuilding = true);
/// Mutes the audio tracks exactly when the music is off.
void SwitchEnablingLikeAudio(TimelinePlayer& player, bool withRebuilding = true);

} // namespace TimelineUtils

} // namespace framework
