// What the player sees of the simple idle cards: the passive-income popup, a view per card, the panel that keeps them
// in step, and the example screen that offers the income whenever it opens.
#pragma once

#include "engine/ui/controls.h"
#include "framework/economy/idle/idle_card.h"
#include "framework/scene_kit/feedback/effects.h"
#include "framework/scene_kit/game_objects_switcher.h"
#include "framework/scene_kit/screen_component.h"
#include "framework/shell/examples/monetization_base_screen.h"
#include "framework/ui/screens/popup_base.h"
#include "framework/ui/widgets/custom_layout.h"
#include "framework/ui/widgets/switchable_elements.h"
#include "framework/ui/widgets/text_universal.h"

namespace framework {

/// Its plain collect wakes a moment after it opens; the video collect is there at once.
class IdlePopUp : public PopupBase {
public:
    Event<> CollectEvent;
    Event<> CollectIncreaseEvent;

    void Show() override;
    void SetPopUp(int income);
    const Ref<SceneObject>& CurrencySpawnPoint() const { return _currencySpawnPoint; }

protected:
    void Hide() override;

private:
    Routine Reveal();

    Required<Button> _collectButton;
    Required<CanvasGroup> _noThanksButtonCanvasGroup;
    Required<Button> _collectIncreaseButton;
    Required<TextUniversal> _incomeText;
    float _beforeShowTime = 2;
    float _showTime = 1;
    Ref<SceneObject> _currencySpawnPoint;

    RoutineHandle _reveal;

    BOOST_DESCRIBE_CLASS(IdlePopUp, (PopupBase), (), (),
                         (_collectButton, _noThanksButtonCanvasGroup, _collectIncreaseButton, _incomeText,
                          _beforeShowTime, _showTime, _currencySpawnPoint))
};

class IdleCardUi : public Component {
public:
    void InitCard(Ref<IdleCard> data);
    void ClickButton();
    void UpdateCard();
    const Ref<IdleCard>& CardData() const { return _cardData; }

private:
    Required<Button> _button;
    Required<TextUniversal> _headerText;
    Required<TextUniversal> _levelInfoText;
    std::vector<Required<TextUniversal>> _priceTexts;
    GameObjectsSwitcher _coinPriceSwitcher;
    GameObjectsSwitcher _maxSwitcher;
    std::vector<Required<CustomContentSizeFitter>> _contentSizeFitters;
    Required<SwitchableUiElementBase> _lockedSwitcher;
    Required<SwitchableUiImageElement> _iconSwitcher;
    Ref<EffectSpawner> _upgradeEffect;

    bool _hasEffect = false;
    Ref<IdleCard> _cardData;

    BOOST_DESCRIBE_CLASS(IdleCardUi, (Component), (), (),
                         (_button, _headerText, _levelInfoText, _priceTexts, _coinPriceSwitcher, _maxSwitcher,
                          _contentSizeFitters, _lockedSwitcher, _iconSwitcher, _upgradeEffect))
};

/// Needs a view for every card; the first views take the cards in order.
class IdleUi : public Component, public IScreenComponent {
public:
    void Create() override;
    void Show() override;
    void Hide() override;
    void UpdateCards(const std::vector<Ref<IdleCard>>& cards);
    Ref<IdleCardUi> GetCardForType(std::string_view type) const;

private:
    std::vector<Required<IdleCardUi>> _idleCards;

    BOOST_DESCRIBE_CLASS(IdleUi, (Component), (), (), (_idleCards))
};

class IdleMainExampleUi : public MonetizationBaseScreen {
public:
    void Show() override;

    BOOST_DESCRIBE_CLASS(IdleMainExampleUi, (MonetizationBaseScreen), (), (), ())
};

} // namespace framework
