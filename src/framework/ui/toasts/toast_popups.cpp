#include "framework/ui/toasts/toast_popups.h"

#include "framework/pool/default_pool.h"
#include "framework/runtime/delay_manager.h"
#include "framework/ui/widgets/switchable_ui_element_base.h"
#include "framework/ui/widgets/text_universal.h"

namespace framework {

void ToastUiElement::ApplyRect(const RectTransform& rect) {
    GetSceneObject().SetLocalScale(rect.GetSceneObject().LocalScale());
    GetRectTransform().SetAnchors(rect.AnchorMin(), rect.AnchorMax());
    GetRectTransform().SetSizeDelta(rect.SizeDelta());
}

void ToastUiElement::Show(const TextualToastInfo& info, ToastExtendedTextInfo textInfo) {
    _text->SetText(info.Text);
    _text->SetColor(textInfo.TextColor);
    _text->SetFontSize(static_cast<float>(textInfo.FontSize));
    _animator->SetActive(true);
    DelayManager::Instance()->ExecuteRoutine(Run(info.DelayToHide, info.HideDuration));
}

Routine ToastUiElement::Run(float delayToHide, float hideDuration) {
    co_await Wait::RealSeconds(delayToHide);
    _animator->SetTrigger(HideTriggerName);
    co_await Wait::RealSeconds(hideDuration);
    _animator->SetActive(false);
    OnShowed.Raise(this);
}

void ToastPopup::ShowToast(const Ref<TextualToastInfo>& info) {
    if (!info || info == _currentToast)
        return;
    if (_currentToast) {
        if (std::ranges::find(_toastQueue, info) == _toastQueue.end())
            _toastQueue.push_back(info);
        return;
    }

    _currentToast = info;
    const Ref<ToastUiElement> element = PoolUtils::GetFromPool<ToastUiElement>(_uiElementPrefab, _elementsRoot);
    element->GetSceneObject().SetLocalPosition({});
    element->ApplyRect(_uiElementPrefab->GetRectTransform());
    element->OnShowed.Add(this, &ToastPopup::HandleToastShowed);
    element->Show(*info, info->UseExtendedTextInfo ? info->ExtendedTextInfo : _uiElementPrefab->Current());
}

void ToastPopup::HandleToastShowed(Ref<ToastUiElement> element) {
    _currentToast = nullptr;
    element->OnShowed.Remove(this, &ToastPopup::HandleToastShowed);
    PoolUtils::ReturnObject(element);

    if (_toastQueue.empty()) {
        ClosePopup();
        return;
    }
    const Ref<TextualToastInfo> next = _toastQueue.front();
    _toastQueue.pop_front();
    ShowToast(next);
}

void ToastNotificationPopup::Create() {
    ToastNotificationPopupBase::Create();
    _claimAnimationSequence->Create();
}

void ToastNotificationPopup::Initialize(const ShowInfoPtr& data) {
    ToastNotificationPopupBase::Initialize(data);
    const auto showInfo = std::dynamic_pointer_cast<ToastNotificationPopupInfo>(data);
    _info = showInfo ? showInfo->Info.As<ToastPopupInfo>() : nullptr;
    if (!_info)
        return;

    _text->SetText(_info->Text, true);
    _image->SetSprite(_info->Sprite);
    _tryAgainButtonSwitcher->SwitchActivity(_info->ShouldShowTryAgainButton());
    if (_info->ShouldShowTryAgainButton())
        _tryAgainButton->OnClick.Add(this, &ToastNotificationPopup::TryAgain);
}

void ToastNotificationPopup::TryAgain() {
    if (!_info || _info->TryHidePopup())
        ClosePopup();
    else
        _claimAnimationSequence->AnimateShow({});
}

void ToastNotificationPopup::Hide() {
    ToastNotificationPopupBase::Hide();
    _tryAgainButton->OnClick.Remove(this, &ToastNotificationPopup::TryAgain);
    _claimAnimationSequence->Close();
    _info = nullptr;
}

} // namespace framework
