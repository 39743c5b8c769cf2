// The UI that goes with advertising: the banner's backing, what only shows while there are ads, and two test buttons.
#pragma once

#include "engine/ui/image.h"
#include "framework/ui/widgets/buttons.h"
#include "framework/ui/widgets/switchable_ui_element_base.h"

namespace framework {

/// A panel that is drawn behind the banner.
class BannerUiBackground : public Component {
public:
    void WhenLoaded() override;

private:
    void WhenStarted() override;
    void Initialize();
    void Refresh();

    Required<SwitchableUiElementBase> _switchable;
    Required<Image> _image;
    Ref<RectTransform> _rectTransform;

    BOOST_DESCRIBE_CLASS(BannerUiBackground, (Component), (), (), (_switchable, _image, _rectTransform))
};

/// Shows an object, such as the offer to remove ads, only while ads are enabled.
class NoAdsUiComponent : public Component, public IScreenComponent {
public:
    void Show() override;
    void Hide() override;

private:
    void Refresh();

    Required<SceneObject> _rootObject;

    BOOST_DESCRIBE_CLASS(NoAdsUiComponent, (Component), (), (), (_rootObject))
};

class TestAdButtonBase : public ButtonBase {
protected:
    std::string _placement = "debug_test";

    BOOST_DESCRIBE_CLASS(TestAdButtonBase, (ButtonBase), (), (_placement), ())
};

class TestAdInterstitialButton : public TestAdButtonBase {
    void Click() override;

    BOOST_DESCRIBE_CLASS(TestAdInterstitialButton, (TestAdButtonBase), (), (), ())
};

class TestAdRewardedButton : public TestAdButtonBase {
    void Click() override;

    BOOST_DESCRIBE_CLASS(TestAdRewardedButton, (TestAdButtonBase), (), (), ())
};

} // namespace framework
