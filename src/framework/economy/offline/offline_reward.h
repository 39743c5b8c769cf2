// Money for the minutes that the player was away: minutes (within a range) times an income per minute, offered in a
// popup that pays it as it is or, after a rewarded video, multiplied.
#pragma once

#include "engine/ui/controls.h"
#include "framework/economy/currencies/currency_rewards.h"
#include "framework/runtime/singleton.h"
#include "framework/state/time_utils.h"
#include "framework/ui/screens/popup_base.h"
#include "framework/ui/screens/screen_infos.h"
#include "framework/ui/widgets/text_universal.h"
#include "framework/values/min_max.h"

namespace framework {

class OfflineRewardPopup;

class OfflineRewardConfig : public Asset {
public:
    Required<MainCurrencyRewardSO> OfflineReward;
    /// Fewer minutes than Min give nothing; more than Max count as Max.
    MinMaxInt OfflineMinutesRange;
    double IncomeMultiplier = 1;
    bool ShouldShowPopupOnStart = false;
    /// Seconds of game time.
    float RewardPopupShowDelay = 1;
    double RewardPopupMultiplier = 2;
    /// Above 0: counted instead of the real minutes away.
    int TestMinutes = -1;

    BOOST_DESCRIBE_CLASS(OfflineRewardConfig, (Asset),
                         (OfflineReward, OfflineMinutesRange, IncomeMultiplier, ShouldShowPopupOnStart,
                          RewardPopupShowDelay, RewardPopupMultiplier, TestMinutes),
                         (), ())
};

class OfflineRewardScreenShowInfo : public ScreenBaseShowInfo {
public:
    Ref<OfflineRewardConfig> Config;
    double RewardValue = 0;
    int MinutesOffline = 0;
    Ref<OfflineRewardPopup> Popup;
};

class OfflineRewardManager : public Singleton<OfflineRewardManager> {
public:
    /// Listeners may lock the popup here.
    Event<> OnPreShowPopup;

    void Initialize() override;

    bool HasReward() const { return _rewardAmount > 0; }
    double RewardAmount() const { return _rewardAmount; }
    int MinutesOffline() const { return _minutesOffline; }
    bool CanShowPopup() const { return _canShowPopup; }
    double CustomReward() const { return _customReward; }
    /// The income per minute while no passive-income card is in use.
    void SetCustomReward(double reward);

    void RefreshReward();
    void ShowPopupDelayed();
    bool TryShowRewardPopup();
    void LockPopupShow();
    void UnlockPopupShow(bool shouldTryShow);

private:
    void Returned();
    double IncomePerMinute() const;

    Ref<OfflineRewardConfig> _config;
    double _rewardAmount = 0;
    int _minutesOffline = 0;
    RoutineHandle _delayedShow;
    double _customReward = 0;
    bool _canShowPopup = true;
};

/// A part of the popup, chosen by kind in its template.
class OfflineRewardPopupExtBase : public Object {
public:
    virtual void Create() {}
    virtual void Initialize(const std::shared_ptr<OfflineRewardScreenShowInfo>&) {}
    virtual void Show() {}
    virtual void Hide() {}

    BOOST_DESCRIBE_CLASS(OfflineRewardPopupExtBase, (), (), (), ())
};

/// A bar and a text of the time away against the most that counts.
class TimeProgressOfflineRewardPopupExt : public OfflineRewardPopupExtBase {
public:
    void Initialize(const std::shared_ptr<OfflineRewardScreenShowInfo>& info) override;

private:
    Ref<Image> _progressImage;
    Ref<TextUniversal> _progressText;
    /// {0} is the time away and {1} the most that counts.
    std::string _progressTextFormat = "{0} / {1}";
    TimeVisualizeInfo _currentTimeText;
    TimeVisualizeInfo _maxTimeText;

    BOOST_DESCRIBE_CLASS(TimeProgressOfflineRewardPopupExt, (OfflineRewardPopupExtBase), (), (),
                         (_progressImage, _progressText, _progressTextFormat, _currentTimeText, _maxTimeText))
};

enum class OfflineRewardCollectType { Default = 0, FlyCurrency = 1 };
BOOST_DESCRIBE_ENUM(OfflineRewardCollectType, Default, FlyCurrency)

/// Collected once: by its button, after a video, or by closing it, which pays the plain amount.
class OfflineRewardPopup : public PopupBase {
public:
    void Create() override;
    void Initialize(const ShowInfoPtr& data) override;
    void Show() override;

    /// Adds a later reward to the one shown.
    void AddReward(double value);
    const std::shared_ptr<OfflineRewardScreenShowInfo>& ShowInfo() const { return _showInfo; }

protected:
    void Hide() override;
    void CloseButtonClicked() override;

private:
    void PlainCollect();
    void VideoCollect();
    void Collect();
    void Credit();
    void RefreshTexts();

    Required<Button> _collectButton;
    Ref<Button> _collectByAdButton;
    Required<TextUniversal> _rewardText;
    std::string _rewardTextFormat = "{0}";
    Ref<TextUniversal> _rewardMultiplierText;
    std::string _rewardMultiplierTextFormat = "{0}";
    OfflineRewardCollectType _collectType = OfflineRewardCollectType::Default;
    int _rewardAmountNumbers = 3;
    Ref<SceneObject> _collectSpawnPoint;
    std::vector<Owned<OfflineRewardPopupExtBase>> _exts;

    bool _hasAdButton = false;
    bool _isCollected = false;
    double _currentRewardMultiplier = 1;
    std::shared_ptr<OfflineRewardScreenShowInfo> _showInfo;

    BOOST_DESCRIBE_CLASS(OfflineRewardPopup, (PopupBase), (), (),
                         (_collectButton, _collectByAdButton, _rewardText, _rewardTextFormat, _rewardMultiplierText,
                          _rewardMultiplierTextFormat, _collectType, _rewardAmountNumbers, _collectSpawnPoint, _exts))
};

} // namespace framework
