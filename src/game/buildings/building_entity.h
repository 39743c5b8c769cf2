#pragma once

#include "engine/animation/animator.h"
#include "engine/tween/tween.h"
#include "engine/ui/image.h"
#include "framework/ui/animation/dynamic_show_hide_ui_elements_sequence.h"
#include "framework/ui/animation/dynamic_ui_elements_sequence.h"
#include "framework/ui/widgets/text_universal.h"
#include "framework/values/changeable_value.h"
#include "game/game.h"

namespace game {

class BuildingEntity;

/// One stage of construction.
struct BuildingEntityInfo {
    Required<BuildingEntity> Prefab;
    double Price = 0;
    /// The prices of the stages before it, added up.
    double StartPrice = 0;

    BOOST_DESCRIBE_CLASS(BuildingEntityInfo, (), (Prefab, Price), (), ())
};

/// The price tag of a stage, which counts down while currency lands.
class BuildingEntityProgressElement : public Component {
public:
    void Initialize(Ref<BuildingEntity> entity);
    void AnimateChange(double change);
    void Dispose();

private:
    void Refresh();
    void ShowAmount(double amount) const;

    Required<TextUniversal> _text;
    float _animateChangeDuration = 0;

    Ref<BuildingEntity> _entity;
    Tween _addProgressTween;

    BOOST_DESCRIBE_CLASS(BuildingEntityProgressElement, (Component), (), (), (_text, _animateChangeDuration))
};

/// How a building looks while one of its stages is being paid for.
class BuildingEntity : public Component {
public:
    /// What has been put into this stage.
    ChangeableValue<double> CurrentValue;

    void Initialize(const BuildingEntityInfo& info);
    void Dispose();

    double AmountLeft() const { return _info.Price - CurrentValue.Value(); }
    double Price() const { return _info.Price; }
    /// Where flying currency lands.
    const Ref<SceneObject>& TargetCurrencyPoint() const { return _targetCurrencyPoint; }
    DynamicShowHideUiElementsSequence& ShowHideAnimation() { return _showHideAnimation; }

    /// `value` is what has been put into the whole building.
    void SetValue(double value) { CurrentValue.SetValue(value - _info.StartPrice); }
    void SwitchCollecting(bool isCollecting);
    void StartAddAmount(double amount);
    void Upgrade() { _animator->SetTrigger("Upgrade"); }
    void Complete(bool isForce) { _animator->SetTrigger(isForce ? "ForceComplete" : "Complete"); }

    /// Fills the part being paid for by `paid` of its price; the price tag calls it as it counts down.
    void ShowPaid(double paid) const;

private:
    Required<SceneObject> _targetCurrencyPoint;
    DynamicShowHideUiElementsSequence _showHideAnimation;
    Required<DynamicUiElementsSequence> _collectingAnimation;
    Ref<BuildingEntityProgressElement> _progressElement;
    /// The part being paid for, drawn solid and filled from the ground up by the share of its price that is paid.
    Ref<Image> _paidShare;
    Required<Animator> _animator;

    BuildingEntityInfo _info;

    BOOST_DESCRIBE_CLASS(BuildingEntity, (Component), (), (),
                         (_targetCurrencyPoint, _showHideAnimation, _collectingAnimation, _progressElement, _paidShare,
                          _animator))
};

/// On entering its state, sets an integer parameter at random, by which a graph picks one of several clips.
class RandomIdStateMachine : public StateMachineBehaviour {
public:
    void WhenStateEntered(Animator& animator, const AnimatorStateInfo& state) override;

private:
    std::string _parameterName;
    int _countAnimations = 0;

    BOOST_DESCRIBE_CLASS(RandomIdStateMachine, (StateMachineBehaviour), (), (), (_parameterName, _countAnimations))
};

} // namespace game
