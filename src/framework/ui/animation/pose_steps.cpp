/*
 * Builds and forces the moves that need more than one call: straight moves in a subclass's space,
 * world arcs, paths through anchored points and random scatter. Build gives the tween its goal,
 * points or callback and its duration, and the calling step adds delay and ease afterwards. Force
 * writes the pose directly.
 */
#include "framework/ui/animation/pose_steps.h"

#include "engine/core/random.h"

namespace framework {

namespace {

/// More than all of the curve, so that rounding cannot drop its last point.
constexpr float WholeCurve = 1.1f;

void SetAnchoredPosition(SceneObject& object, Vector3 position) {
    object.SetOffset({position.x, position.y, object.Offset().z});
}

/// The turn about y by the angle between `way` and up, negative when it leads left.
Quaternion Heading(Vector3 way) {
    const float length = glm::length(way);
    // Up gives 0, right 90, left -90 and down 180. The clamp keeps rounding from leaving the
    // domain of acos, and a way of no length counts as up instead of dividing by zero.
    const float angle = length > 1e-5f ? glm::degrees(std::acos(Clamp(way.y / length, -1.0f, 1.0f))) : 0;
    return FromEuler({0, way.x < 0 ? -angle : angle, 0});
}

} // namespace

Tween MoveUiTweenSettings::Build(const Ref<SceneObject>& object, AnimationTargetValueType direction) {
    return MoveTo(object, Pick(direction, StartValue, EndValue), GetDuration(direction));
}

void MoveUiTweenSettings::Force(SceneObject& object, AnimationTargetValueType direction) {
    if (AxisConstraint != engine::AxisConstraint::None)
        ForceSetPosition(object, WithAxes(GetPosition(object), Pick(direction, StartValue, EndValue), AxisConstraint));
}

Tween BezierMoveWorldUiTweenSettings::Build(const Ref<SceneObject>& object, AnimationTargetValueType direction) {
    // Hiding swaps the ends but not the middle, which is measured from StartValue both ways:
    // between x = 0 and x = 100, a ratio of 0.25 puts it at 25.
    BezierDataInfo curve{Pick(direction, EndValue, StartValue), LerpUnclamped(StartValue, EndValue, MiddlePointRatio),
                         Pick(direction, StartValue, EndValue), PointsAmount};
    curve.ApplyHeight(GetHeightInfo(direction));
    return Tweens::Path(object, BezierUtils::GetPoints(curve, WholeCurve), GetDuration(direction));
}

void AnchoredPathMoveUiTweenSettings::Validate(SceneObject& target) {
    if (!RotationTarget)
        RotationTarget = &target;
}

Tween AnchoredPathMoveUiTweenSettings::Build(const Ref<SceneObject>& object, AnimationTargetValueType direction) {
    // Tweens a fractional point index, not a position: four points run from 0 to 3, so long and
    // short segments get equal shares of the eased progress.
    return Tweens::FromTo(object, 0.0f, static_cast<float>(Path.size()) - 1, GetDuration(direction),
                          {this, [this, object](float pointIndex) { Follow(*object, pointIndex); }});
}

void AnchoredPathMoveUiTweenSettings::Force(SceneObject& object, AnimationTargetValueType direction) {
    if (Path.size() < 2)
        return;
    SetAnchoredPosition(object, Pick(direction, Path.front(), Path.back()));
    if (IsRotation)
        RotationTarget->SetLocalRotation(Heading(Path[1] - Path[0]));
}

void AnchoredPathMoveUiTweenSettings::Follow(SceneObject& object, float pointIndex) const {
    if (Path.size() < 2)
        return;
    // With four points, 2.25 is a quarter into segment 2. Index 3 is clamped to segment 2 as well
    // and reaches its far end, and an ease that overshoots is held at the path's ends.
    const int segment = Clamp(static_cast<int>(pointIndex), 0, static_cast<int>(Path.size()) - 2);
    const Vector3 way = Path[segment + 1] - Path[segment];
    SetAnchoredPosition(object, Path[segment] + way * Clamp01(pointIndex - static_cast<float>(segment)));
    if (!IsRotation)
        return;
    // A RotationLerp of 5 and a frame of 0.02 s close a tenth of the remaining turn. The clamp
    // keeps a long frame from turning too far.
    const float share = Clamp01(RotationLerp * (IsUnscaled ? Time::UnscaledDelta() : Time::Delta()));
    RotationTarget->SetLocalRotation(glm::slerp(RotationTarget->LocalRotation(), Heading({way.x, way.y, 0}), share));
}

Tween AnchoredSpreadOutUiTweenSettings::Build(const Ref<SceneObject>& object, AnimationTargetValueType direction) {
    const Vector2 way = Random::InsideUnitCircle();
    // Measured from the current offset, so repeated runs wander. Offset (100, 50), way (0.6, 0)
    // and a radius of 50 end at (130, 50).
    const Vector2 end = Vector2(object->Offset()) + way * Radius.RandomValue();
    return Tweens::AnchoredMove(object, {end.x, end.y, 0}, GetDuration(direction), AxisConstraint);
}

} // namespace framework
