/*
 * Builds the ready-made tweens out of two nested functions. The outer one, `begin`, is handed to
 * the TweenRunner through Start; the tween's state calls it once the delay is over, and it reads
 * the start values there. It returns the motion, which is then called with the eased progress and
 * computes each pose from those start values, not from the last frame. What is worked out before
 * Start, such as the swings of a shake, is fixed at the call. Kill and Complete go the other way,
 * from a target to its running tweens.
 */
#include "engine/tween/tweens.h"

#include <numbers>

#include "engine/core/context.h"
#include "engine/tween/tween_state.h"

namespace engine {

namespace {

Tween TweenAxes(const Ref<SceneObject>& object, Vector3 (Transform::*get)() const, void (Transform::*set)(Vector3),
                Vector3 end, float duration, AxisConstraint axes) {
    const auto read = [object, get] { return (*object.*get)(); };
    // The axes left out are read again at each write, so a tween of X and another of Y can run on
    // one object without undoing each other.
    const auto write = [=](Vector3 value) {
        (*object.*set)(axes == AxisConstraint::None ? value : WithAxes(read(), value, axes));
    };
    return Tweens::To(object, read, write, end, duration);
}

int SwingCount(int vibrato, float duration) {
    // A vibrato of 10 over 0.5 seconds gives 5 swings, and over 0.1 seconds 2 instead of 1. The
    // lower bound also keeps the callers' divisions by the count away from 0.
    return Clamp(TruncateToInt(static_cast<float>(vibrato) * duration), 2, 1000);
}

std::vector<Tween> TweensOf(Tweens::Target target) {
    const TweenRunner* runner = FindService<TweenRunner>();
    // The list is a copy of handles, so callbacks run by Complete may start or end tweens while it
    // is walked.
    return runner ? runner->Find(target) : std::vector<Tween>();
}

} // namespace

Vector3 WithAxes(Vector3 current, Vector3 value, AxisConstraint axes) {
    // An axis without its flag keeps its current value. `None` has no flags, which is why
    // TweenAxes handles it before calling this.
    return {HasFlag(axes, AxisConstraint::X) ? value.x : current.x,
            HasFlag(axes, AxisConstraint::Y) ? value.y : current.y,
            HasFlag(axes, AxisConstraint::Z) ? value.z : current.z};
}

Tween Tweens::Start(Target target, float duration, Begin begin) {
    return Tween(Service<TweenRunner>().Start(target, duration, std::move(begin)));
}

Sequence Tweens::NewSequence(Target target) {
    // The missing `begin` is what makes the state a sequence. Its duration starts at 0 and grows
    // with each item placed.
    return Sequence(Service<TweenRunner>().Start(target, 0, nullptr));
}

Tween Tweens::Count(Target target, int from, int to, float duration, Callback<int> update) {
    // Starts from the given number, not from a value read off the target.
    return To(target, [from] { return from; }, std::move(update), to, duration);
}

Tween Tweens::Move(const Ref<SceneObject>& object, Vector3 end, float duration, AxisConstraint axes) {
    return TweenAxes(object, &Transform::Position, &Transform::SetPosition, end, duration, axes);
}

Tween Tweens::LocalMove(const Ref<SceneObject>& object, Vector3 end, float duration, AxisConstraint axes) {
    return TweenAxes(object, &Transform::LocalPosition, &Transform::SetLocalPosition, end, duration, axes);
}

Tween Tweens::AnchoredMove(const Ref<SceneObject>& object, Vector3 end, float duration, AxisConstraint axes) {
    return TweenAxes(object, &Transform::Offset, &Transform::SetOffset, end, duration, axes);
}

Tween Tweens::Scale(const Ref<SceneObject>& object, Vector3 end, float duration, AxisConstraint axes) {
    return TweenAxes(object, &Transform::LocalScale, &Transform::SetLocalScale, end, duration, axes);
}

Tween Tweens::Scale(const Ref<SceneObject>& object, float end, float duration, AxisConstraint axes) {
    return Scale(object, Vector3(end), duration, axes);
}

Tween Tweens::Path(const Ref<SceneObject>& object, std::vector<Vector3> points, float duration) {
    // Mutable, because it adds to the points and then moves them into the motion. That works only
    // because the state calls it once and keeps the motion for all loops.
    return Start(object, duration, [object, points = std::move(points)]() mutable -> Motion {
        // The path leads from where the object is when the tween begins. With no points given,
        // this one is left and the object stays there.
        points.insert(points.begin(), object->Position());
        std::vector<float> distances{0};
        for (size_t i = 1; i < points.size(); ++i)
            distances.push_back(distances.back() + glm::distance(points[i - 1], points[i]));

        return [object, points = std::move(points), distances = std::move(distances)](float progress) {
            // Progress is a share of the whole length, so the speed does not depend on how the
            // points are spaced. An ease that overshoots is held at the ends.
            const float distance = Clamp01(progress) * distances.back();
            // With distances 0, 3 and 7, half way is 3.5: `next` is 2, and the position is an
            // eighth of the way from the second point to the third. The first distance is 0, so
            // `next` is at least 1. Points in the same place are passed over, so the segment found
            // has a length.
            const size_t next = std::ranges::upper_bound(distances, distance) - distances.begin();
            object->SetPosition(next == points.size()
                                    ? points.back()
                                    : Lerp(points[next - 1], points[next],
                                           InverseLerp(distances[next - 1], distances[next], distance)));
        };
    });
}

Tween Tweens::LocalRotate(const Ref<SceneObject>& object, Vector3 degrees, float duration, RotateMode mode) {
    // These modes take the degrees as a turn to add, not as the angles to end at.
    if (mode == RotateMode::WorldAxisAdd || mode == RotateMode::LocalAxisAdd)
        return LocalRotateBy(object, degrees, duration, mode);
    return Start(object, duration, [=]() -> Motion {
        Vector3 start = object->LocalEulerAngles();
        if (mode == RotateMode::Fast)
            for (int axis = 0; axis < 3; ++axis)
                start[axis] = degrees[axis] + std::remainder(start[axis] - degrees[axis], 360.0f);
        return [=](float progress) { object->SetLocalEulerAngles(Blend(start, degrees, progress)); };
    });
}

Tween Tweens::LocalRotateBy(const Ref<SceneObject>& object, Vector3 degrees, float duration, RotateMode mode) {
    return Start(object, duration, [=]() -> Motion {
        return [=, angles = object->LocalEulerAngles(), local = object->LocalRotation(),
                world = object->Rotation()](float progress) {
            // The whole turn so far, applied to the rotation at the beginning, so no rounding
            // errors add up over the frames.
            const Vector3 turn = degrees * progress;
            if (mode == RotateMode::WorldAxisAdd)
                object->SetRotation(FromEuler(turn) * world);
            else if (mode == RotateMode::LocalAxisAdd)
                object->SetLocalRotation(local * FromEuler(turn));
            else
                object->SetLocalEulerAngles(angles + turn);
        };
    });
}

Tween Tweens::PunchPosition(const Ref<SceneObject>& object, Vector3 punch, float duration, int vibrato,
                            float elasticity) {
    // Counts half waves: each swing goes out to one side and back.
    const auto swings = static_cast<float>(SwingCount(vibrato, duration));
    const auto begin = [=]() -> Motion {
        return [=, start = object->Offset()](float progress) {
            // With 5 swings, the first is at its widest at progress 0.1.
            const float wave = std::sin(progress * swings * std::numbers::pi_v<float>);
            // At full strength until the first swing is at its widest.
            const float fade = Clamp01((1 - progress) / (1 - 0.5f / swings));
            // Swings to the far side are scaled by the elasticity; at 0 the object never passes
            // its start. The fade reaches 0 at progress 1, so it ends exactly where it began.
            object->SetOffset(start + punch * (wave * fade * (wave < 0 ? Clamp01(elasticity) : 1)));
        };
    };
    // The default `OutQuad` would crowd the swings together at the start.
    return Start(object, duration, begin).SetEase(Ease::Linear);
}

Tween Tweens::ShakeRotation(const Ref<SceneObject>& object, Vector3 strength, float duration, int vibrato,
                            float randomness) {
    const int swings = SwingCount(vibrato, duration);
    // Drawn at the call and not in `begin`, so each loop repeats the same shake.
    RandomStream& random = Service<TweenRunner>().ShakeRandom();
    std::array<Curve, 3> turns;
    for (int axis = 0; axis < 3; ++axis) {
        // Zero at both ends, so the object starts and ends at its own angles.
        std::vector<Keyframe> keys{{0, 0}, {1, 0}};
        float direction = 0;
        for (int swing = 0; swing < swings; ++swing) {
            // With 4 swings, the keys lie at 0.125, 0.375, 0.625 and 0.875, with strengths of 1,
            // 0.75, 0.5 and 0.25.
            const float fade = 1 - static_cast<float>(swing) / static_cast<float>(swings);
            const float time = (static_cast<float>(swing) + 0.5f) / static_cast<float>(swings);
            keys.push_back({time, strength[axis] * fade * std::cos(glm::radians(direction))});
            // Half a turn flips the sign of the cosine, so the swings change sides. The random
            // part makes them uneven, and differs for each axis.
            direction += 180 + random.Range(-randomness, randomness);
        }
        turns[axis] = Curve(std::move(keys));
    }
    const auto begin = [=]() -> Motion {
        return [=, start = object->LocalEulerAngles()](float t) {
            object->SetLocalEulerAngles(start +
                                        Vector3(turns[0].Evaluate(t), turns[1].Evaluate(t), turns[2].Evaluate(t)));
        };
    };
    return Start(object, duration, begin).SetEase(Ease::Linear);
}

void Tweens::Kill(Target target) {
    // Nested tweens are not in the list; they end with their sequence, which is found by its own
    // target.
    for (const Tween& tween : TweensOf(target))
        tween.Kill();
}

void Tweens::Complete(Target target) {
    // A tween that an earlier one's callback has ended is passed over by its handle.
    for (const Tween& tween : TweensOf(target))
        tween.Complete();
}

} // namespace engine
