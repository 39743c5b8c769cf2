// What happens while a finger rests on an element: repeated clicks, and the squeeze of a pressed button.
#pragma once

#include "engine/tween/tween.h"
#include "engine/ui/controls.h"
#include "framework/scene_kit/screen_component.h"

namespace framework {

/// Turns the touches on one graphic into plain events.
class ButtonListener : public Component, public IPointerHandler {
public:
    Event<> EventPointerDown, EventPointerUp, EventPointerClick;

    void Init();
    /// By default, the one on the same object.
    Ref<Graphic> GetGraphics();
    /// The graphic's padding as it was authored, and the sums of its opposite sides.
    Vector4 StartRaycastPaddings() const { return _startRaycastPaddings; }
    Vector2 StartSizeOffset() const;

    void OnPointerDown(const PointerPtr&) override { EventPointerDown.Raise(); }
    void OnPointerUp(const PointerPtr&) override { EventPointerUp.Raise(); }
    void OnPointerClick(const PointerPtr&) override { EventPointerClick.Raise(); }

private:
    void WhenCreated() override { Init(); }
    void WhenFocusChanged(bool hasFocus) override;

    Ref<Graphic> _graphic;
    bool _shouldInit = true;
    Vector4 _startRaycastPaddings;

    BOOST_DESCRIBE_CLASS(ButtonListener, (Component), (), (), (_graphic))
};

/// Hears a set of listeners; by default those on its own object.
class PointerListenersComponent : public Component {
public:
    void WhenLoaded() override;

protected:
    const std::vector<Ref<ButtonListener>>& ButtonListeners() const { return _buttonListeners; }
    void SetListening(bool isListening);

    virtual void OnPointerDown() {}
    virtual void OnPointerUp() {}
    virtual void OnPointerClick() {}

private:
    std::vector<Ref<ButtonListener>> _buttonListeners;

    BOOST_DESCRIBE_CLASS(PointerListenersComponent, (Component), (), (), (_buttonListeners))
};

/// Listens while its screen is shown.
class UiPointerComponentBase : public PointerListenersComponent, public IScreenComponent {
public:
    void Show() override { SetListening(true); }
    void Hide() override { SetListening(false); }

    BOOST_DESCRIBE_CLASS(UiPointerComponentBase, (PointerListenersComponent), (), (), ())
};

/// Listens while it is enabled.
class OLDUiPointerComponentBase : public PointerListenersComponent {
protected:
    void WhenEnabled() override { SetListening(true); }
    void WhenDisabled() override { SetListening(false); }

    BOOST_DESCRIBE_CLASS(OLDUiPointerComponentBase, (PointerListenersComponent), (), (), ())
};

/// Repeats a button's click while it is held.
class HoldButtonComponent : public UiPointerComponentBase {
public:
    void Hide() override;

private:
    void OnPointerDown() override;
    void OnPointerUp() override { _pointerDown = false; }
    void LateUpdate() override;

    Required<Button> _button;
    float _timeToClick = 0.5f, _holdCooldown = 0.1f;
    bool _pointerDown = false;
    float _holdTime = 0, _holdCoolDownTime = 0;

    BOOST_DESCRIBE_CLASS(HoldButtonComponent, (UiPointerComponentBase), (), (), (_button, _timeToClick, _holdCooldown))
};

struct DynamicVectorInfo {
    float Duration = 0;
    /// The scale to reach.
    float TargetVector = 1;
    engine::Curve Curve;

    BOOST_DESCRIBE_CLASS(DynamicVectorInfo, (), (Duration, TargetVector, Curve), (), ())
};

class VectorDynamicsSettings : public Asset {
public:
    DynamicVectorInfo DownDynamicVectorInfo, UpDynamicVectorInfo;

    BOOST_DESCRIBE_CLASS(VectorDynamicsSettings, (Asset), (DownDynamicVectorInfo, UpDynamicVectorInfo), (), ())
};

/// Shrinks a pressed element and lets it spring back. Its touch area keeps its size on screen.
class DynamicScaleComponent : public OLDUiPointerComponentBase {
public:
    const DynamicVectorInfo& UpVectorInfo() const { return _scaleScriptableSettings->UpDynamicVectorInfo; }
    const DynamicVectorInfo& DownVectorInfo() const { return _scaleScriptableSettings->DownDynamicVectorInfo; }

    void SetScale(float scale);
    void TryStopTweener() { _tweener.Kill(); }

private:
    void WhenEnabled() override;
    void WhenDisabled() override;
    void OnPointerDown() override { ScaleTo(DownVectorInfo()); }
    void OnPointerUp() override { ScaleTo(UpVectorInfo()); }
    void ScaleTo(const DynamicVectorInfo& info);

    Required<SceneObject> _targetTransform;
    Required<VectorDynamicsSettings> _scaleScriptableSettings;
    Tween _tweener;

    BOOST_DESCRIBE_CLASS(DynamicScaleComponent, (OLDUiPointerComponentBase), (), (),
                         (_targetTransform, _scaleScriptableSettings))
};

} // namespace framework
