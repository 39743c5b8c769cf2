/*
 * Fits elements to the screen by choosing settings for its aspect ratio, by placing a rectangle
 * clear of the unsafe edges and the banner, and by sizing images in their sprite's proportions.
 * The choice by ratio is made once, at creation, while the rectangle and the images are worked out
 * again on resize events. Image scalers share one Refresh and differ in the size they start from.
 */
#include "framework/ui/widgets/screen_fitting.h"

#include "engine/platform/screen.h"
#include "framework/scene_kit/mono_behaviour_utils.h"
#include "framework/utils/math_utils.h"

namespace framework {

void AspectRatioAdjustableUiComponent::WhenCreated() {
    // List order decides where tolerances overlap: with ratios 1.7 and 1.8, a screen of 1.75 is
    // within 0.1 of both and takes whichever comes first. Without a match nothing is applied.
    auto match = std::ranges::find_if(_settings, [](const AspectRatioSettings& settings) {
        return MathUtils::IsEquals(settings.AspectRatio, ScreenUtils::AspectRatio(), settings.Accuracy);
    });
    if (match != _settings.end())
        for (const auto& implementation : match->Implementations)
            implementation->Apply();
}

Rect SafeAreaManager::SafeArea() const {
    return Screen::SafeArea();
}

void AutoResizeRectUiController::WhenCreated() {
    Screen::OnResized().Add(this, &AutoResizeRectUiController::Refresh);
    Service<BannerArea>().OnChanged.Add(this, &AutoResizeRectUiController::Refresh);
    // The events report only later changes, so the first layout has to be made here.
    Refresh();
}

void AutoResizeRectUiController::Refresh() {
    const Vector2 screen = ScreenUtils::ScreenSizeFloat();
    const Rect area = HasFlag(_rectType, ResizeRectType::SafeArea) ? SafeAreaManager::Instance()->SafeArea()
                                                                   : Rect::FromCorners({}, screen);
    Vector2 min = area.Min(), size = area.Size();
    if (HasFlag(_rectType, ResizeRectType::Banner)) {
        // For an area from 0 to 2000 and a banner of 150, one at the bottom has below = 150 and
        // leaves 150 to 2000; one at the top has below = 0 and leaves 0 to 1850.
        min.y += Service<BannerArea>().below;
        size.y -= Service<BannerArea>().height;
    }
    for (int axis : {0, 1}) {
        // An axis that is not resized spans the whole screen, which discards what the safe area
        // and the banner took from it.
        if (!(axis == 0 ? _isResizeX : _isResizeY)) {
            min[axis] = 0;
            size[axis] = screen[axis];
        } else if (!MathUtils::IsEquals(size[axis], screen[axis])) {
            min[axis] += _positionOffsets[axis];
            size[axis] += _offsets[axis];
        }
    }
    MonoBehaviourUtils::ApplyAnchoredRect(_rectTransform ? *_rectTransform : GetRectTransform(),
                                          Rect::FromCorners(min, min + size));
}

void ImageScaler::Refresh() {
    Ref<Image> image = _image ? _image : GetComponent<Image>();
    // Setting the size below can raise OnResized and so call this method again before it returns;
    // the flag stops that nested call. The sprite is tested first, so that returning for lack of
    // one leaves the flag unset.
    if (!image->GetSprite() || std::exchange(_isResizing, true))
        return;
    const int axis = _scaleType == ScaleType::Width ? 0 : 1;
    const Vector2 picture = image->GetSprite()->Size();
    // One factor for both axes keeps the proportions: a 200 by 100 picture at width 300 gets the
    // factor 1.5 and becomes 300 by 150.
    Target().SetSizeDelta(picture * (DefaultSize()[axis] / picture[axis]));
    _isResizing = false;
}

void CoverImageScaler::WhenStarted() {
    // The base listens to this object's own rectangle, but the size to cover is the parent's, so
    // that needs a subscription too.
    GetRectTransform().ParentRect()->OnResized.Add(this, &ImageScaler::Refresh);
}

Vector2 CoverImageScaler::DefaultSize() const {
    const Vector2 picture = GetComponent<Image>()->GetSprite()->Size();
    const Vector2 scale = GetRectTransform().ParentRect()->Size() / picture;
    // The larger factor covers both axes: a 100 by 100 picture in a 300 by 200 parent has factors
    // 3 and 2 and becomes 300 by 300. The smaller would leave a gap.
    return picture * std::max(scale.x, scale.y);
}

Vector2 ScreenSizeImageScaler::DefaultSize() const {
    return ScreenUtils::ScreenSizeFloat();
}

} // namespace framework
