// Starts tweens: of any value, and of a scene object's pose. Durations are in seconds.
#pragma once

#include <functional>
#include <vector>

#include "engine/core/enums.h"
#include "engine/scene/scene_object.h"
#include "engine/tween/tween.h"

namespace engine {

/// The axes that a tween writes; it leaves the others free for other tweens. `None` constrains nothing.
enum class AxisConstraint { None = 0, X = 2, Y = 4, Z = 8, W = 16, All = 14 };
BOOST_DESCRIBE_ENUM(AxisConstraint, None, X, Y, Z, W, All)
void EnableFlags(AxisConstraint);

/// `Fast` takes the shortest way and `FastBeyond360` the angles as given; the others turn by the angles.
enum class RotateMode { Fast, FastBeyond360, WorldAxisAdd, LocalAxisAdd };
BOOST_DESCRIBE_ENUM(RotateMode, Fast, FastBeyond360, WorldAxisAdd, LocalAxisAdd)

/// `current` with the flagged axes taken from `value`.
Vector3 WithAxes(Vector3 current, Vector3 value, AxisConstraint axes);

class Tweens {
public:
    using Target = const Ref<const Object>&;
    /// Writes the value for an eased progress, which may lie outside 0 to 1.
    using Motion = Function<void(float progress)>;
    /// Called once when the tween begins, to read the start value.
    using Begin = Function<Motion()>;

    static Tween Start(Target target, float duration, Begin begin);
    static Sequence NewSequence(Target target);

    /// Tweens a float, double, int, vector or colour from what `get` returns when the tween begins.
    template <class Getter, class T = std::decay_t<std::invoke_result_t<Getter>>>
    static Tween To(Target target, Getter get, std::type_identity_t<Callback<T>> set, std::type_identity_t<T> end,
                    float duration) {
        return Start(target, duration, [=]() -> Motion {
            return [start = T(get()), set, end](float progress) { set(Blend(start, end, progress)); };
        });
    }

    /// Calls `update` with the values between two. Whole numbers have `Count`, so that `0, 1` cannot be mistaken.
    template <class T>
        requires(!std::integral<T>)
    static Tween FromTo(Target target, T from, T to, float duration, std::type_identity_t<Callback<T>> update) {
        return To(target, [from] { return from; }, std::move(update), to, duration);
    }
    static Tween Count(Target target, int from, int to, float duration, Callback<int> update);

    static Tween Move(const Ref<SceneObject>& object, Vector3 end, float duration, AxisConstraint axes = {});
    static Tween LocalMove(const Ref<SceneObject>& object, Vector3 end, float duration, AxisConstraint axes = {});
    /// Moves the offset from the anchor, as UI rectangles are placed.
    static Tween AnchoredMove(const Ref<SceneObject>& object, Vector3 end, float duration, AxisConstraint axes = {});
    static Tween Scale(const Ref<SceneObject>& object, Vector3 end, float duration, AxisConstraint axes = {});
    static Tween Scale(const Ref<SceneObject>& object, float end, float duration, AxisConstraint axes = {});
    /// From where the object is, through points in world space, in straight lines at an even speed.
    static Tween Path(const Ref<SceneObject>& object, std::vector<Vector3> points, float duration);

    static Tween LocalRotate(const Ref<SceneObject>& object, Vector3 degrees, float duration,
                             RotateMode mode = RotateMode::Fast);
    /// Relative to the rotation at the tween's start.
    static Tween LocalRotateBy(const Ref<SceneObject>& object, Vector3 degrees, float duration,
                               RotateMode mode = RotateMode::FastBeyond360);

    /// Swings out by `punch` and settles where it began, `vibrato` swings a second. `elasticity` is how far, from 0 to
    /// 1, it swings to the other side. It suits a local and an anchored position alike.
    static Tween PunchPosition(const Ref<SceneObject>& object, Vector3 punch, float duration, int vibrato = 10,
                               float elasticity = 1);
    /// Rocks to and fro, fading out. Each swing strays by up to `randomness` degrees from the opposite of the last.
    static Tween ShakeRotation(const Ref<SceneObject>& object, Vector3 strength, float duration, int vibrato = 10,
                               float randomness = 90);

    /// Act on all tweens of a target, except those inside a sequence.
    static void Kill(Target target);
    static void Complete(Target target);

private:
    template <class T>
    static T Blend(T start, T end, float progress) {
        if (progress == 1)
            return end;
        if constexpr (std::same_as<T, int>)
            return RoundToInt(LerpUnclamped<double>(start, end, progress));
        else
            return LerpUnclamped(start, end, progress);
    }
};

} // namespace engine
