// The lives' counter, and the popup that sells a refill.
#pragma once

#include "engine/ui/controls.h"
#include "framework/economy/prices/spend_settings.h"
#include "framework/scene_kit/screen_component.h"
#include "framework/ui/animation/dynamic_ui_element.h"
#include "framework/ui/screens/popup_base.h"
#include "framework/ui/widgets/text_universal.h"
#include "game/game.h"

namespace game {

class GameLivesManager;

struct GameLivesScreenShowInfo : ScreenBaseShowInfo {
    Ref<GameLivesManager> GameLivesManager;
};

class GameLivesUiElement : public Component, public IScreenComponent {
public:
    void Create() override { _fullLivesDynamicElement->Setup(); }
    void Initialize(const ShowInfoPtr& info) override;
    void Hide() override;

private:
    void ShowCount(int count) const { _text->SetText(std::to_string(count)); }
    void OpenGameLivesPopup() const;

    Required<TextUniversal> _text;
    Required<Button> _button;
    /// Answers a tap while there is nothing to refill.
    Required<DynamicUiElement> _fullLivesDynamicElement;
    /// Held while the element is on the menu screen, whose lives it shows.
    Ref<GameLivesManager> _gameLivesManager;

    BOOST_DESCRIBE_CLASS(GameLivesUiElement, (Component), (), (), (_text, _button, _fullLivesDynamicElement))
};

/// The price is for the lives that were missing when it opened.
class GameLivesPopup : public PopupBase {
public:
    void Initialize(const ShowInfoPtr& data) override;

private:
    void Hide() override;
    void ShowCount(int count) const;
    void ShowTimeLeft() const;
    void Buy(SpendSettingsBase& price) const;

    Required<TextUniversal> _gameLivesText, _timeLeftText, _buyGameLivesButtonText;
    std::string _gameLivesTextFormat = "{0}/{1}", _timeLeftTextFormat = "{0}";
    Required<Button> _buyGameLivesButton, _buyForAdGameLivesButton;
    Required<DefaultSpendMainValueSettings> _defaultSpendMain;
    Required<SpendForAdSettings> _adSpend;

    /// The one that the show info names, else the game's.
    Ref<GameLivesManager> _gameLivesManager;
    std::vector<Subscription> _subscriptions;

    BOOST_DESCRIBE_CLASS(GameLivesPopup, (PopupBase), (), (),
                         (_gameLivesText, _timeLeftText, _buyGameLivesButtonText, _gameLivesTextFormat,
                          _timeLeftTextFormat, _buyGameLivesButton, _buyForAdGameLivesButton, _defaultSpendMain,
                          _adSpend))
};

} // namespace game
