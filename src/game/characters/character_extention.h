// Small behaviours that a template adds to a character.
#pragma once

#include "framework/utils/controller_base.h"
#include "framework/values/min_max.h"
#include "game/characters/damage_info.h"

namespace framework {
class EffectSpawner;
} // namespace framework

namespace game {

class CharacterExtention : public ControllerBase<Character> {
public:
    virtual Task Kill() { return {}; }
    /// The hero has reached the exit while this character is still on the board.
    virtual Task KillAtFinish(DamageInfo /*info*/) { return {}; }

    BOOST_DESCRIBE_CLASS(CharacterExtention, (ControllerBase<Character>), (), (), ())
};

class SpawnEffectCharacterExtention : public CharacterExtention {
public:
    void SpawnEffect(Vector3 position) const;
    /// These effects follow bones of the character's skeleton for `duration` seconds.
    void SpawnEffect(const std::string& boneName, float duration) const;
    void SpawnEffect(Ref<SceneObject> positionBone, Ref<SceneObject> rotationBone, float duration,
                     float rotationOffset) const;

private:
    Routine Follow(Ref<SceneObject> effect, Ref<SceneObject> positionBone, Ref<SceneObject> rotationBone,
                   float duration, float rotationOffset) const;

    Required<EffectSpawner> _effect;

    BOOST_DESCRIBE_CLASS(SpawnEffectCharacterExtention, (CharacterExtention), (), (), (_effect))
};

struct VisualStateInfo {
    MinMaxInt Health;
    int VisualState = 0;

    BOOST_DESCRIBE_CLASS(VisualStateInfo, (), (Health, VisualState), (), ())
};

/// Gives the animator the state of the first range that holds the character's health.
class VisualStatesCharacterExtention : public CharacterExtention {
public:
    void RefreshState() const;

private:
    void InitializeImpl() override;
    void DisposeImpl() override;

    std::vector<VisualStateInfo> _infos;

    BOOST_DESCRIBE_CLASS(VisualStatesCharacterExtention, (CharacterExtention), (), (), (_infos))
};

} // namespace game
