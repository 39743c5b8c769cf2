// Authored tween parameters, and two moves.
#pragma once

#include "engine/tween/tweens.h"
#include "framework/framework.h"

namespace framework {

template <class T>
struct TweenInfoBase {
    float Duration = 0;
    T Value{};
    engine::Curve Curve;

    BOOST_DESCRIBE_CLASS(TweenInfoBase, (), (Duration, Value, Curve), (), ())
};

using TweenInfo = TweenInfoBase<float>;
using TweenInfoVector = TweenInfoBase<Vector3>;

namespace TweenUtils {

/// Tweens the object's offset from `target`, and so follows it when it moves.
inline Tween DOMoveInTargetLocalSpace(Ref<SceneObject> object, Ref<SceneObject> target, Vector3 end, float duration) {
    return Tweens::To(
        object, [=] { return object->Position() - target->Position(); },
        {target, [=](Vector3 offset) { object->SetPosition(target->Position() + offset); }}, end, duration);
}

inline Tween DOMoveSpeed(const Ref<SceneObject>& object, Vector3 target, float speed) {
    return Tweens::Move(object, target, glm::distance(object->Position(), target) / speed);
}

} // namespace TweenUtils

} // namespace framework
