/*
 * Both components write their own rectangle, SizeFitter when layout runs and SafeAreaFitter on
 * enabling and on resizing.
 */
#include "engine/ui/fitters.h"

#include "engine/platform/screen.h"

namespace engine {

void SizeFitter::SetLayout(int axis) {
    if (axis == 0 ? _fitsWidth : _fitsHeight)
        GetRectTransform().SetSizeOnAxis(axis, MeasureLayout(GetRectTransform(), axis).preferred);
}

void SafeAreaFitter::WhenEnabled() {
    Screen::OnResized().Add(this, &SafeAreaFitter::Fit);
    Fit();
}

void SafeAreaFitter::Fit() {
    const Rect area = Screen::SafeArea();
    const Vector2 screen = Screen::Size();
    // Across 1000 pixels, an area from 50 to 950 gives the anchors 0.05 and 0.95.
    GetRectTransform().SetAnchors(area.Min() / screen, area.Max() / screen);
}

} // namespace engine
