/*
 * Sizes a rectangle from the measured size of its source, one axis at a time, in SetLayout. The
 * other methods decide when that happens: SetDirty marks the layout or rebuilds it at once,
 * Refresh applies the current measurements directly, and Show queues a forced rebuild for later in
 * the frame.
 */
#include "framework/ui/widgets/custom_layout.h"

#include "framework/runtime/delay_manager.h"
#include "framework/scene_kit/screen_utils.h"
#include "framework/utils/system_utils.h"

namespace framework {

void CustomContentSizeFitter::SetHorizontalFit(FitMode mode) {
    if (CustomSetPropertyUtility::SetStruct(_horizontalFit, mode))
        SetDirty();
}

void CustomContentSizeFitter::SetVerticalFit(FitMode mode) {
    if (CustomSetPropertyUtility::SetStruct(_verticalFit, mode))
        SetDirty();
}

float CustomContentSizeFitter::CalculatedHorizontalPadding() const {
    // A ScreenSize padding of 0.05 on a screen 1080 pixels wide gives 54; a Fixed one is used as
    // it stands.
    return HorizontalPadding *
           (_horizontalPaddingType == PaddingType::ScreenSize ? ScreenUtils::ScreenSizeFloat().x : 1);
}

float CustomContentSizeFitter::CalculatedVerticalPadding() const {
    return VerticalPadding * (_verticalPaddingType == PaddingType::ScreenSize ? ScreenUtils::ScreenSizeFloat().y : 1);
}

void CustomContentSizeFitter::SetDirty(bool shouldForceRebuild) {
    if (shouldForceRebuild) {
        // The source goes first, because the fitter's own rectangle is sized from what the source
        // then measures.
        RebuildLayoutNow(SourceRectTransform());
        RebuildLayoutNow(GetRectTransform());
    }
    if (shouldForceRebuild || IsActiveAndEnabled())
        MarkLayoutDirty(GetRectTransform());
}

void CustomContentSizeFitter::Refresh() {
    SetLayout(1);
    SetLayout(0);
}

void CustomContentSizeFitter::SetLayout(int axis) {
    const FitMode mode = axis == 0 ? _horizontalFit : _verticalFit;
    // An unconstrained axis keeps its size, and its padding is not applied.
    if (mode == FitMode::Unconstrained)
        return;
    const LayoutSizes sizes = MeasureLayout(SourceRectTransform(), axis);
    const float padding = axis == 0 ? CalculatedHorizontalPadding() : CalculatedVerticalPadding();
    GetRectTransform().SetSizeOnAxis(axis, padding + (mode == FitMode::MinSize ? sizes.min : sizes.preferred));
}

void CustomContentSizeFitter::Show() {
    DelayManager::Instance()->ExecuteBeforeLateUpdate({this, [this] { SetDirty(true); }});
}

void CustomContentSizeFitter::WhenEnabled() {
    // And again after the frame's updates, which may fill the source.
    SetDirty(true);
    Show();
}

} // namespace framework
