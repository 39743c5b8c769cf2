// The popups in which toasts appear.
#pragma once

#include <deque>

#include "engine/ui/image.h"
#include "framework/ui/screens/popup_base.h"
#include "framework/ui/toasts/toast_infos.h"

namespace framework {

class SwitchableUiElementBase;
class TextUniversal;

/// One line of text, which runs its course in real time.
class ToastUiElement : public UiComponent {
public:
    static constexpr int HideTriggerName = Animator::StringToHash("Hide");

    /// When it has gone again.
    Event<Ref<ToastUiElement>> OnShowed;

    ToastExtendedTextInfo Current() const { return {_text->GetColor(), RoundToInt(_text->FontSize())}; }
    /// Copies the scale, the anchors and the size.
    void ApplyRect(const RectTransform& rect);
    void Show(const TextualToastInfo& info, ToastExtendedTextInfo textInfo);

private:
    Routine Run(float delayToHide, float hideDuration);

    /// Its object is active while the toast runs.
    Required<Animator> _animator;
    Required<Label> _text;

    BOOST_DESCRIBE_CLASS(ToastUiElement, (UiComponent), (), (), (_animator, _text))
};

class ToastPopupBase : public PopupBase {
public:
    virtual void ShowToast(const Ref<TextualToastInfo>& info) = 0;

    BOOST_DESCRIBE_CLASS(ToastPopupBase, (PopupBase), (), (), ())
};

/// Shows textual toasts one after another, and closes after the last.
class ToastPopup : public ToastPopupBase {
public:
    /// A toast that is on screen or queued already is dropped.
    void ShowToast(const Ref<TextualToastInfo>& info) override;

private:
    void HandleToastShowed(Ref<ToastUiElement> element);

    Required<SceneObject> _elementsRoot;
    Required<ToastUiElement> _uiElementPrefab;

    Ref<TextualToastInfo> _currentToast;
    std::deque<Ref<TextualToastInfo>> _toastQueue;

    BOOST_DESCRIBE_CLASS(ToastPopup, (ToastPopupBase), (), (), (_elementsRoot, _uiElementPrefab))
};

class ToastNotificationPopupInfo : public ScreenBaseShowInfo {
public:
    Ref<ToastInfoBase> Info;
};

class ToastNotificationPopupBase : public PopupBase {
    BOOST_DESCRIBE_CLASS(ToastNotificationPopupBase, (PopupBase), (), (), ())
};

/// A picture, a text and perhaps a try-again button.
class ToastNotificationPopup : public ToastNotificationPopupBase {
public:
    void Create() override;
    void Initialize(const ShowInfoPtr& data) override;

protected:
    void Hide() override;

private:
    void TryAgain();

    Required<TextUniversal> _text;
    Required<Image> _image;
    Required<Button> _tryAgainButton;
    Required<SwitchableUiElementBase> _tryAgainButtonSwitcher;
    /// Played when trying again does not help.
    Required<DynamicUiElementsSequence> _claimAnimationSequence;

    Ref<ToastPopupInfo> _info;

    BOOST_DESCRIBE_CLASS(ToastNotificationPopup, (ToastNotificationPopupBase), (), (),
                         (_text, _image, _tryAgainButton, _tryAgainButtonSwitcher, _claimAnimationSequence))
};

} // namespace framework
