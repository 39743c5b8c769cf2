/*
 * Fills the location strip and fits its background. Create makes the end pictures once, under the
 * same root as the marks. Show then sets up a mark for each level and shrinks the parts when there
 * are many. The background is fitted a frame later, from where the pictures stand.
 */
#include "framework/levels/widgets/common_location_progress_ui_controller.h"

#include "framework/levels/common_levels_manager.h"
#include "framework/pool/small_pools.h"
#include "framework/runtime/delay_manager.h"
#include "framework/scene_kit/screen_utils.h"

namespace framework {

void CommonLocationProgressUiController::Create() {
    // Remembers the authored padding, so that each Show counts from it and not from the result of
    // the last one.
    if (_backgroundContentSizeFitter)
        _defaultContentSize = _backgroundContentSizeFitter->HorizontalPadding;
    const Ref<SceneObject> root = &_progressElementsRoot->GetSceneObject();
    if (_currentLocationImagePrefab)
        _currentLocationImage = Instantiate(_currentLocationImagePrefab, root);
    if (_nextLocationImagePrefab)
        _nextLocationImage = Instantiate(_nextLocationImagePrefab, root);
}

void CommonLocationProgressUiController::Show() {
    const CommonLocationsSettings& settings = *CommonLevelsManager::Instance()->CurrentLocationsSettings();
    const auto location = settings.CurrentLocation();
    const Ref<SceneObject> root = &_progressElementsRoot->GetSceneObject();
    ShowFirstCopies(location->LevelCount(), _createdElements, _progressUiElementPrefab, root);
    for (int i = 0; i < location->LevelCount(); ++i)
        _createdElements[i]->Initialize(*location->LevelInfos[i], i);

    // With a limit of 5, 8 levels give 3 extra, and a step of 0.05 scales each child to 0.85. Up
    // to 5 levels give 0, which restores full scale and the authored padding.
    const auto extra = static_cast<float>(std::max(0, location->LevelCount() - _maxNormalELementsCount));
    if (_backgroundContentSizeFitter)
        _backgroundContentSizeFitter->HorizontalPadding = _defaultContentSize + _fitterAddPerElement * extra;
    for (const Ref<SceneObject>& child : root->Children())
        child->SetLocalScale(Vector3(1 - _downScalePerElement * extra));

    if (_currentLocationImage)
        _currentLocationImage->Initialize(*location);
    if (_nextLocationImage) {
        _nextLocationImage->Initialize(*settings.NextLocation());
        // Marks made in Show join the root after this picture, so it has to be moved back to the
        // end.
        _nextLocationImage->GetSceneObject().SetAsLastSibling();
    }
    // FitBackground reads the pictures' positions, so it runs after the rebuild below although it
    // is queued first.
    DelayManager::Instance()->ExecuteInOneFrame({this, &CommonLocationProgressUiController::FitBackground});
    RebuildLayoutNow(*_progressElementsRoot);
}

void CommonLocationProgressUiController::FitBackground() {
    const float width = ScreenUtils::ScreenSizeFloat().x;
    float left = _currentLocationImage ? _currentLocationImage->GetRect().AnchoredPosition().x : 0;
    float right = _nextLocationImage ? _nextLocationImage->GetRect().AnchoredPosition().x : 0;
    // A missing picture mirrors the other about the middle of the screen.
    if (_currentLocationImage && !_nextLocationImage)
        right = width - left;
    else if (_nextLocationImage && !_currentLocationImage)
        left = width - right;
    // On a screen 2250 wide the factor is 2, so pictures at 100 and 900 give 1600 plus the
    // additional width. The height stays.
    _background->SetSizeDelta(
        {width / ScreenWidth * (right - left) + _additionalWidthBackground, _background->SizeDelta().y});
}

} // namespace framework
