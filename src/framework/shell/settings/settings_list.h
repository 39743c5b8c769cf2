// The settings popup and its list of rows, which is authored in a container asset.
#pragma once

#include "engine/ui/controls.h"
#include "framework/shell/settings/settings_exts.h"
#include "framework/ui/screens/popup_base.h"
#include "framework/ui/screens/screen_component_caller.h"
#include "framework/values/multi_platform_info.h"

namespace framework {

class CommonSettingsUiButton;
class CustomContentSizeFitter;
class SwitchableUiElementBase;

class CommonSettingsPopup : public PopupBase {
    BOOST_DESCRIBE_CLASS(CommonSettingsPopup, (PopupBase), (), (), ())
};

/// One row. It shows its extension's state, and hands taps to it.
class CommonSettingsUiElement : public Component {
public:
    DynamicShowHideUiElementsSequence& ShowHideSequence() { return _showHideSequence; }

    void Initialize(Ref<CommonSettingsElementConfig> config);
    void Show();
    void Hide();
    void RefreshState();

private:
    void AnimateState(bool isOn);

    Required<Button> _button;
    Required<SwitchableUiElementBase> _switchable;
    DynamicShowHideUiElementsSequence _showHideSequence;
    /// Its shown end is on, and its hidden end off.
    DynamicShowHideUiElementsSequence _changeStateSequence;
    ScreenComponentCaller _componentCaller;

    Ref<CommonSettingsElementConfig> _config;

    BOOST_DESCRIBE_CLASS(CommonSettingsUiElement, (Component), (), (),
                         (_button, _switchable, _showHideSequence, _changeStateSequence, _componentCaller))
};

struct CommonSettingsContainerInfo {
    Required<CommonSettingsElementConfig> Config;
    Required<CommonSettingsUiElement> Element;

    BOOST_DESCRIBE_CLASS(CommonSettingsContainerInfo, (), (Config, Element), (), ())
};

struct CommonSettingsMultiplatformInfo {
    std::vector<CommonSettingsContainerInfo> Infos;

    BOOST_DESCRIBE_CLASS(CommonSettingsMultiplatformInfo, (), (Infos), (), ())
};

class CommonSettingsContainer : public Asset {
public:
    MultiPlatformInfo<CommonSettingsMultiplatformInfo> Info;

private:
    BOOST_DESCRIBE_CLASS(CommonSettingsContainer, (Asset), (Info), (), ())
};

/// Builds the rows once, and shows and hides them with its screen.
class CommonSettingsUiController : public Component, public IScreenComponent {
public:
    const std::vector<Ref<CommonSettingsUiElement>>& UIElements() const { return _uiElements; }

    void Create() override;
    void Show() override;
    void Hide() override;
    /// The rows come in one after another.
    void AnimateShow();
    void AnimateHide();

private:
    Required<CommonSettingsContainer> _container;
    float _delayBetweenElementsShow = 0;
    Required<SceneObject> _root;
    std::vector<Required<CustomContentSizeFitter>> _sizeFitters;
    Ref<CommonSettingsUiButton> _settingsButton;

    std::vector<Ref<CommonSettingsUiElement>> _uiElements;

    BOOST_DESCRIBE_CLASS(CommonSettingsUiController, (Component), (), (),
                         (_container, _delayBetweenElementsShow, _root, _sizeFitters, _settingsButton))
};

} // namespace framework
