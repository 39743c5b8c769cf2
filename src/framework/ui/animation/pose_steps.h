// The kinds of step that move, turn and scale their target.
#pragma once

#include "framework/ui/animation/ui_tween_settings.h"
#include "framework/utils/bezier.h"
#include "framework/values/min_max.h"

namespace framework {

/// Moves between two positions, in the space that the subclass chooses.
class MoveUiTweenSettings : public UiTweenKind<MoveUiTweenSettings> {
public:
    // The goals for hiding and for showing. The anchored, local and world moves pass only the goal
    // to their tween, so they leave from wherever the object stands when it starts.
    Vector3 StartValue, EndValue;
    /// A note for authors; playing does not read it.
    bool IsEndValueEqualsCurrent = true;
    // Goes to the tween in the anchored, local and world moves, and limits what Force changes in
    // all four. With None, Force writes nothing.
    engine::AxisConstraint AxisConstraint = engine::AxisConstraint::All;

    Tween Build(const Ref<SceneObject>& object, AnimationTargetValueType direction) override;
    void Force(SceneObject& object, AnimationTargetValueType direction) override;

private:
    // These three hooks define the subclass's space. They must agree on it: Force reads through
    // GetPosition, merges in the goal and writes the result back through ForceSetPosition, so a
    // mismatch would put coordinates of one space into another.
    virtual Tween MoveTo(const Ref<SceneObject>& object, Vector3 end, float duration) const = 0;
    virtual Vector3 GetPosition(const SceneObject& object) const = 0;
    virtual void ForceSetPosition(SceneObject& object, Vector3 position) const = 0;

    BOOST_DESCRIBE_CLASS(MoveUiTweenSettings, (UiTweenSettings),
                         (StartValue, IsEndValueEqualsCurrent, EndValue, AxisConstraint), (), ())
};

// Works on the object's offset. The overrides are private because the calls come through the base
// class, here and in the sibling moves.
class AnchoredMoveUiTweenSettings : public MoveUiTweenSettings {
    Tween MoveTo(const Ref<SceneObject>& object, Vector3 end, float duration) const override {
        return Tweens::AnchoredMove(object, end, duration, AxisConstraint);
    }
    Vector3 GetPosition(const SceneObject& object) const override { return object.Offset(); }
    void ForceSetPosition(SceneObject& object, Vector3 position) const override {
        // Keeps the depth even when the constraint covers z: offset (10, 20, 5) forced to (100,
        // 200, 0) becomes (100, 200, 5).
        object.SetOffset({position.x, position.y, object.Offset().z});
    }

    BOOST_DESCRIBE_CLASS(AnchoredMoveUiTweenSettings, (MoveUiTweenSettings), (), (), ())
};

// Positions are relative to the parent, so the goal travels along when the parent moves.
class LocalMoveUiTweenSettings : public MoveUiTweenSettings {
    Tween MoveTo(const Ref<SceneObject>& object, Vector3 end, float duration) const override {
        return Tweens::LocalMove(object, end, duration, AxisConstraint);
    }
    Vector3 GetPosition(const SceneObject& object) const override { return object.LocalPosition(); }
    void ForceSetPosition(SceneObject& object, Vector3 position) const override { object.SetLocalPosition(position); }

    BOOST_DESCRIBE_CLASS(LocalMoveUiTweenSettings, (MoveUiTweenSettings), (), (), ())
};

// Positions are absolute, so the same values mean the same place under whatever parent the object
// has.
class WorldMoveUiTweenSettings : public MoveUiTweenSettings {
    Tween MoveTo(const Ref<SceneObject>& object, Vector3 end, float duration) const override {
        return Tweens::Move(object, end, duration, AxisConstraint);
    }
    Vector3 GetPosition(const SceneObject& object) const override { return object.Position(); }
    void ForceSetPosition(SceneObject& object, Vector3 position) const override { object.SetPosition(position); }

    BOOST_DESCRIBE_CLASS(WorldMoveUiTweenSettings, (MoveUiTweenSettings), (), (), ())
};

/// Flies in an arc through the world.
class BezierMoveWorldUiTweenSettings : public WorldMoveUiTweenSettings {
public:
    // Where the middle point lies between StartValue and EndValue before the height is applied.
    // The interpolation is unclamped, so a ratio below 0 or above 1 puts the point beyond the
    // ends.
    float MiddlePointRatio = 0.5f;
    int PointsAmount = 20;
    BezierDataHeightInfo HeightInfoShow = BezierDataHeightInfo::Default, HeightInfoHide = BezierDataHeightInfo::Default;

    // Pick takes the hiding value first, hence the order. Each direction can have an arc of its
    // own.
    BezierDataHeightInfo GetHeightInfo(AnimationTargetValueType direction) const {
        return Pick(direction, HeightInfoHide, HeightInfoShow);
    }
    // Replaces the straight move, so MoveTo is not used here. Both ends are written into the
    // curve, whereas Force is inherited and jumps straight to the direction's goal.
    Tween Build(const Ref<SceneObject>& object, AnimationTargetValueType direction) override;

