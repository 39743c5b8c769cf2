#include "framework/ui/tutorial/common_tutorial_mask_popup.h"

#include "framework/scene_kit/movers.h"
#include "framework/ui/widgets/switchable_ui_element_base.h"

namespace framework {

void CommonTutorialUiElement::WhenCreated() {
    UiComponent::WhenCreated();
    if (_sequence)
        _sequence->Create();
}

void CommonTutorialUiElement::Initialize() {
    if (_sequence)
        _sequence->AnimateShow({});
}

void CommonTutorialUiElement::Dispose() {
    if (_sequence)
        _sequence->Close();
}

bool InvertedMaskImage::HitTest(Vector2 local) const {
    if (!Image::HitTest(local))
        return false;
    if (!_maskTransform)
        return true;
    const Vector3 world = GetSceneObject().TransformPoint({local.x, local.y, 0});
    return !_maskTransform->GetRect().Contains(_maskTransform->GetSceneObject().InverseTransformPoint(world));
}

void CommonTutorialMaskPopup::Create() {
    PopupBase::Create();
    _defaultUiInfo.HasMask = _hasMaskDefaultUiInfo;
    _defaultUiInfo.MaskSize = _maskImage->GetRectTransform().SizeDelta();
    _defaultUiInfo.MaskSprite = _maskImage->GetSprite();
    _defaultUiInfo.SortingOrder = GetCanvas()->SortingOrder();
    _defaultUiInfo.SiblingType = _siblingTypeDefaultUiInfo;
}

void CommonTutorialMaskPopup::Initialize(const ShowInfoPtr& data) {
    PopupBase::Initialize(data);
    const auto info = std::dynamic_pointer_cast<ICommonTutorialShowInfo>(data);
    if (!info)
        return;

    RemoveHint();
    _prefab = info->TutorialConfig()->Prefab();
    _tutorialUiElement = Instantiate(_prefab, _root);
    _tutorialUiElement->Initialize();
    ApplyInfo(info->TutorialConfig()->UiInfos().front());
}

void CommonTutorialMaskPopup::Hide() {
    PopupBase::Hide();
    RemoveHint();
}

void CommonTutorialMaskPopup::RemoveHint() {
    if (const auto hint = std::exchange(_tutorialUiElement, nullptr)) {
        hint->Dispose();
        hint->GetSceneObject().Destroy();
    }
}

void CommonTutorialMaskPopup::SwitchVisibility(bool isActive) {
    PopupBase::SwitchVisibility(isActive);
    if (_tutorialUiElement)
        _tutorialUiElement->SetActive(isActive);
}

void CommonTutorialMaskPopup::ApplyInfo(const CommonTutorialUiInfo& uiInfo) {
    if (_tutorialUiElement)
        uiInfo.Apply(*_tutorialUiElement, *_prefab, *this);
}

void CommonTutorialMaskPopup::SwitchMask(bool hasMask) {
    _maskSwitcher->SwitchActivity(hasMask);
    _backgroundAttacher->Refresh();
}

void CommonTutorialMaskPopup::RefreshMaskPosition() {
    if (_tutorialUiElement)
        _maskImage->GetSceneObject().SetPosition(_tutorialUiElement->Position());
}

void CommonTutorialMaskPopup::SetSibling(CommonTutorialSiblingType siblingType, int siblingIndex) {
    if (siblingType == CommonTutorialSiblingType::Last)
        GetSceneObject().SetAsLastSibling();
    else
        GetSceneObject().SetSiblingIndex(siblingType == CommonTutorialSiblingType::First ? 0 : siblingIndex);
}

} // namespace framework
