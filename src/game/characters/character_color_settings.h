#pragma once

#include "engine/assets/asset.h"
#include "engine/render/particle_system.h"
#include "game/characters/damage_info.h"

namespace game {

/// One colour that an enemy can have.
class CharacterColorSettings : public Asset {
public:
    ColorTypes ColorType = ColorTypes::None;
    engine::Color Color = engine::Color::White();
    int AnimatorColorIndex = 0;
    Ref<ParticleSystem> KickEffectInfo, KillEffectInfo, InventoryBombDamageEffect, InventorySniperDamageEffect,
        KillScreenEffect;
    /// Also what a chain matches enemies by.
    std::string SkinName;

    BOOST_DESCRIBE_CLASS(CharacterColorSettings, (Asset),
                         (ColorType, Color, AnimatorColorIndex, KickEffectInfo, KillEffectInfo,
                          InventoryBombDamageEffect, InventorySniperDamageEffect, KillScreenEffect, SkinName),
                         (), ())
};

} // namespace game
