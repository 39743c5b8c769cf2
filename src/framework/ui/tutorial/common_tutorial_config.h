// What describes a tutorial: its keys, its hint, and where the hint and the mask stand at each step.
#pragma once

#include "engine/render/sprite.h"
#include "framework/framework.h"

namespace framework {

class CommonTutorialMaskPopup;
class CommonTutorialUiElement;

enum class CommonTutorialType {
    /// A later request waits for it.
    Default,
    /// A later request completes it and takes its place.
    Skippable
};
BOOST_DESCRIBE_ENUM(CommonTutorialType, Default, Skippable)

/// The fields of a step that are used in place of the defaults.
enum class CommonTutorialApplyInfo {
    None = 0,
    Position = 1,
    SortingOrder = 2,
    AnchorMin = 4,
    AnchorMax = 8,
    MaskSize = 16,
    MaskSprite = 32,
    HasMask = 64,
    PositionOffset = 128,
    SiblingIndex = 256,
    UiElementRotation = 512
};
BOOST_DESCRIBE_ENUM(CommonTutorialApplyInfo, None, Position, SortingOrder, AnchorMin, AnchorMax, MaskSize, MaskSprite,
                    HasMask, PositionOffset, SiblingIndex, UiElementRotation)
void EnableFlags(CommonTutorialApplyInfo);

enum class CommonTutorialPositionType { None, Global, Anchored, Local };
BOOST_DESCRIBE_ENUM(CommonTutorialPositionType, None, Global, Anchored, Local)

enum class CommonTutorialSiblingType { Number, Last, First };
BOOST_DESCRIBE_ENUM(CommonTutorialSiblingType, Number, Last, First)

/// One step's placement.
struct CommonTutorialUiInfo {
    CommonTutorialApplyInfo ApplyInfo = CommonTutorialApplyInfo::Position;
    CommonTutorialPositionType PositionType = CommonTutorialPositionType::Global;
    Vector3 Position, PositionOffset;
    /// Degrees.
    Vector3 UiElementRotation;
    Vector2 AnchorMin{0.5f}, AnchorMax{0.5f};
    int SortingOrder = 0;
    bool HasMask = false;
    Vector2 MaskSize;
    Ref<Sprite> MaskSprite;
    CommonTutorialSiblingType SiblingType = CommonTutorialSiblingType::Number;
    int SiblingIndex = 0;

    /// What is not flagged comes from `source`, the hint's template, or from the popup's default step.
    void Apply(CommonTutorialUiElement& uiElement, const CommonTutorialUiElement& source,
               CommonTutorialMaskPopup& maskPopup) const;
    void ApplyData(const CommonTutorialUiInfo& uiInfo) { *this = uiInfo; }
    void AddApply(CommonTutorialApplyInfo flags) { ApplyInfo |= flags; }
    void RemoveApply(CommonTutorialApplyInfo flags) { ApplyInfo &= ~flags; }

    BOOST_DESCRIBE_CLASS(CommonTutorialUiInfo, (),
                         (ApplyInfo, PositionType, Position, PositionOffset, UiElementRotation, AnchorMin, AnchorMax,
                          SortingOrder, HasMask, MaskSize, MaskSprite, SiblingType, SiblingIndex),
                         (), ())
};

class CommonTutorialConfig : public Asset {
public:
    /// What the save knows it by.
    const std::string& Key() const { return _key; }
    /// Empty sends no analytics.
    const std::string& AnalyticsKey() const { return _analyticsKey; }
    bool ShouldAwaitPopupsClose() const { return _shouldAwaitPopupsClose; }
    CommonTutorialType Type() const { return _type; }
    const Ref<CommonTutorialUiElement>& Prefab() const { return _prefab; }
    /// The first is applied when the tutorial opens.
    std::vector<CommonTutorialUiInfo>& UiInfos() { return _uiInfos; }
    /// A scratch step for callers.
    CommonTutorialUiInfo& TempUiInfo() { return _tempUiInfo; }

    void WhenLoaded() override;

private:
    std::string _key;
    std::string _analyticsKey;
    bool _shouldAwaitPopupsClose = false;
    CommonTutorialType _type = CommonTutorialType::Default;
    Required<CommonTutorialUiElement> _prefab;
    std::vector<CommonTutorialUiInfo> _uiInfos;

    CommonTutorialUiInfo _tempUiInfo;

    BOOST_DESCRIBE_CLASS(CommonTutorialConfig, (Asset), (), (),
                         (_key, _analyticsKey, _shouldAwaitPopupsClose, _type, _prefab, _uiInfos))
};

} // namespace framework
