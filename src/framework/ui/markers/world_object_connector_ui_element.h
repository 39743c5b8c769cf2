// A marker on the screen over an object of the world: it sits over the object's screen point and, once the object
// leaves the screen, clamps to the screen's edge (or to a box) with an arrow turned towards it.
#pragma once

#include "engine/render/camera.h"
#include "framework/runtime/main_game_mono_behavour.h"
#include "framework/runtime/time_update_type.h"
#include "framework/scene_kit/game_objects_switcher.h"
#include "framework/ui/animation/dynamic_show_hide_ui_elements_sequence.h"
#include "framework/ui/markers/world_object_connector.h"

namespace framework {

/// What a marker does whatever the kind of its target. Screen points are pixels from the bottom-left corner.
class WorldObjectConnectorUiElementCore : public Component {
public:
    enum class ClampType { None, Screen, Rect };
    BOOST_DESCRIBE_NESTED_ENUM(ClampType, None, Screen, Rect)

    /// Raised on the first refresh after the followed object has been destroyed; the marker stays where it is.
    Event<Ref<WorldObjectConnectorUiElementCore>> OnTargetLost;

    virtual void Dispose();
    void ForceRefresh();
    /// Moves `factor` of the way to where the marker belongs; 1 or more jumps there.
    virtual void SetPosition(float factor = 1);

    bool IsOffscreen() const { return _isOffscreen; }
    void SetOffscreen(bool isOffscreen);
    /// The box that `Rect` clamping keeps the marker in.
    const Bounds& RectBounds() const { return _rectBounds; }
    void SetRectBounds(const Bounds& bounds) { _rectBounds = bounds; }
    Vector3 TargetPosition() const { return _targetPosition; }
    const Ref<SceneObject>& TargetPoint() const { return _targetPoint; }

    /// The arrow's turn for a direction on the screen, anticlockwise from the right, in [0, 360).
    static float ArrowAngle(Vector3 direction);

    void WhenLoaded() override;

protected:
    /// Takes the cameras and the screen's size and prepares the animations; then jumps into place.
    void Prepare();
    /// Empty without a target, or once it is gone.
    virtual std::optional<Vector3> TargetWorldPosition() const = 0;
    /// After every change between on and off the screen.
    virtual void RefreshOffscreen() {}

private:
    void WhenEnabled() override;
    void WhenDisabled() override;
    void Refresh();
    void RotateTowardsTarget(Vector3 direction);
    void StartIdle();
    void FinishHide();

    Ref<SceneObject> _targetPoint;
    /// The share of the remaining way that the marker covers in a second.
    float _positionLerpFactor = 10;
    TimeUpdateType _timeUpdateType = TimeUpdateType::Default;
    bool _canBeOffscreen = false;
    bool _canPositionWhenOffScreen = true;
    ClampType _clampType = ClampType::Screen;
    /// In screen pixels: a margin inside the edge that already counts as off the screen.
    float _offscreenOffset = 0;
    /// In screen pixels: how far inside the edge a clamped marker stays.
    float _borderSize = 0;
    Ref<SceneObject> _arrowPoint;
    /// Shown only while off the screen.
    GameObjectsSwitcher _offscreenSwicher;
    float _distanceToHideTarget = 0;
    /// Shown while the marker is active.
    GameObjectsSwitcher _activitySwitcher;
    EngineUpdateType _updateType = EngineUpdateType::Default;
    DynamicShowHideUiElementsSequence _offscreenShowHideAnimation;
    Ref<DynamicUiElementsSequence> _offscreenIdleAnimation;

    Ref<Camera> _currentCamera, _uiCamera;
    /// A new marker starts in the on-screen look, set without animation.
    bool _noOffscreenAnimation = true;
    bool _hasOffscreenIdle = false;
    bool _isOffscreen = false;
    /// Until the target is found to be gone.
    bool _isFollowing = false;
    Vector2Int _screenResolution;
    Vector3 _targetPosition;
    Bounds _rectBounds;

    BOOST_DESCRIBE_CLASS(WorldObjectConnectorUiElementCore, (Component), (), (),
                         (_targetPoint, _positionLerpFactor, _timeUpdateType, _canBeOffscreen,
                          _canPositionWhenOffScreen, _clampType, _offscreenOffset, _borderSize, _arrowPoint,
                          _offscreenSwicher, _distanceToHideTarget, _activitySwitcher, _updateType,
                          _offscreenShowHideAnimation, _offscreenIdleAnimation))
};

/// A marker that follows one target of kind T.
template <class T>
class WorldObjectConnectorUiElementBase : public WorldObjectConnectorUiElementCore {
public:
    using TargetType = T;

    virtual void Initialize(Ref<T> target) {
        _target = std::move(target);
        Prepare();
    }

    const Ref<T>& Target() const { return _target; }

protected:
    std::optional<Vector3> TargetWorldPosition() const override {
        return _target ? std::optional(_target->WorldObjectPosition()) : std::nullopt;
    }

private:
    Ref<T> _target;

    BOOST_DESCRIBE_CLASS(WorldObjectConnectorUiElementBase, (WorldObjectConnectorUiElementCore), (), (), ())
};

class TransformWorldObjectConnectorUiElement
    : public WorldObjectConnectorUiElementBase<WorldObjectConnectorTransformTarget> {
    using Base = WorldObjectConnectorUiElementBase<WorldObjectConnectorTransformTarget>;
    BOOST_DESCRIBE_CLASS(TransformWorldObjectConnectorUiElement, (Base), (), (), ())
};

} // namespace framework
