// A rectangle that fits its content, and a grid that aligns its last line.
#pragma once

#include "engine/ui/layout_groups.h"
#include "framework/scene_kit/screen_component.h"

namespace framework {

/// Sizes its rectangle to what a source rectangle (by default its own) asks for, plus a padding.
class CustomContentSizeFitter : public UiComponent, public ILayoutController, public IScreenComponent {
public:
    enum class FitMode { Unconstrained, MinSize, PreferredSize };
    BOOST_DESCRIBE_NESTED_ENUM(FitMode, Unconstrained, MinSize, PreferredSize)
    /// `ScreenSize` makes the padding a share of the screen's pixels.
    enum class PaddingType { Fixed, ScreenSize };
    BOOST_DESCRIBE_NESTED_ENUM(PaddingType, Fixed, ScreenSize)

    /// Changing these does not refit.
    float HorizontalPadding = 0, VerticalPadding = 0;

    FitMode HorizontalFit() const { return _horizontalFit; }
    void SetHorizontalFit(FitMode mode);
    FitMode VerticalFit() const { return _verticalFit; }
    void SetVerticalFit(FitMode mode);
    RectTransform& SourceRectTransform() const { return _sourceRect ? *_sourceRect : GetRectTransform(); }
    float CalculatedHorizontalPadding() const;
    float CalculatedVerticalPadding() const;

    /// Asks for a refit before the next drawing. Forced, it also refits now, even when inactive.
    void SetDirty(bool shouldForceRebuild = false);
    /// Refits now, without rebuilding the source.
    void Refresh();

    void SetLayout(int axis) override;
    bool SizesItself() const override { return true; }
    float Order() const override { return 100; }
    void Show() override;
    void Hide() override { MarkLayoutDirty(GetRectTransform()); }

private:
    void WhenEnabled() override;

    FitMode _horizontalFit = FitMode::Unconstrained, _verticalFit = FitMode::Unconstrained;
    Ref<RectTransform> _sourceRect;
    PaddingType _horizontalPaddingType = PaddingType::Fixed, _verticalPaddingType = PaddingType::Fixed;

    BOOST_DESCRIBE_CLASS(CustomContentSizeFitter, (UiComponent), (HorizontalPadding, VerticalPadding), (),
                         (_horizontalFit, _verticalFit, _sourceRect, _horizontalPaddingType, _verticalPaddingType))
};

/// A grid whose shorter last line is aligned on its own, as in the middle under a full row.
class CustomGridLayoutGroup : public GridLayoutGroup {
    bool AlignsLastLine() const override { return true; }

    BOOST_DESCRIBE_CLASS(CustomGridLayoutGroup, (GridLayoutGroup), (), (), ())
};

} // namespace framework
