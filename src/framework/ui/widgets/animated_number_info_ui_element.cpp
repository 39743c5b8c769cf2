/*
 * Runs one showing of a pooled number: it is placed, given its text, animated and returned to the
 * pool. A full run ends in Finish, which calls back and then disposes, while Dispose alone ends it
 * early. The level-bound variant also disposes of it when the level goes.
 */
#include "framework/ui/widgets/animated_number_info_ui_element.h"

#include "framework/pool/default_pool.h"

namespace framework {

void AnimatedNumberInfoUiElement::SetupForTransform(const Ref<SceneObject>& rootTransform) {
    SceneObject& object = GetSceneObject();
    object.SetLocalScale(Vector3(1));
    object.SetLocalRotation({});
    // The position is copied once, so the number stays put if its source moves on.
    object.SetPosition(rootTransform->Position());
}

void AnimatedNumberInfoUiElement::Initialize(Action callback) {
    // Stored before the animation starts, so that an animation that ends at once still finds it.
    _callback = std::move(callback);
    _dynamicUiElement->StartAnimation(AnimationTargetValueType::Start, AnimationTargetValueType::Target,
                                      {this, &AnimatedNumberInfoUiElement::Finish});
}

void AnimatedNumberInfoUiElement::Initialize(std::string text, Color color, Action callback) {
    SetText(std::move(text), color);
    Initialize(std::move(callback));
}

void AnimatedNumberInfoUiElement::Dispose() {
    // The pool leaves it active, so one that is cut short must take its last, invisible look.
    if (_dynamicUiElement->IsRunning())
        _dynamicUiElement->ForceSetTargetValue(AnimationTargetValueType::Target);
    _dynamicUiElement->StopAnimating();
    _callback = {};
    PoolUtils::ReturnObject(this, _poolType);
}

void AnimatedNumberInfoUiElement::SetText(std::string text, Color color) {
    _text->SetColor(color);
    SetText(std::move(text));
}

void AnimatedNumberInfoUiElement::SetText(std::string text) {
    _text->SetText(_textFormat, FormatArgs{std::move(text)});
}

void AnimatedNumberInfoUiElement::Finish() {
    // Emptied before the call, so nothing that happens inside the callback can run it again.
    std::exchange(_callback, {})();
    Dispose();
}

void OnLevelAnimatedNumberInfoUiElement::Initialize(std::string text, Color color, Action callback) {
    // Drops a subscription left from an earlier showing. Without a running level the number just
    // plays to its end.
    _levelDisposal.Cancel();
    if (const Ref<IRunningLevel> level = ILevelSource::Level())
        _levelDisposal = level->OnLevelDisposed.Add(this, &OnLevelAnimatedNumberInfoUiElement::Dispose);
    AnimatedNumberInfoUiElement::Initialize(std::move(text), color, std::move(callback));
}

void OnLevelAnimatedNumberInfoUiElement::Dispose() {
    AnimatedNumberInfoUiElement::Dispose();
    _levelDisposal.Cancel();
}

} // namespace framework
