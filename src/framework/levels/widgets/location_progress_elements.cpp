/*
 * Dresses one mark of the progress strip. Initialize compares the mark's index with the saved
 * current index to get a state, then looks up one record by level type and another by state. The
 * two together decide its sprites, colour, objects and height.
 */
#include "framework/levels/widgets/location_progress_elements.h"

#include "framework/state/statistics_data.h"

namespace framework {

namespace {

/// A record of default values when none matches.
template <class Record, class Key>
Record FindRecord(const std::vector<Record>& records, Key Record::* field, const Key& key) {
    const auto found = std::ranges::find(records, key, field);
    return found == records.end() ? Record() : *found;
}

} // namespace

void CommonLocationProgressUiElement::Initialize(const CommonLevelInfo& levelInfo, int index) {
    const int current = *CommonStatisticsManagerData::CurrentLocationLevelIndex;
    // With a current index of 2, marks 0 and 1 are completed, 2 is current and 3 onwards are
    // disabled.
    const ProgressType type = index == current  ? ProgressType::Current
                              : index < current ? ProgressType::Completed
                                                : ProgressType::Disabled;
    const auto level = FindRecord(_elementLevelInfos, &ElementLevelInfo::LevelType, levelInfo.Type);
    const auto progress = FindRecord(_elementProgressInfos, &ElementProgressInfo::ProgressType, type);

    _levelImageRoot->SetActive(static_cast<bool>(level.LevelImageSprite));
    _levelImage->SetSprite(level.LevelImageSprite);
    _mainImage->SetColor(progress.ImageColor);
    if (_mainImageAnimator)
        _mainImageAnimator->SetEnabled(progress.ProgressType == ProgressType::Current);
    // A state without an image leaves the sprite in place.
    if (progress.Image)
        _mainImage->SetSprite(progress.Image);

    // All objects go off before the chosen ones go on, because records may share an object, and a
    // later record would switch it off again.
    for (const ElementProgressInfo& other : _elementProgressInfos)
        for (const auto& object : other.EnabledObjects)
            object->SetActive(false);
    for (const auto& object : progress.EnabledObjects)
        object->SetActive(true);

    RectTransform& rect = _mainImage->GetRectTransform();
    rect.SetAnchoredPosition({rect.AnchoredPosition().x, progress.AncoredHeightOffset});
    // Both heights add up: 30 for the type and 50 for the state make 80. The width is kept.
    rect.SetSizeDelta({rect.SizeDelta().x, level.AdditionalHeight + progress.AdditionalHeight});
}

} // namespace framework
