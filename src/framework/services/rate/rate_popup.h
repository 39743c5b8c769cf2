// The popup that asks for one to five stars, and its stars.
#pragma once

#include "engine/tween/tween.h"
#include "engine/ui/controls.h"
#include "engine/ui/image.h"
#include "framework/ui/screens/popup_base.h"

namespace framework {

/// Its button has the star's image on the same object.
class RateStarUiElement : public Component {
public:
    Event<Ref<RateStarUiElement>> OnStarClicked;

    void Initialize() { Refresh(false); }
    void Refresh(bool isActive);

private:
    void WhenEnabled() override;
    void WhenDisabled() override { _startButton->OnClick.RemoveAll(this); }

    Required<Button> _startButton;
    Required<Sprite> _enableStarSprite;
    Required<Sprite> _disableStarSprite;

    BOOST_DESCRIBE_CLASS(RateStarUiElement, (Component), (), (), (_startButton, _enableStarSprite, _disableStarSprite))
};

/// Only the top ratings send the player on to the store.
class RatePopup : public PopupBase {
public:
    void Create() override;
    void Show() override;

    /// Whether a star has been chosen in this show.
    bool IsRated() const { return _isRated; }
    void SetIsRated(bool isRated);
    void RefreshRateElements() { _rateSwitcher.SwitchActivity(_isRated); }

private:
    void Hide() override;
    void CloseButtonClicked() override;
    void StopListening();
    void ChooseStar(const Ref<RateStarUiElement>& star);
    void Rate();
    void ShowHint();

    Required<Button> _rateButton;
    /// Stands in for the rate button until a star is chosen.
    Required<Button> _notRateButton;
    Required<RateStarUiElement> _starPrefab;
    Required<SceneObject> _starRoot;
    int _starsCount = 5;
    int _minStarsCountToCompleteRate = 5;
    GameObjectsSwitcher _rateSwitcher;
    Required<CanvasGroup> _notRatedCanvasGroup;
    float _timeToShowNotRated = 0;

    bool _isRated = false;
    int _currentRate = 0;
    Tween _showNotRatedTweener;
    std::vector<Ref<RateStarUiElement>> _starUiElements;

    BOOST_DESCRIBE_CLASS(RatePopup, (PopupBase), (), (),
                         (_rateButton, _notRateButton, _starPrefab, _starRoot, _starsCount,
                          _minStarsCountToCompleteRate, _rateSwitcher, _notRatedCanvasGroup, _timeToShowNotRated))
};

} // namespace framework
