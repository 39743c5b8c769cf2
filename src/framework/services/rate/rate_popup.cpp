/*
 * Runs a showing of the rating popup. A click travels from the star element to the popup, which
 * lights the row and marks itself rated; Rate then either opens the store or just records that the
 * player answered. Create builds the stars, while Show and Hide attach and detach the popup's
 * listeners.
 */
#include "framework/services/rate/rate_popup.h"

#include <algorithm>

#include "engine/tween/tweens.h"
#include "framework/services/analytics/analytics_keys.h"
#include "framework/services/rate/rate_manager.h"

namespace framework {

void RateStarUiElement::Refresh(bool isActive) {
    _startButton->GetComponent<Image>()->SetSprite(isActive ? _enableStarSprite : _disableStarSprite);
}

void RateStarUiElement::WhenEnabled() {
    _startButton->OnClick.Add(this, [this] { OnStarClicked.Raise(this); });
}

void RatePopup::Create() {
    PopupBase::Create();
    for (int i = 0; i < _starsCount; ++i)
        _starUiElements.push_back(Instantiate(_starPrefab, _starRoot));
}

void RatePopup::Show() {
    PopupBase::Show();
    // Clears earlier listeners first, so a second Show without a Hide between does not make one
    // click count twice.
    StopListening();
    _rateButton->OnClick.Add(this, &RatePopup::Rate);
    _notRateButton->OnClick.Add(this, &RatePopup::ShowHint);
    for (const auto& star : _starUiElements) {
        star->Initialize();
        star->OnStarClicked.Add(this, &RatePopup::ChooseStar);
    }
    SetIsRated(false);
    _notRatedCanvasGroup->SetAlpha(0);
    RateManager::Instance()->RememberShow();
}

void RatePopup::Hide() {
    PopupBase::Hide();
    StopListening();
    // Otherwise a running fade could go on changing the hint's alpha after the popup is hidden.
    _showNotRatedTweener.Kill();
}

void RatePopup::StopListening() {
    _rateButton->OnClick.Remove(this, &RatePopup::Rate);
    _notRateButton->OnClick.Remove(this, &RatePopup::ShowHint);
    for (const auto& star : _starUiElements)
        star->OnStarClicked.RemoveAll(this);
}

void RatePopup::SetIsRated(bool isRated) {
    _isRated = isRated;
    RefreshRateElements();
}

void RatePopup::ChooseStar(const Ref<RateStarUiElement>& star) {
    SetIsRated(true);
    // Zero-based: the third star gives 2, which lights stars 0 to 2, and Rate reports 2 + 1 = 3.
    _currentRate = static_cast<int>(std::ranges::find(_starUiElements, star) - _starUiElements.begin());
    for (int i = 0; i < std::ssize(_starUiElements); ++i)
        _starUiElements[i]->Refresh(i <= _currentRate);
}

void RatePopup::Rate() {
    const int stars = _currentRate + 1;
    RateManager::Instance()->InvokeRateEvent(stars);
    // With the default minimum of 5, four stars only mark the game as rated, while five open the
    // store. Forcing opens it even if the game was rated before.
    if (stars < _minStarsCountToCompleteRate)
        RateManager::Instance()->RememberRate();
    else
        RateManager::Instance()->TryRateApp(true);
    ClosePopup();
}

void RatePopup::ShowHint() {
    // Further clicks during the fade do not restart it.
    if (_showNotRatedTweener.IsActive())
        return;
    _showNotRatedTweener = Tweens::FromTo(_notRatedCanvasGroup, _notRatedCanvasGroup->Alpha(), 1.0f,
                                          _timeToShowNotRated, {_notRatedCanvasGroup, &CanvasGroup::SetAlpha});
}

void RatePopup::CloseButtonClicked() {
    PopupBase::CloseButtonClicked();
    // Sends CloseMark in place of a star count. The game is not marked as rated, so the prompt may
    // return later.
    RateManager::Instance()->InvokeRateEvent(AnalyticsKeys::RateUs::Values::CloseMark);
}

} // namespace framework
