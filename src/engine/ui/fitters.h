// Components that fit their own rectangle: around its content, or into the safe area.
#pragma once

#include "engine/ui/layout.h"

namespace engine {

/// Gives its object the size that its elements prefer.
class SizeFitter : public UiComponent, public ILayoutController {
public:
    void SetLayout(int axis) override;
    bool SizesItself() const override { return true; }

private:
    void WhenEnabled() override { MarkLayoutDirty(GetRectTransform()); }

    bool _fitsWidth = false, _fitsHeight = false;

    BOOST_DESCRIBE_CLASS(SizeFitter, (UiComponent), (), (), (_fitsWidth, _fitsHeight))
};

/// Anchors its object to the screen's safe area. The parent must cover the screen.
class SafeAreaFitter : public UiComponent {
    void WhenEnabled() override;
    void WhenDisabled() override { UnsubscribeAll(); }
    void Fit();

    BOOST_DESCRIBE_CLASS(SafeAreaFitter, (UiComponent), (), (), ())
};

} // namespace engine