    BOOST_DESCRIBE_CLASS(BezierMoveWorldUiTweenSettings, (WorldMoveUiTweenSettings),
                         (MiddlePointRatio, PointsAmount, HeightInfoShow, HeightInfoHide), (), ())
};

/// Runs through anchored positions, from the first to the last in both directions.
class AnchoredPathMoveUiTweenSettings : public UiTweenKind<AnchoredPathMoveUiTweenSettings> {
public:
    /// A note for authors; the step moves its own target.
    Ref<SceneObject> MoveTarget;
    /// With `IsRotation`, turns about y to the path's heading.
    Ref<SceneObject> RotationTarget;
    // Takes at least two points to have any effect; with fewer, neither playing nor forcing moves
    // the target. Only x and y are written to the offset, which keeps its own z.
    std::vector<Vector3> Path;
    bool IsRotation = false;
    // How fast the turn catches up with the heading, as a share per second. At the default 0
    // nothing turns during play, although forcing still sets a heading outright.
    float RotationLerp = 0;

    // Makes the target itself the default RotationTarget. Follow and Force rely on it when
    // IsRotation is on, so this has to run before either of them.
    void Validate(SceneObject& target) override;
    Tween Build(const Ref<SceneObject>& object, AnimationTargetValueType direction) override;
    void Force(SceneObject& object, AnimationTargetValueType direction) override;

private:
    void Follow(SceneObject& object, float pointIndex) const;

    BOOST_DESCRIBE_CLASS(AnchoredPathMoveUiTweenSettings, (UiTweenSettings),
                         (MoveTarget, RotationTarget, Path, IsRotation, RotationLerp), (), ())
};

/// Swings out and back, alike in both directions.
template <class Kind, class Vector>
class PunchUiTweenSettings : public UiTweenKind<Kind> {
public:
    Vector PunchDirection;
    int Vibrato = 10;
    float Elasticity = 1;

    // The direction chooses nothing but the duration. There is no Force override either, so a
    // forced run leaves the position alone.
    Tween Build(const Ref<SceneObject>& object, AnimationTargetValueType direction) override {
        Vector3 punch;
        for (int axis = 0; axis < Vector::length(); ++axis)
            punch[axis] = PunchDirection[axis];
        // `this->` is required: the base class depends on a template parameter, so a bare
        // GetDuration would not be looked up there.
        return Tweens::PunchPosition(object, punch, this->GetDuration(direction), Vibrato, Elasticity);
    }
};

// Passes itself as Kind, so TweenImplementation casts to this class and creates the step made for
// it.
class AnchoredPunchUiTweenSettings : public PunchUiTweenSettings<AnchoredPunchUiTweenSettings, Vector2> {
    // The template is not described itself, so each concrete punch lists the members it inherits
    // from it.
    BOOST_DESCRIBE_CLASS(AnchoredPunchUiTweenSettings, (UiTweenSettings), (PunchDirection, Vibrato, Elasticity), (), ())
};

// Differs from the anchored punch in the type of PunchDirection; both build the same PunchPosition
// tween.
class PositionPunchUiTweenSettings : public PunchUiTweenSettings<PositionPunchUiTweenSettings, Vector3> {
    BOOST_DESCRIBE_CLASS(PositionPunchUiTweenSettings, (UiTweenSettings), (PunchDirection, Vibrato, Elasticity), (), ())
};

/// Goes between two objects.
class PointUiTweenSettings : public UiTweenKind<PointUiTweenSettings> {
public:
    // Hiding goes to StartPoint and showing to EndPoint. Build stays pure here, so a subclass
    // decides what is taken from the points.
    Required<SceneObject> StartPoint, EndPoint;

    BOOST_DESCRIBE_CLASS(PointUiTweenSettings, (UiTweenSettings), (StartPoint, EndPoint), (), ())
};

class PointMoveUiTweenSettings : public PointUiTweenSettings {
    Tween Build(const Ref<SceneObject>& object, AnimationTargetValueType direction) override {
        // The point's position is read at each build, so a run started after the point has moved
        // heads for its new place.
        return Tweens::Move(object, Pick(direction, StartPoint, EndPoint)->Position(), GetDuration(direction));
    }
    void Force(SceneObject& object, AnimationTargetValueType direction) override {
        object.SetPosition(Pick(direction, StartPoint, EndPoint)->Position());
    }

    BOOST_DESCRIBE_CLASS(PointMoveUiTweenSettings, (PointUiTweenSettings), (), (), ())
};

/// Scatters to a random place nearby.
class SpreadOutUiTweenSettings : public UiTweenKind<SpreadOutUiTweenSettings> {
public:
    // One distance is drawn from this range at each build and scales a random vector inside the
    // unit circle, so the target lands at most that far from where it was.
    MinMaxFloat Radius;
    engine::AxisConstraint AxisConstraint = engine::AxisConstraint::All;

    BOOST_DESCRIBE_CLASS(SpreadOutUiTweenSettings, (UiTweenSettings), (Radius, AxisConstraint), (), ())
};

// Keeps the empty Force of the base: a random goal leaves no fixed place to jump to. The direction
// only affects the timing.
class AnchoredSpreadOutUiTweenSettings : public SpreadOutUiTweenSettings {
    Tween Build(const Ref<SceneObject>& object, AnimationTargetValueType direction) override;

