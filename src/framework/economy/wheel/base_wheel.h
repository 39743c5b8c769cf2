// A fortune wheel of equal slices built from a configuration asset. It spins with a slowdown and stops exactly on a
// slice: one that the caller names, or one drawn at random, where rare prizes can wait for a run of spins without one.
// What a slice shows and what it grants belong to the concrete wheel, slice and configuration classes.
#pragma once

#include "engine/async/routine.h"
#include "engine/core/curve.h"
#include "engine/core/random.h"
#include "engine/platform/preferences.h"
#include "framework/framework.h"

namespace framework {

/// What every slice's configuration has.
struct BaseWheelSliceConfiguration {
    /// A rare prize, kept out of reach by the lose-streak rule.
    bool exceptionalReward = false;

    BOOST_DESCRIBE_CLASS(BaseWheelSliceConfiguration, (), (exceptionalReward), (), ())
};

template <std::derived_from<BaseWheelSliceConfiguration> T>
class BaseWheelConfiguration : public Asset {
public:
    int slicesCount = 0;
    /// Slice i uses entry i.
    std::vector<T> sliceConfigurations;
    /// Degrees turned in the first frame of a spin.
    float rotationStartSpeed = 0;
    /// Whole turns added to every spin.
    float timesToRotate = 0;
    /// Over the spin's progress from 0 to 1, the share of the start speed that is taken away.
    Curve curve;
    bool useMinLoseStreakForExceptional = false;
    /// Spins without a rare prize before one may come up again.
    int minLoseStreak = 0;

    void WhenLoaded() override {
        if (slicesCount < 1)
            throw ContentError("\"slicesCount\" must be at least 1");
        if (std::ssize(sliceConfigurations) < slicesCount)
            throw ContentError(fmt::format("\"sliceConfigurations\" has {} entries for {} slices",
                                           sliceConfigurations.size(), slicesCount));
    }

private:
    BOOST_DESCRIBE_CLASS(BaseWheelConfiguration, (Asset),
                         (slicesCount, sliceConfigurations, rotationStartSpeed, timesToRotate, curve,
                          useMinLoseStreakForExceptional, minLoseStreak),
                         (), ())
};

/// One slice of a wheel, drawn as a wedge from its own x axis anticlockwise over the slice's angle.
template <std::derived_from<BaseWheelSliceConfiguration> T>
class BaseWheelSlice : public Component {
public:
    /// Once, when the wheel is built.
    virtual void Initialize(const T& config, int wheelIndex) = 0;

private:
    BOOST_DESCRIBE_CLASS(BaseWheelSlice, (Component), (), (), ())
};

/// The slice at the top of the wheel (at 90 degrees) is the one it rests on. The spin is counted in degrees per frame.
template <class T, class TU, class TC>
    requires std::derived_from<T, BaseWheelSlice<TC>> && std::derived_from<TU, BaseWheelConfiguration<TC>>
class BaseWheel : public Component {
public:
    static constexpr float MAX_SINGLE_SLICE_ANGLE = 180;
    static constexpr float FULL_ROTATION = 360;
    /// Shared by every wheel.
    static constexpr const char* LOSE_STREAK_COUNTER = "LoseStreakCounter";

    float StartAngle = 0;
    float SliceAngle = 0;
    int CurrentSliceIndex = 0;
    std::vector<Ref<T>> WheelSlices;

    /// Builds the slices and turns the wheel to rest on `startIndex`, or on a random slice when it is negative.
    void Initialize(int startIndex) {
        const int count = Config().slicesCount;
        SliceAngle = FULL_ROTATION / count;
        StartAngle = (MAX_SINGLE_SLICE_ANGLE - SliceAngle) * 0.5f;
        if (startIndex < 0)
            startIndex = RandomIndex();
        CurrentSliceIndex = std::min(startIndex, count - 1);
        WheelSlices.clear();
        WheelSlices.reserve(count);
        for (int i = 0; i < count; ++i) {
            Ref<T> slice = Instantiate(Ref<T>(wheelSlicePrefab), Ref<SceneObject>(&GetSceneObject()));
            SceneObject& object = slice->GetSceneObject();
            object.SetLocalPosition({});
            object.SetLocalEulerAngles({0, 0, StartAngle - SliceAngle * i});
            slice->Initialize(Config().sliceConfigurations[i], i);
            WheelSlices.push_back(slice);
        }
        SetWheelAngle(SliceAngle * CurrentSliceIndex);
    }

