#pragma once

#include "framework/levels/widgets/location_progress_elements.h"
#include "framework/ui/widgets/custom_layout.h"

namespace framework {

/// A strip with a mark for each level of the current location, between the pictures of this location and the next.
class CommonLocationProgressUiController : public Component, public IScreenComponent {
public:
    /// The screen width, in pixels, for which the background is authored.
    static constexpr float ScreenWidth = 1125;

    void Create() override;
    void Show() override;

private:
    void FitBackground();

    Ref<CommonLocationUiSideElement> _currentLocationImagePrefab, _nextLocationImagePrefab;
    Required<CommonLocationProgressUiElementBase> _progressUiElementPrefab;
    Required<RectTransform> _progressElementsRoot, _background;
    Ref<CustomContentSizeFitter> _backgroundContentSizeFitter;
    /// Each level beyond this many shrinks the strip's parts, and widens the fitter's padding.
    int _maxNormalELementsCount = 0;
    float _downScalePerElement = 0, _fitterAddPerElement = 0;
    float _additionalWidthBackground = 0;

    std::vector<Ref<CommonLocationProgressUiElementBase>> _createdElements;
    Ref<CommonLocationUiSideElement> _currentLocationImage, _nextLocationImage;
    float _defaultContentSize = 0;

    BOOST_DESCRIBE_CLASS(CommonLocationProgressUiController, (Component), (), (),
                         (_currentLocationImagePrefab, _nextLocationImagePrefab, _progressUiElementPrefab,
                          _progressElementsRoot, _background, _backgroundContentSizeFitter, _maxNormalELementsCount,
                          _downScalePerElement, _fitterAddPerElement, _additionalWidthBackground))
};

} // namespace framework
