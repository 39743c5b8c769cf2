// A world object that acts as a button, and the base of what it does when pressed.
#pragma once

#include "engine/animation/animator.h"
#include "engine/render/camera.h"
#include "framework/scene_kit/layer_utills.h"

namespace framework {

class CommonClickableGameElement;

class CommonClickableGameElementImplementation : public Component {
public:
    Event<> OnComplete;

    Ref<CommonClickableGameElement> ClickableGameElement() const;
    float RayDistance() const { return _rayDistance; }
    LayerInfo CurrentLayer() const { return LayerInfo(EnumName(GetSceneObject().GetLayer())); }

    virtual void Initialize() {}
    virtual void Dispose() {}
    virtual void Down() {}
    virtual void Up() {}
    virtual void Complete() { OnComplete.Raise(); }

private:
    float _rayDistance = std::numeric_limits<float>::infinity();
    Ref<CommonClickableGameElement> _clickableGameElement;

    BOOST_DESCRIBE_CLASS(CommonClickableGameElementImplementation, (Component), (), (),
                         (_rayDistance, _clickableGameElement))
};

class CommonClickableGameElement : public Component {
public:
    Event<> OnDownEvent, OnUpEvent;
    bool ShouldTrackClick = true;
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

    Ref<CommonClickableGameElementImplementation> _implementation;
    Ref<Animator> _animator;
    bool _isDown = false, _isUp = false;

    BOOST_DESCRIBE_CLASS(CommonClickableGameElement, (Component), (), (), (_implementation, _animator))
};

} // namespace framework