    /// Spins to `spinToIndex`, or to a drawn slice when it is negative. Does nothing while a spin runs.
    void StartSpin(int spinToIndex) {
        if (IsSpinning())
            return;
        if (spinToIndex >= Config().slicesCount) {
            LogError("{}: there is no slice {} of {}", TypeName<T>(), spinToIndex, Config().slicesCount);
            return;
        }
        _spin = StartRoutine(Spin(spinToIndex));
    }

    bool IsSpinning() const { return _spin.IsRunning(); }
    const TU& Config() const { return *wheelConfiguration; }

protected:
    /// When a spin has ended on `index`.
    virtual void OnStoppedOnIndex(int index) = 0;

    /// The forward steps from the present slice to `targetIndex`, in degrees.
    float GetAdditionalRotation(int targetIndex) const {
        const int count = Config().slicesCount;
        return SliceAngle * ((targetIndex - CurrentSliceIndex + count) % count);
    }

    /// A uniform slice, unless the lose-streak rule holds rare prizes back.
    int GetRandomStopIndex() {
        const TU& config = Config();
        int index = RandomIndex();
        if (!config.useMinLoseStreakForExceptional)
            return index;
        engine::Preferences& store = Service<engine::Preferences>();
        const int streak = store.GetInt(LOSE_STREAK_COUNTER, config.minLoseStreak);
        if (streak < config.minLoseStreak) {
            // With nothing but rare prizes there is nothing else to draw.
            if (HasOrdinarySlice())
                while (IsExceptional(index))
                    index = RandomIndex();
            store.SetInt(LOSE_STREAK_COUNTER, streak + 1);
        } else if (IsExceptional(index)) {
            store.SetInt(LOSE_STREAK_COUNTER, 0);
        }
        return index;
    }

    Required<T> wheelSlicePrefab;
    Required<TU> wheelConfiguration;

private:
    int RandomIndex() const { return engine::Random::Range(0, Config().slicesCount); }
    bool IsExceptional(int index) const { return Config().sliceConfigurations[index].exceptionalReward; }
    bool HasOrdinarySlice() const {
        for (int i = 0; i < Config().slicesCount; ++i)
            if (!IsExceptional(i))
                return true;
        return false;
    }

    void SetWheelAngle(float degrees) { GetSceneObject().SetLocalEulerAngles({0, 0, degrees}); }

    Routine Spin(int spinToIndex) {
        const TU& config = Config();
        const int target = spinToIndex < 0 ? GetRandomStopIndex() : spinToIndex;
        float speed = config.rotationStartSpeed;
        const float total = config.timesToRotate * FULL_ROTATION + GetAdditionalRotation(target);
        float progress = 0;
        while (progress < total) {
            progress += speed;
            if (total > progress) {
                SceneObject& wheel = GetSceneObject();
                wheel.SetLocalRotation(wheel.LocalRotation() * FromEuler({0, 0, speed}));
            } else {
                SetWheelAngle(SliceAngle * target);
            }
            const float share = total == 0 ? 0 : Clamp01(progress / total);
            speed =
                std::max(config.rotationStartSpeed - config.curve.Evaluate(share) * config.rotationStartSpeed, 0.1f);
            co_await Wait::NextFrame();
        }
        CurrentSliceIndex = target;
        OnStoppedOnIndex(target);
    }

    RoutineHandle _spin;

    BOOST_DESCRIBE_CLASS(BaseWheel, (Component), (), (wheelSlicePrefab, wheelConfiguration), ())
};

} // namespace framework
