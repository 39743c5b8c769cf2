// What an occupant is drawn in front of, and how it blinks and dims.
#pragma once

#include "engine/render/drawable.h"
#include "engine/tween/tween.h"
#include "framework/utils/tween_utils.h"
#include "game/characters/damage_info.h"

namespace engine {
class Skeleton;
} // namespace engine

namespace game {

struct BlinkInfo {
    bool CanBlinking = false;
    float SwitchDelay = 0;
    /// Switches, not flashes: an odd count ends lit.
    int BlinkCount = 0;
    float DefaultValue = 0, BlinkValue = 0;

    static void Apply(Material& material, float value) { material.emissionIntensity = value; }

    BOOST_DESCRIBE_CLASS(BlinkInfo, (), (CanBlinking, SwitchDelay, BlinkCount, DefaultValue, BlinkValue), (), ())
};

class VisualController : public Object {
public:
    virtual void Initialize();
    virtual void Dispose();

    int DefaultVisualLayer() const { return _defaultVisualLayer; }
    void ChangeVisualLayer(int layer) const;
    /// The default layer, or else the one for falling in above or below the hero.
    void ChangeVisualLayer(bool isDefault, bool isAbovePlayer) const;
    void SwitchActivity(bool isActive) const;
    void PlayBlinking();
    void ResetBlink() const { SetBlinkValue(_blinkInfo.DefaultValue); }

private:
    Routine Blink();
    void SetBlinkValue(float value) const;

    BlinkInfo _blinkInfo;
    std::vector<Ref<Drawable>> _renderers;
    int _fallingAbovePlayerVisualLayer = 10, _fallingBelowPlayerVisualLayer = 4;
    Ref<SortingGroup> _sortingGroup;

    RoutineHandle _blinking;
    int _defaultVisualLayer = 0;

    BOOST_DESCRIBE_CLASS(VisualController, (), (), (),
                         (_blinkInfo, _renderers, _fallingAbovePlayerVisualLayer, _fallingBelowPlayerVisualLayer,
                          _sortingGroup))
};

class CharacterVisualController : public VisualController {
public:
    void SetCharacter(Ref<Character> character) { _character = std::move(character); }
    void Initialize() override;
    void Dispose() override;

    /// Dims a character that is left out of a selection. A time of -1 is the authored one.
    void SetBlackout(bool isBlackout, float time = -1);
    void ResetBlackout() { SetBlackout(false, _resetBlackoutDuration); }
    void SetHelmetSkin(bool isActive);

private:
    void ReactToDamage();

    DamageReactionType _reactionType = DamageReactionType::None;
    TweenInfo _damageScaleTweenInfo;
    Ref<Skeleton> _skeleton;
    /// What the blackout dims; usually the figure's sorting group.
    Ref<Drawable> _meshRenderer;
    float _blackout = 0.45f, _blackoutDuration = 0.45f, _resetBlackoutDuration = 0.45f;
    float _showHelmetDelay = 0, _hideHelmetDelay = 0;

    Ref<Character> _character;
    Tween _damageScaleTween, _blackoutTween;
    RoutineHandle _helmetChange;

    BOOST_DESCRIBE_CLASS(CharacterVisualController, (VisualController), (), (),
                         (_reactionType, _damageScaleTweenInfo, _skeleton, _meshRenderer, _blackout, _blackoutDuration,
                          _resetBlackoutDuration, _showHelmetDelay, _hideHelmetDelay))
};

} // namespace game
