#include "framework/ui/tutorial/common_tutorial_config.h"

#include "framework/ui/tutorial/common_tutorial_mask_popup.h"

namespace framework {

void CommonTutorialUiInfo::Apply(CommonTutorialUiElement& uiElement, const CommonTutorialUiElement& source,
                                 CommonTutorialMaskPopup& maskPopup) const {
    using Field = CommonTutorialApplyInfo;
    const auto has = [this](Field field) { return HasFlag(ApplyInfo, field); };
    const CommonTutorialUiInfo& defaults = maskPopup.DefaultUiInfo();
    SceneObject& hint = uiElement.GetSceneObject();

    uiElement.Rect().SetAnchors(has(Field::AnchorMin) ? AnchorMin : source.Rect().AnchorMin(),
                                has(Field::AnchorMax) ? AnchorMax : source.Rect().AnchorMax());
    if (has(Field::Position)) {
        const Vector3 position = has(Field::PositionOffset) ? Position + PositionOffset : Position;
        if (PositionType == CommonTutorialPositionType::Global)
            hint.SetPosition(position);
        else if (PositionType == CommonTutorialPositionType::Local)
            hint.SetLocalPosition(position);
        else if (PositionType == CommonTutorialPositionType::Anchored)
            uiElement.Rect().SetAnchoredPosition(position);
        maskPopup.RefreshMaskPosition();
    }
    hint.SetLocalRotation(has(Field::UiElementRotation) ? FromEuler(UiElementRotation)
                                                        : source.GetSceneObject().LocalRotation());

    maskPopup.GetCanvas()->SetSortingOrder(has(Field::SortingOrder) ? SortingOrder : defaults.SortingOrder);
    const CommonTutorialUiInfo& sibling = has(Field::SiblingIndex) ? *this : defaults;
    maskPopup.SetSibling(sibling.SiblingType, sibling.SiblingIndex);

    const bool hasMask = has(Field::HasMask) ? HasMask : defaults.HasMask;
    maskPopup.SwitchMask(hasMask);
    Image& hole = *maskPopup.MaskImage();
    hole.GetRectTransform().SetSizeDelta(hasMask && has(Field::MaskSize) ? MaskSize : defaults.MaskSize);
    hole.SetSprite(hasMask && has(Field::MaskSprite) ? MaskSprite : defaults.MaskSprite);
}

void CommonTutorialConfig::WhenLoaded() {
    if (_uiInfos.empty())
        throw ContentError("a tutorial needs at least one step in uiInfos");
}

} // namespace framework
