#pragma once

#include "framework/ui/screens/canvas_visual_base.h"

namespace framework {

class SwitchableUiElementBase;

/// A full screen. The screens manager keeps one of them current.
class ScreenBase : public CanvasVisualBase {
public:
    int DesiredNestingIndex() const { return _desiredNestingIndex; }

private:
    int _desiredNestingIndex = 0;

    BOOST_DESCRIBE_CLASS(ScreenBase, (CanvasVisualBase), (), (), (_desiredNestingIndex))
};

/// The frame-rate overlay.
class FpsCounterScreen : public ScreenBase {
public:
    void SwitchActivity(bool isActive);

private:
    Required<SwitchableUiElementBase> _switchableUiElement;

    BOOST_DESCRIBE_CLASS(FpsCounterScreen, (ScreenBase), (), (), (_switchableUiElement))
};

} // namespace framework
