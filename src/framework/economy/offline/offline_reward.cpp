/*
 * Works out a reward from the minutes away and hands it to a popup that pays it out. The manager
 * computes the amount at start and at each return to the game, waits for a delay, then either
 * opens the popup with a show-info record or adds to the one still open. The popup and its parts
 * share that record: the texts, the progress bar and the payment read from it. Each way of
 * collecting sets the multiplier first and then goes through Collect, which leads to Credit.
 */
#include "framework/economy/offline/offline_reward.h"

#include "engine/core/text_format.h"
#include "framework/economy/idle_progression/idle_progression_manager.h"
#include "framework/player/player_clocks.h"
#include "framework/runtime/delay_manager.h"
#include "framework/services/ads/advertisement_manager.h"
#include "framework/settings/config_registry.h"
#include "framework/ui/currency/common_universal_screen.h"
#include "framework/ui/currency/currency_animation_controller_base.h"
#include "framework/ui/screens/screens_manager.h"
#include "framework/ui/widgets/text_universal.h"
#include "framework/utils/math_utils.h"
#include "framework/utils/string_utils.h"

namespace framework {

void OfflineRewardManager::Initialize() {
    Singleton::Initialize();
    // Loaded before the subscription and the first RefreshReward, as both paths read it without a
    // check.
    _config = GetConfig<OfflineRewardConfig>("");
    GameExitManager::Instance()->OnReturnIngame.Add(this, &OfflineRewardManager::Returned);
    RefreshReward();
    // The setting governs the first showing only; a later return schedules the popup whatever it
    // says.
    if (_config->ShouldShowPopupOnStart)
        ShowPopupDelayed();
}

void OfflineRewardManager::Returned() {
    RefreshReward();
    ShowPopupDelayed();
}

// The amount held so far was computed with the earlier income, so it is worked out again at once.
void OfflineRewardManager::SetCustomReward(double reward) {
    _customReward = reward;
    RefreshReward();
}

double OfflineRewardManager::IncomePerMinute() const {
    // The idle progression is asked only where it is set up.
    if (Service<ConfigRegistry>().Has(typeid(IdleProgressionConfig))) {
        const Ref<IdleProgressionManager> progression = IdleProgressionManager::Instance();
        if (progression->GetModelInfo(IdleProgressionType::PassiveIncome))
            return progression->GetProgressValue(IdleProgressionType::PassiveIncome);
    }
    return _customReward;
}

void OfflineRewardManager::RefreshReward() {
    _rewardAmount = 0;
    const int minutes = _config->TestMinutes > 0
                            ? _config->TestMinutes
                            : static_cast<int>(std::floor(GameExitManager::Instance()->OfflineTime().TotalMinutes()));
    const MinMaxInt& range = _config->OfflineMinutesRange;
    if (minutes < range.Min)
        return;
    // With a range of 5 to 120, 4 minutes have already left above, 5 count as 5 and 300 count as
    // 120. The inner max keeps the upper bound from falling below the lower one, which std::clamp
    // does not allow; a Max under Min therefore counts as Min.
    const int counted = std::clamp(minutes, range.Min, std::max(range.Min, range.Max));
    _minutesOffline = counted;
    // An income of 10 per minute, a multiplier of 0.5 and 120 counted minutes give 600.
    _rewardAmount = IncomePerMinute() * _config->IncomeMultiplier * counted;
}

void OfflineRewardManager::ShowPopupDelayed() {
    // A second call restarts the wait, so one showing at most is pending.
    _delayedShow.Stop();
    _delayedShow = DelayManager::Instance()->ExecuteInTime(_config->RewardPopupShowDelay,
                                                           {this, [this] { TryShowRewardPopup(); }});
}

bool OfflineRewardManager::TryShowRewardPopup() {
    // This can also be called directly, ahead of the timer; stopping it keeps the popup from being
    // tried again a moment later.
    _delayedShow.Stop();
    _delayedShow = {};
    // Raised before the checks, so a listener that calls LockPopupShow stops this very attempt. A
    // refused attempt keeps the amount, and a later unlock can still offer it.
    OnPreShowPopup.Raise();
    if (!_canShowPopup || _rewardAmount <= 0)
        return false;
    ScreensManager& screens = *ScreensManager::Instance();
    const Ref<OfflineRewardPopup> popup = screens.GetScreen<OfflineRewardPopup>();
    if (popup && screens.IsOpen(popup) && popup->ShowInfo()) {
        // Still open from an earlier return: the new reward joins the one shown.
        popup->AddReward(_rewardAmount);
        screens.ShowPopup(popup);
    } else {
        auto info = std::make_shared<OfflineRewardScreenShowInfo>();
        info->Config = _config;
        info->RewardValue = _rewardAmount;
        info->MinutesOffline = _minutesOffline;
        screens.ShowPopup<OfflineRewardPopup>(info);
    }
    // The popup's record now holds the amount. Left here, the next attempt would add the same
    // reward a second time.
    _rewardAmount = 0;
    return true;
}

// Cancels a pending showing but leaves the reward in place, so UnlockPopupShow(true) can start the
// delay afresh.
void OfflineRewardManager::LockPopupShow() {
    _canShowPopup = false;
    _delayedShow.Stop();
}

void OfflineRewardManager::UnlockPopupShow(bool shouldTryShow) {
    _canShowPopup = true;
    if (shouldTryShow)
        ShowPopupDelayed();
}

void TimeProgressOfflineRewardPopupExt::Initialize(const std::shared_ptr<OfflineRewardScreenShowInfo>& info) {
    const int most = info->Config->OfflineMinutesRange.Max;
    if (_progressText)
        _progressText->SetText(
            _progressTextFormat,
            FormatArgs{TimeUtils::TimeToString(TimeSpan::FromMinutes(info->MinutesOffline), _currentTimeText),
                       TimeUtils::TimeToString(TimeSpan::FromMinutes(most), _maxTimeText)});
    // 30 minutes of at most 120 fill a quarter of the bar. A maximum of 0 shows it full instead of
    // dividing by zero.
    if (_progressImage)
        _progressImage->SetFillAmount(most > 0 ? static_cast<float>(info->MinutesOffline) / static_cast<float>(most)
                                               : 1.0f);
}

void OfflineRewardPopup::Create() {
    PopupBase::Create();
    // The ad button is optional; Show and Hide rely on this one check before touching it.
    _hasAdButton = static_cast<bool>(_collectByAdButton);
    for (const Owned<OfflineRewardPopupExtBase>& ext : _exts)
        ext->Create();
}

void OfflineRewardPopup::Initialize(const ShowInfoPtr& data) {
    PopupBase::Initialize(data);
    auto info = std::dynamic_pointer_cast<OfflineRewardScreenShowInfo>(data);
    if (!info)
        return;
    // Set before the parts receive the record below, so they can reach the popup through it.
    info->Popup = this;
    _showInfo = std::move(info);
    // The multiplier and the collected flag are reset for each new record; without that, a popup
    // used again would refuse to pay.
    _currentRewardMultiplier = 1;
    _isCollected = false;
    RefreshTexts();
    for (const Owned<OfflineRewardPopupExtBase>& ext : _exts)
        ext->Initialize(_showInfo);
}

void OfflineRewardPopup::RefreshTexts() {
    _rewardText->SetText(_rewardTextFormat, FormatArgs{StringUtils::BigNumberToString(_showInfo->RewardValue,
                                                                                      _rewardAmountNumbers, true)});
    if (_rewardMultiplierText)
        _rewardMultiplierText->SetText(
            _rewardMultiplierTextFormat,
            FormatArgs{std::to_string(MathUtils::RoundToInt(_showInfo->Config->RewardPopupMultiplier))});
}

void OfflineRewardPopup::AddReward(double value) {
    if (!_showInfo)
        return;
    _showInfo->RewardValue += value;
    RefreshTexts();
}

void OfflineRewardPopup::Show() {
    PopupBase::Show();
    // Hide removes these handlers again. Show and Hide must stay paired, or one click would run
    // its handler twice.
    _collectButton->OnClick.Add(this, &OfflineRewardPopup::PlainCollect);
    if (_hasAdButton)
        _collectByAdButton->OnClick.Add(this, &OfflineRewardPopup::VideoCollect);
    for (const Owned<OfflineRewardPopupExtBase>& ext : _exts)
        ext->Show();
}

void OfflineRewardPopup::Hide() {
    PopupBase::Hide();
    _collectButton->OnClick.RemoveAll(this);
    if (_hasAdButton)
        _collectByAdButton->OnClick.RemoveAll(this);
    for (const Owned<OfflineRewardPopupExtBase>& ext : _exts)
        ext->Hide();
}

void OfflineRewardPopup::PlainCollect() {
    _currentRewardMultiplier = 1;
    Collect();
}

void OfflineRewardPopup::VideoCollect() {
    AdvertisementManager::Instance()->ShowVideo({this,
                                                 [this](bool isWatched) {
                                                     // An unfinished video changes nothing: the popup
                                                     // stays open, and the reward can still be collected
                                                     // either way.
                                                     if (!isWatched)
                                                         return;
                                                     _currentRewardMultiplier =
                                                         _showInfo->Config->RewardPopupMultiplier;
                                                     Collect();
                                                 }},
                                                SnakeCaseScreenName());
}

// Closing also pays the plain amount. When a button has already collected it, Collect returns
// without paying again.
void OfflineRewardPopup::CloseButtonClicked() {
    _currentRewardMultiplier = 1;
    Collect();
    PopupBase::CloseButtonClicked();
}

void OfflineRewardPopup::Collect() {
    // The exchange marks the reward as taken and tells whether it was before, so the first call
    // passes and later ones stop here. Without a record the flag is left untouched.
    if (!_showInfo || std::exchange(_isCollected, true))
        return;
    const Ref<CommonUniversalScreen> bar = ScreensManager::Instance()->GetUniversalScreen<CommonUniversalScreen>();
    if (_collectType == OfflineRewardCollectType::FlyCurrency && bar) {
        CurrencyAnimationSpawnInfo spawn;
        if (_collectSpawnPoint)
            spawn.SpawnPosition = _collectSpawnPoint->Position();
        // The bar calls back also for a currency that it has no panel for, so the reward is credited either way.
        bar->PlayCurrencyAnimation(_showInfo->Config->OfflineReward->RewardType(), spawn, {},
                                   {this, &OfflineRewardPopup::Credit});
    } else {
        // Without a currency bar there is nothing to fly to.
        Credit();
    }
    ClosePopup();
}

// A reward of 600 with a multiplier of 2 pays 1200. In the flying case this runs when the bar
// calls back, which may be after ClosePopup, so closing must not clear _showInfo.
void OfflineRewardPopup::Credit() {
    _showInfo->Config->OfflineReward->CollectValue(_showInfo->RewardValue * _currentRewardMultiplier);
}

} // namespace framework
