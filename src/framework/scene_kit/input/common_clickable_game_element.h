// A world object that acts as a button, and the base of what it does when pressed.
#pragma once

#include "engine/animation/animator.h"
#include "engine/render/camera.h"
#include "framework/scene_kit/layer_utills.h"

namespace framework {

class CommonClickableGameElement;

/// What a clickable element does when pressed and released. The engine's per-frame step is left to the behaviours
/// that need one.
class CommonClickableGameElementImplementation : public Component {
public:
    Event<> OnComplete;

    Ref<CommonClickableGameElement> ClickableGameElement() const;
    float RayDistance() const { return _rayDistance; }
    /// The layer that the object was on at the last Initialize.
    const LayerInfo& CurrentLayer() const { return _currentLayer; }

    virtual void Initialize();
    virtual void Dispose() {}
    virtual void Down() {}
    virtual void Up() {}
    virtual void Complete() { OnComplete.Raise(); }

private:
    float _rayDistance = std::numeric_limits<float>::infinity();
    /// The element on the same object, unless another is given.
    Ref<CommonClickableGameElement> _clickableGameElement;
    LayerInfo _currentLayer{""};

    BOOST_DESCRIBE_CLASS(CommonClickableGameElementImplementation, (Component), (), (),
                         (_rayDistance, _clickableGameElement))
};

/// A world object with a collider that acts as a button: the elements controller presses and releases it.
class CommonClickableGameElement : public Component {
public:
    static constexpr AnimatorId Down{"Down"}, Up{"Up"};

    Event<> OnDownEvent, OnUpEvent;
    /// The controller presses only an element that tracks clicks.
    bool ShouldTrackClick = true;
    /// The camera of the last press, which the implementation casts its rays from.
    Ref<Camera> ClickCamera;

    bool IsDown() const { return _isDown; }
    bool IsUp() const { return _isUp; }

    void Initialize() { _implementation->Initialize(); }
    void Dispose() { _implementation->Dispose(); }
    virtual void ButtonDown();
    virtual void ButtonUp();

    void WhenLoaded() override;

private:
    void SetPressed(bool isPressed);

    /// The implementation on the same object, unless another is given.
    Ref<CommonClickableGameElementImplementation> _implementation;
    Ref<Animator> _animator;
    bool _isDown = false, _isUp = false;

    BOOST_DESCRIBE_CLASS(CommonClickableGameElement, (Component), (), (), (_implementation, _animator))
};

} // namespace framework
