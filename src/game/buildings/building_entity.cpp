/*
 * Shows the payment of one stage: its price tag, the filled share of its picture and its
 * animations. CurrentValue holds what is booked, and its changes refresh both tag and fill. While
 * currency is landing, a tween moves the display ahead of the booked value, until the next change
 * of that value ends it.
 */
#include "game/buildings/building_entity.h"

#include "engine/core/random.h"
#include "engine/tween/tweens.h"
#include "framework/utils/string_utils.h"

namespace game {

void BuildingEntityProgressElement::Initialize(Ref<BuildingEntity> entity) {
    _entity = std::move(entity);
    _entity->CurrentValue.OnValueChangedEvent.Add(this, [this] { Refresh(); });
    Refresh();
}

void BuildingEntityProgressElement::AnimateChange(double change) {
    _addProgressTween.Kill();
    const double left = _entity->AmountLeft();
    // Only the display moves here. With a price of 150 and 100 left, a change of 30 counts the tag
    // from 100 to 70 and the fill from 50 to 80 paid.
    _addProgressTween = Tweens::FromTo(this, left, left - change, _animateChangeDuration,
                                       [this](double amount) { ShowAmount(amount); });
}

void BuildingEntityProgressElement::Dispose() {
    _addProgressTween.Kill();
    if (const Ref<BuildingEntity> entity = std::exchange(_entity, {}))
        entity->CurrentValue.OnValueChangedEvent.RemoveAll(this);
}

void BuildingEntityProgressElement::Refresh() {
    // A tween left running would keep overwriting the booked amount with its own steps.
    _addProgressTween.Kill();
    ShowAmount(_entity->AmountLeft());
}

void BuildingEntityProgressElement::ShowAmount(double amount) const {
    _text->SetText(StringUtils::BigNumberToString(amount, 3, true), false);
    _entity->ShowPaid(_entity->Price() - amount);
}

void BuildingEntity::Initialize(const BuildingEntityInfo& info) {
    _info = info;
    CurrentValue.OnValueChangedEvent.Add(this, [this] {
        if (_progressElement && AmountLeft() == 0)
            _progressElement->SetActive(false);
        ShowPaid(CurrentValue.Value());
    });
    ShowPaid(CurrentValue.Value());
    _showHideAnimation.Create();
    _collectingAnimation->Create();
    if (_progressElement)
        _progressElement->Initialize(this);
}

void BuildingEntity::Dispose() {
    CurrentValue.OnValueChangedEvent.RemoveAll(this);
    _showHideAnimation.Close();
    _collectingAnimation->Close();
    if (_progressElement)
        _progressElement->Dispose();
}

void BuildingEntity::ShowPaid(double paid) const {
    // A free stage shows an empty fill, which avoids dividing by zero; 50 paid of 200 fills a
    // quarter.
    if (_paidShare)
        _paidShare->SetFillAmount(_info.Price > 0 ? static_cast<float>(paid / _info.Price) : 0);
}

void BuildingEntity::SwitchCollecting(bool isCollecting) {
    _animator->SetBool("Build", isCollecting);
    if (isCollecting)
        _collectingAnimation->AnimateShow();
    else
        _collectingAnimation->ForceSetTargetValue(AnimationTargetValueType::Start);
}

void BuildingEntity::StartAddAmount(double amount) {
    if (_progressElement)
        _progressElement->AnimateChange(amount);
}

void RandomIdStateMachine::WhenStateEntered(Animator& animator, const AnimatorStateInfo& /*state*/) {
    animator.SetInteger(_parameterName, Random::Range(0, _countAnimations));
}

} // namespace game
