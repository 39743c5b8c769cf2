// What the HUD shows of the hero: his hearts, and a flourish for a big kill.
#pragma once

#include "engine/animation/animator.h"
#include "engine/ui/image.h"
#include "framework/scene_kit/feedback/effects.h"
#include "game/hud/game_screen.h"

namespace game {

class PlayerHealthUIController : public HudComponent {
public:
    void Hide() override;
    void AddNewElement();
    void RefreshHealth(int currentHealth);

private:
    void Follow(const Ref<Level>& level) override;

    Required<Animator> _animator;
    Required<SceneObject> _hpSpawnRoot;
    Required<Image> _elementPrefab;
    /// Extra hearts are those above the starting health. A heart without a sprite is hidden.
    Ref<Sprite> _baseHealthSprite, _extraHealthSprite, _disableBaseHealthSprite, _disableExtraHealthSprite;

    std::vector<Ref<Image>> _healthElements;
    int _baseHealthCount = 0, _lastHealth = 0;

    BOOST_DESCRIBE_CLASS(PlayerHealthUIController, (HudComponent), (), (),
                         (_animator, _hpSpawnRoot, _elementPrefab, _baseHealthSprite, _extraHealthSprite,
                          _disableBaseHealthSprite, _disableExtraHealthSprite))
};

class PlayerAttackUiController : public HudComponent {
public:
    float Order() const override { return 10; }

private:
    void Follow(const Ref<Level>& level) override;

    Required<EffectSpawner> _specialAttackEffect;

    BOOST_DESCRIBE_CLASS(PlayerAttackUiController, (HudComponent), (), (), (_specialAttackEffect))
};

} // namespace game
