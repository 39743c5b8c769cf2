/*
 * Spawns effects that are placed once or follow skeleton bones, and keeps the animator's health
 * state in step with the character's health. The bone overloads lead into the Follow routine,
 * which is started on the character. The health part refreshes once at the start and again on each
 * health change until it is disposed.
 */
#include "game/characters/character_extention.h"

#include "engine/animation/skeleton.h"
#include "framework/scene_kit/feedback/effects.h"
#include "framework/utils/math_utils.h"
#include "game/characters/character.h"

namespace game {

void SpawnEffectCharacterExtention::SpawnEffect(Vector3 position) const {
    if (const auto spawned = _effect->Spawn())
        spawned->Effect->GetSceneObject().SetPosition(position);
}

void SpawnEffectCharacterExtention::SpawnEffect(const std::string& boneName, float duration) const {
    const Ref<SceneObject> bone = Main()->GetBone(boneName);
    SpawnEffect(bone, bone, duration, 0);
}

void SpawnEffectCharacterExtention::SpawnEffect(Ref<SceneObject> positionBone, Ref<SceneObject> rotationBone,
                                                float duration, float rotationOffset) const {
    if (const auto spawned = _effect->Spawn())
        Main()->StartRoutine(
            Follow(&spawned->Effect->GetSceneObject(), positionBone, rotationBone, duration, rotationOffset));
}

Routine SpawnEffectCharacterExtention::Follow(Ref<SceneObject> effect, Ref<SceneObject> positionBone,
                                              Ref<SceneObject> rotationBone, float duration,
                                              float rotationOffset) const {
    // Read once, so the effect follows the bones relative to where the character stood at the
    // start.
    const Vector3 origin = Main()->WorldPosition();
    // Time is counted in fixed steps: a duration of 0.5 with a step of 0.25 places the effect
    // twice, and a duration of 0 never does.
    for (float elapsed = 0; elapsed < duration; elapsed += Time::FixedDelta()) {
        const Vector2 bone = Main()->GetSkeleton()->BonePosition(positionBone);
        effect->SetPosition(origin + Vector3(bone.x, bone.y, 0));
        Vector3 angles = effect->EulerAngles();
        angles.z = rotationBone->LocalEulerAngles().z + rotationOffset;
        effect->SetEulerAngles(angles);
        co_await Wait::FixedStep();
    }
}

void VisualStatesCharacterExtention::InitializeImpl() {
    RefreshState();
    Main()->GetHealthController().OnCurrentHealthChanged.Add(this, [this](float) { RefreshState(); });
}

void VisualStatesCharacterExtention::DisposeImpl() {
    Main()->GetHealthController().OnCurrentHealthChanged.RemoveAll(this);
}

void VisualStatesCharacterExtention::RefreshState() const {
    // Rounded because the ranges hold whole numbers: 2.7 is looked up as 3.
    const int health = MathUtils::RoundToInt(Main()->GetHealthController().HealthVitality()->CurrentValue());
    auto match =
        std::ranges::find_if(_infos, [health](const VisualStateInfo& info) { return info.Health.IsInside(health); });
    // With no matching range, the animator keeps its previous state.
    if (match != _infos.end())
        Main()->GetAnimatorController().SetHealth(match->VisualState);
}

} // namespace game
