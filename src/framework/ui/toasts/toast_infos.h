// The assets that describe a toast: a short notice that something did not work.
#pragma once

#include "engine/render/sprite.h"
#include "framework/framework.h"

namespace framework {

class ToastNotificationPopupBase;

class ToastInfoBase : public Asset {
    BOOST_DESCRIBE_CLASS(ToastInfoBase, (Asset), (), (), ())
};

struct ToastExtendedTextInfo {
    Color TextColor = Color::White();
    int FontSize = 0;

    BOOST_DESCRIBE_CLASS(ToastExtendedTextInfo, (), (TextColor, FontSize), (), ())
};

/// A line of text that goes by itself.
class TextualToastInfo : public ToastInfoBase {
public:
    /// Shown as it stands, not translated.
    std::string Text;
    float DelayToHide = 1;
    float HideDuration = 0.5f;
    bool UseExtendedTextInfo = false;
    ToastExtendedTextInfo ExtendedTextInfo;

    BOOST_DESCRIBE_CLASS(TextualToastInfo, (ToastInfoBase),
                         (Text, DelayToHide, HideDuration, UseExtendedTextInfo, ExtendedTextInfo), (), ())
};

/// A popup with a picture and a text.
class ToastPopupInfo : public ToastInfoBase {
public:
    /// A term.
    std::string Text;
    Ref<engine::Sprite> Sprite;
    ClassRef<ToastNotificationPopupBase> PopupType;

    virtual bool ShouldShowTryAgainButton() const { return false; }
    /// Whether the try-again button may close the popup now.
    virtual bool TryHidePopup() const { return true; }

    BOOST_DESCRIBE_CLASS(ToastPopupInfo, (ToastInfoBase), (Text, Sprite, PopupType), (), ())
};

class ToastNoNetworkPopupInfo : public ToastPopupInfo {
public:
    bool ShouldShowTryAgainButton() const override { return true; }
    bool TryHidePopup() const override;

    BOOST_DESCRIBE_CLASS(ToastNoNetworkPopupInfo, (ToastPopupInfo), (), (), ())
};

} // namespace framework
