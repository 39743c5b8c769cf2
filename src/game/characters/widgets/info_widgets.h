// The numbers over a character: its health, its armour, and the turns until it attacks.
#pragma once

#include "engine/render/sprite_renderer.h"
#include "engine/tween/tween.h"
#include "framework/ui/animation/dynamic_ui_elements_sequence.h"
#include "framework/ui/widgets/text_universal.h"
#include "game/characters/character_info_controller.h"

namespace game {

class EnemyImplementation;

class HealthCharacterInfoController : public InfoController {
public:
    void Initialize(Ref<Character> character) override;
    void Dispose() override;

private:
    void Refresh();

    Required<TextUniversal> _healthText;
    Required<SceneObject> _root;

    BOOST_DESCRIBE_CLASS(HealthCharacterInfoController, (InfoController), (), (), (_healthText, _root))
};

/// The number counts down to nothing while its character is in the chain.
class MinimalSizeController : public InfoController {
public:
    void Initialize(Ref<Character> character) override;
    void Dispose() override;
    void SetSelected(bool isSelected) override;

private:
    void ShowNewSize(int size);
    void ShowArmorLeft();
    void ShowArmorHit(float taken);
    void SetText(int size);

    Required<TextUniversal> _minimalSizeText;
    Required<SceneObject> _minimalSizeRoot;
    /// Played when a hit takes armour, so that the badge is seen to lose it.
    Ref<DynamicUiElementsSequence> _armorHitDynamic;
    float _durationOfAccrual = 0.5f;

    int _currentValue = 0, _currentCounterValue = 0;
    bool _hasCounterTween = false;
    Tween _counterTween;

    BOOST_DESCRIBE_CLASS(MinimalSizeController, (InfoController), (), (),
                         (_minimalSizeText, _minimalSizeRoot, _armorHitDynamic, _durationOfAccrual))
};

class TimeToAttackInfoController : public InfoController {
public:
    void Initialize(Ref<Character> character) override;
    void Dispose() override;

private:
    void Refresh(int time, bool isForce);
    float ArcAt(int time) const;

    Required<TextUniversal> _timeToAttackText;
    Required<SceneObject> _timeToAttackRoot;
    Ref<SpriteRenderer> _timerSpriteRenderer;
    float _fillDuration = 0;

    int _fullTime = 0, _currentTime = 0;
    Subscription _timeChanges;
    Tween _fillTween;

    BOOST_DESCRIBE_CLASS(TimeToAttackInfoController, (InfoController), (), (),
                         (_timeToAttackText, _timeToAttackRoot, _timerSpriteRenderer, _fillDuration))
};

} // namespace game
