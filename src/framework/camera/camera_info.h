// The authored records of a camera rig.
#pragma once

#include "engine/core/curve.h"
#include "framework/runtime/main_game_mono_behavour.h"
#include "framework/values/min_max.h"

namespace framework {

namespace CameraTypes {
inline constexpr const char* Empty = "";
inline constexpr const char* DefaultCamera = "Default";
} // namespace CameraTypes

struct CameraShakeInfo {
    float Duration = 0.2f;
    /// The radius, and how much of it is lost in a second.
    float Amount = 0.1f;
    float DecreaseFactor = 0;
    bool IsUnscale = false;

    BOOST_DESCRIBE_CLASS(CameraShakeInfo, (), (Duration, Amount, DecreaseFactor, IsUnscale), (), ())
};

/// Replaces a preset's duration and speeds when the switch comes from one of the listed presets.
struct CameraCustomSwitchSettings {
    std::vector<std::string> PrevCameraTypes;
    float SwitchDuration = 0, SwitchFollowSpeed = 0, SwitchLookSpeed = 0;

    BOOST_DESCRIBE_CLASS(CameraCustomSwitchSettings, (),
                         (PrevCameraTypes, SwitchDuration, SwitchFollowSpeed, SwitchLookSpeed), (), ())
};

/// One preset.
struct CameraInfo {
    std::string Type;
    Vector3 PositionOffset, Angle;
    /// The shares of the remaining way that are covered in a second.
    float FollowSpeed = 0, LookSpeed = 0;
    float switchDuration = 0;
    VectorAxis SwitchAxis = VectorAxis::All;
    CameraCustomSwitchSettings SwitchSettings;
    Curve SwitchPositionCurve = Curve::Linear(), SwitchRotationCurve = Curve::Linear();
    bool UseUnscaledSwitch = false;
    float SmoothSpeedsChangeDurationAfterSwitch = 0;
    Curve SmoothSpeedsChangeCurve = Curve::Linear();
    /// False to move the rig relative to its parent.
    bool useGlobal = true;
    bool IsUnscaleFollowTime = true, IsUnscaleLookTime = true;
    bool IsOrtographic = false;
    EngineUpdateType UpdateType = EngineUpdateType::Late;
    bool ShouldClampDeltaTime = false;
    MinMaxFloat ClampFollowDeltaTime, ClampLookDeltaTime;

    BOOST_DESCRIBE_CLASS(CameraInfo, (),
                         (Type, PositionOffset, Angle, FollowSpeed, LookSpeed, switchDuration, SwitchAxis,
                          SwitchSettings, SwitchPositionCurve, SwitchRotationCurve, UseUnscaledSwitch,
                          SmoothSpeedsChangeDurationAfterSwitch, SmoothSpeedsChangeCurve, useGlobal,
                          IsUnscaleFollowTime, IsUnscaleLookTime, IsOrtographic, UpdateType, ShouldClampDeltaTime,
                          ClampFollowDeltaTime, ClampLookDeltaTime),
                         (), ())
};

} // namespace framework