    BOOST_DESCRIBE_CLASS(AnchoredSpreadOutUiTweenSettings, (SpreadOutUiTweenSettings), (), (), ())
};

/// Playing turns *by* the direction's angles, whereas forcing sets them.
class LocalRotationUiTweenSettings : public UiTweenKind<LocalRotationUiTweenSettings> {
public:
    // Turns when played, absolute angles when forced. With (0, 0, -90) and (0, 0, 90), showing
    // from 0 ends at 90 and hiding turns back to 0, whereas forcing Start sets -90.
    Vector3 StartValue, EndValue;
    engine::RotateMode RotateMode = engine::RotateMode::FastBeyond360;

    Tween Build(const Ref<SceneObject>& object, AnimationTargetValueType direction) override {
        // Runs in the same direction add up: two shows by 90 degrees end at 180.
        return Tweens::LocalRotateBy(object, Pick(direction, StartValue, EndValue), GetDuration(direction), RotateMode);
    }
    void Force(SceneObject& object, AnimationTargetValueType direction) override {
        object.SetLocalEulerAngles(Pick(direction, StartValue, EndValue));
    }

    BOOST_DESCRIBE_CLASS(LocalRotationUiTweenSettings, (UiTweenSettings), (StartValue, EndValue, RotateMode), (), ())
};

class ShakeRotationUiTweenSettings : public UiTweenKind<ShakeRotationUiTweenSettings> {
public:
    // Read only when forced towards Start. Forcing towards Target leaves the rotation as it is,
    // since a shake has no end pose.
    Vector3 StartRotation;
    float Strength = 10;
    int Vibrato = 2;
    float Randomness = 0;

    Tween Build(const Ref<SceneObject>& object, AnimationTargetValueType direction) override {
        // One strength serves all three axes: the default gives (10, 10, 10).
        return Tweens::ShakeRotation(object, Vector3(Strength), GetDuration(direction), Vibrato, Randomness);
    }
    void Force(SceneObject& object, AnimationTargetValueType direction) override {
        if (direction == AnimationTargetValueType::Start)
            object.SetLocalEulerAngles(StartRotation);
    }

    BOOST_DESCRIBE_CLASS(ShakeRotationUiTweenSettings, (UiTweenSettings),
                         (StartRotation, Strength, Vibrato, Randomness), (), ())
};

class ScaleUiTweenSettings : public UiTweenKind<ScaleUiTweenSettings> {
public:
    // A single factor, used for every axis that is scaled.
    float StartValue = 0, EndValue = 1;
    /// Forcing sets all axes.
    engine::AxisConstraint AxisConstraint = engine::AxisConstraint::All;

    Tween Build(const Ref<SceneObject>& object, AnimationTargetValueType direction) override {
        return Tweens::Scale(object, Pick(direction, StartValue, EndValue), GetDuration(direction), AxisConstraint);
    }
    void Force(SceneObject& object, AnimationTargetValueType direction) override {
        // Overwrites the whole scale, proportions included: a target at (2, 1, 1) forced to the
        // default EndValue becomes (1, 1, 1).
        object.SetLocalScale(Vector3(Pick(direction, StartValue, EndValue)));
    }

    BOOST_DESCRIBE_CLASS(ScaleUiTweenSettings, (UiTweenSettings), (StartValue, EndValue, AxisConstraint), (), ())
};

/// The steps of the kinds. A kind derived from another (the four moves, the point move, the anchored spread-out)
/// shares the step of the kind it derives from.
using MoveUiAnimationTween = UiAnimationTween<MoveUiTweenSettings>;
using AnchoredMoveUiAnimationTween = MoveUiAnimationTween;
using LocalMoveUiAnimationTween = MoveUiAnimationTween;
using WorldMoveUiAnimationTween = MoveUiAnimationTween;
using BezierMoveWorldUiAnimationTween = MoveUiAnimationTween;
using AnchoredPunchUiAnimationTween = UiAnimationTween<AnchoredPunchUiTweenSettings>;
using PositionPunchUiAnimationTween = UiAnimationTween<PositionPunchUiTweenSettings>;
using AnchoredPathMoveUiAnimationTween = UiAnimationTween<AnchoredPathMoveUiTweenSettings>;
using PointUiAnimationTween = UiAnimationTween<PointUiTweenSettings>;
using PointMoveUiAnimationTween = PointUiAnimationTween;
using SpreadOutUiAnimationTween = UiAnimationTween<SpreadOutUiTweenSettings>;
using AnchoredSpreadOutUiAnimationTween = SpreadOutUiAnimationTween;
using LocalRotationUiAnimationTween = UiAnimationTween<LocalRotationUiTweenSettings>;
using ShakeRotationUiAnimationTween = UiAnimationTween<ShakeRotationUiTweenSettings>;
using ScaleUiAnimationTween = UiAnimationTween<ScaleUiTweenSettings>;

} // namespace framework
