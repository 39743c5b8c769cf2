// The joystick that is drawn: a stick in a ring, shown and hidden by a switchable element.
#pragma once

#include "engine/ui/image.h"
#include "framework/ui/widgets/switchable_ui_element_base.h"

namespace framework {

/// Shows a direction and a length; the base shows nothing.
class CommonInputUiElementBase : public Component {
public:
    /// Shows or hides the joystick through its switcher; the object itself stays active.
    void SetActive(bool isActive) { _switcher->SwitchActivity(isActive); }
    /// `direction` is a unit vector or zero; `magnitude` is in screen pixels.
    virtual void SetDirection(Vector2 /*direction*/, float /*magnitude*/) {}

    const Ref<RectTransform>& GetRectTransform() const { return _rectTransform; }

    void WhenLoaded() override;

private:
    Required<SwitchableUiElementBase> _switcher;
    Ref<RectTransform> _rectTransform;

    BOOST_DESCRIBE_CLASS(CommonInputUiElementBase, (Component), (), (), (_switcher, _rectTransform))
};

/// Moves its stick from the ring's centre along the direction, as far as the length but never past the ring's edge.
/// The length is compared with the ring's radius in its own units, as it is.
class CommonInputUiElementDrag : public CommonInputUiElementBase {
public:
    void SetDirection(Vector2 direction, float magnitude) override;

private:
    Required<SceneObject> _stick;
    Required<Image> _backgroundImage;

    BOOST_DESCRIBE_CLASS(CommonInputUiElementDrag, (CommonInputUiElementBase), (), (), (_stick, _backgroundImage))
};

} // namespace framework
