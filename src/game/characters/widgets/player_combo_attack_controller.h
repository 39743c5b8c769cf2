/*
 * Declares the banner's authored looks and timings beside the state of the one that is running.
 * Initialize subscribes to the level and Dispose undoes that; in between, the private handlers
 * choose a KillInfo, and one shared pair of roots shows it, so a new banner replaces the one
 * before.
 */
#pragma once

#include "engine/tween/tween.h"
#include "engine/ui/image.h"
#include "framework/shell/audio/audio_system_unit.h"
#include "framework/utils/tween_utils.h"
#include "game/characters/character_info_controller.h"

namespace game {

class Level;

/// The banner that praises a long chain or a sniper's kill. It keeps its pace in slow motion.
class PlayerComboAttackController : public InfoController {
public:
    struct KillInfo {
        /// The chain length from which it applies.
        int Count = 0;
        Ref<Sprite> Image;
        // Optional; without it the banner appears silently.
        Ref<AudioSystemUnit> Audio;

        BOOST_DESCRIBE_CLASS(KillInfo, (), (Count, Image, Audio), (), ())
    };

    void Initialize(Ref<Character> character) override;
    void Dispose() override;
    // Leaves the banner at its present scale, with nothing pending to show or hide it.
    void StopAll();

private:
    void PraiseRun();
    void PraiseShot(Ref<Character> victim);
    void TryShowKillInfo(const KillInfo& info, Vector3 position);
    void SwitchKillsVisibility(bool isActive, bool isAnimated);
    void ScaleAdditionalSprite(const TweenInfo& info);

    // Its Count is not compared with a chain, but must be above zero for the banner to show.
    KillInfo _sniperKillInfo;
    // In any order; of equal Counts the first wins.
    std::vector<KillInfo> _killInfos;
    Required<Image> _killInfoImage;
    Required<SceneObject> _killInfoRoot, _additionalSpriteRoot;
    float _yOffset = 0, _hideDelay = 0, _maxScale = 1;
    Curve _showCurve, _hideCurve;
    float _showDuration = 0, _hideDuration = 0, _additionalSpriteDelay = 0;
    TweenInfo _additionalSpriteScaleShowTween, _additionalSpriteScaleHideTween;

    Ref<Level> _level;
    // Set by PraiseShot, used up by the next PraiseRun.
    bool _isBossKilled = false;
    RoutineHandle _hideTimer, _additionalSpriteTimer;
    Tween _bannerTween, _additionalSpriteTween;

    BOOST_DESCRIBE_CLASS(PlayerComboAttackController, (InfoController), (), (),
                         (_sniperKillInfo, _killInfos, _killInfoImage, _killInfoRoot, _additionalSpriteRoot, _yOffset,
                          _hideDelay, _maxScale, _showCurve, _hideCurve, _showDuration, _hideDuration,
                          _additionalSpriteDelay, _additionalSpriteScaleShowTween, _additionalSpriteScaleHideTween))
};

} // namespace game
