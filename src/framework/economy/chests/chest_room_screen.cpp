/*
 * Shows a chest room visit and turns taps into calls to ChestRoomManager. A tapped chest raises
 * its event, the screen remembers that chest and asks the manager to open a slot, and the manager
 * answers with an event carrying the reward, which the screen passes back to the remembered chest.
 * The chest then reveals the reward and collects it, possibly after an animation. The manager's
 * other events switch the groups of continue buttons and refill the key row. Show must open the
 * room before it reads the count or the best reward, since both belong to the new visit.
 */
#include "framework/economy/chests/chest_room_screen.h"

#include "engine/core/text_format.h"
#include "framework/economy/currencies/currency_rewards.h"
#include "framework/economy/rewards/reward_types.h"
#include "framework/economy/skins/skin_interfaces.h"
#include "framework/runtime/delay_manager.h"
#include "framework/services/analytics/analytics_keys.h"
#include "framework/ui/currency/currency_animation_controller_base.h"
#include "framework/ui/widgets/delayed_show_ui_element.h"
#include "framework/ui/widgets/text_universal.h"

namespace framework {

void KeysRow::SetKeysCount(int count, bool isAnimate) {
    const std::vector<Ref<SwitchableUiElementBase>>& icons = CreatedElements();
    // The smaller of the two sizes keeps the index inside the list of icons. With three icons and
    // a count of 2, the first two are switched on and the third off.
    for (int i = 0; i < std::min<int>(CurrentCount(), std::ssize(icons)); ++i) {
        // Picks the last icon that stays lit. A count of zero never matches, so icons[count - 1]
        // is not reached with a negative index.
        if (i + 1 == count && isAnimate && _animationController)
            _animationController->BounceTargetPoint(&icons[count - 1]->GetSceneObject());
        icons[i]->SwitchActivity(i < count);
    }
}

void ChestRoomElementImplementationBase::CollectCurrencyReward(const Ref<RewardSO>&, Action callback) {
    // Without an animation of its own the currency is granted at once, since the callback is what
    // collects the reward.
    callback();
}

void ChestRoomElementImplementationBase::CollectReward(bool isCurrency, const Ref<RewardSO>& reward, Action callback) {
    if (isCurrency)
        CollectCurrencyReward(reward, std::move(callback));
    else
        callback();
}

void ChestRoomElementBase::Create() {
    _button->OnClick.Add(this, [this] { OnButtonDownEvent.Raise(this); });
}

void ChestRoomElementBase::SetIsOpened(bool isOpened) {
    _button->SetInteractable(!isOpened);
    _openedElementsSwitcher.SwitchActivity(isOpened, true);
    if (_openedSwitcherElement)
        _openedSwitcherElement->SwitchActivity(isOpened);
}

void ChestRoomElementBase::SetClosed() {
    SetIsOpened(false);
    _currencyRewardSwitcher.SwitchActivity(false, true);
    _currencySwitcherElement->SwitchActivity(true);
    const Ref<Sprite> closed = ChestRoomManager::Instance()->Settings()->ClosedElementSprite;
    for (const Required<Image>& image : _images)
        image->SetSprite(closed);
}

void ChestRoomElementBase::SetRewarded(const Ref<RewardSO>& reward) {
    // Blocked here and not just in SetIsOpened, because ChestRoomElement3d opens later and the
    // chest could otherwise be tapped again while its lid is lifting.
    _button->SetInteractable(false);
    const std::string type = reward->RewardType();
    const auto found = std::ranges::find(_rewardTypeInfos, type, &RewardTypeInfo::RewardType);
    // A reward type without an entry gets an empty info, so the chest still opens, just without a
    // sound for that type.
    ApplyRewarded(reward, found == _rewardTypeInfos.end() ? RewardTypeInfo{} : *found);
    if (_openSound)
        _openSound->PlayAsEffect();
}

void ChestRoomElementBase::ApplyRewarded(const Ref<RewardSO>& reward, const RewardTypeInfo& info) {
    SetIsOpened(true);
    CollectReward(reward);
    for (const Required<Image>& image : _images)
        image->SetSprite(reward->GetSprite());
    if (info.OpenSound)
        info.OpenSound->PlayAsEffect();
}

void ChestRoomElementBase::CollectReward(const Ref<RewardSO>& reward) {
    const bool isCurrency = reward->RewardType() == RewardTypes::CurrencyMain;
    // A currency shows its plain amount, written the same in every language.
    if (isCurrency && _text)
        if (const auto* amount = dynamic_cast<const IHasAmount*>(&*reward))
            _text->SetText(ToText(amount->Amount()), false);
    _currencyRewardSwitcher.SwitchActivity(isCurrency, true);
    _currencySwitcherElement->SwitchActivity(isCurrency);
    // The lambda holds its own Ref to the reward, as an implementation may call it after this
    // method has returned.
    Action finish{this, [this, reward] { FinishCollect(reward); }};
    if (_implementation)
        _implementation->CollectReward(isCurrency, reward, std::move(finish));
    else
        finish();
}

void ChestRoomElementBase::FinishCollect(const Ref<RewardSO>& reward) {
    if (!reward)
        return;
    ISkinReward* skin = dynamic_cast<ISkinReward*>(&*reward);
    // Set ahead of Collect, so that the unlock type is already in place when the skin is
    // collected.
    if (skin)
        skin->SetUnlockType(AnalyticsKeys::Skins::UnlockSkinTypes::ChestRoom);
    reward->Collect();
    if (skin && ChestRoomManager::Instance()->Settings()->ShouldUseNewSkin &&
        reward->RewardType() != RewardTypes::CurrencyMain)
        reward->Use();
}

void ChestRoomElement3d::SetClosed() {
    ChestRoomElementBase::SetClosed();
    // One handle serves both the entrance and the opening, so an earlier timer must be stopped, or
    // a late reveal would open the chest that was just closed.
    _pending.Stop();
    if (_spawnedEffect)
        std::exchange(_spawnedEffect, nullptr)->DestroyWithDelay(-1);
    _pending = DelayManager::Instance()->ExecuteInTime(
        _showDelay * static_cast<float>(Index()), {this, [this] { _animator->SetTrigger(ShowAnimatorParameter); }});
}

void ChestRoomElement3d::ApplyRewarded(const Ref<RewardSO>& reward, const RewardTypeInfo& info) {
    _animator->SetTrigger(OpenAnimatorParameter);
    _pending.Stop();
    // The reward and info are captured by value because the references may be gone when the timer
    // fires. The base method reveals and collects, so both wait for this delay.
    _pending = DelayManager::Instance()->ExecuteInTime(_delayToHideAnimator,
                                                       {this, [this, reward, info] {
                                                            if (_openEffect)
                                                                _spawnedEffect = _openEffect->Spawn();
                                                            // Naming the base class avoids the virtual call,
                                                            // which would come back here and start the timer
                                                            // again.
                                                            if (reward)
                                                                ChestRoomElementBase::ApplyRewarded(reward, info);
                                                        }});
}

void ChestRoomScreenBase::Create() {
    PopupBase::Create();
    // The handlers are attached once in Create, so showing the popup again does not attach them a
    // second time.
    for (const Required<ChestRoomElementBase>& element : _chestRoomElements)
        element->OnButtonDownEvent.Add(this, &ChestRoomScreenBase::Element_ButtonDownEvent);
    ChestRoomManager& manager = *ChestRoomManager::Instance();
    manager.OnOpenSlotEvent.Add(this, &ChestRoomScreenBase::ChestOpened);
    manager.OnAddSlotsEvent.Add(this, &ChestRoomScreenBase::SlotsAdded);
    manager.OnBaseSlotsIsOver.Add(this, &ChestRoomScreenBase::BaseSlotsIsOver);
    manager.OnAdditionalSlotsIsOver.Add(this, &ChestRoomScreenBase::AdditionalSlotsIsOver);
    if (_continueButton)
        _continueButton->OnClick.Add(this, &ChestRoomScreenBase::CloseChestRoom);
    if (_noThanksButton)
        _noThanksButton->OnClick.Add(this, &ChestRoomScreenBase::CloseChestRoom);
    if (_rewardedKeysButton)
        _rewardedKeysButton->OnClick.Add(this, &ChestRoomScreenBase::RewardedKeysClick);
    if (_addKeysText)
        _addKeysText->SetText(FormatText(_addKeysTextFormat, manager.Settings()->OpenSlotsCountPerAttempt), false);
}

void ChestRoomScreenBase::Show() {
    // Indexes are set before the popup is shown, because a 3d chest works out its entrance delay
    // from its index when it closes.
    for (size_t i = 0; i < _chestRoomElements.size(); ++i)
        _chestRoomElements[i]->SetIndex(static_cast<int>(i));
    PopupBase::Show();
    _wasShown = true;
    ChestRoomManager& manager = *ChestRoomManager::Instance();
    manager.OpenChestRoom();
    // Both groups of ways out stay hidden until the manager reports that the open chests are used
    // up.
    _hasRewardContinueElementsSwitcher.SwitchActivity(false, true);
    _noRewardContinueElementsSwitcher.SwitchActivity(false, true);
    if (_bestRewardImage && manager.BestReward()) {
        _bestRewardImage->SetSprite(manager.BestReward()->GetSprite());
        if (_shouldSetNativeSizeOfBestImage)
            _bestRewardImage->SetNativeSize();
    }
    RefreshKeys(true);
}

void ChestRoomScreenBase::RefreshKeys(bool shouldRefresh) {
    const int count = ChestRoomManager::Instance()->CurrentChestData().CanOpenSlotsCount;
    // Passed as true when a visit starts or a batch arrives. After a single opened chest the row
    // is left as it is, and just the icon of the used key goes dark.
    if (shouldRefresh)
        _keys->Refresh(count);
    _canSpendKeysSwitcher.SwitchActivity(count > 0, true);
    _keys->SetKeysCount(count, false);
}

void ChestRoomScreenBase::Element_ButtonDownEvent(Ref<ChestRoomElementBase> element) {
    // Stored before the call, because the event that answers it carries the reward but not the
    // chest. If no slot is left, no event comes and the chest stays closed.
    _lastPushedElement = std::move(element);
    ChestRoomManager::Instance()->TryOpenSlot();
}

void ChestRoomScreenBase::ChestOpened(Ref<RewardSO> reward) {
    RefreshKeys(false);
    if (_lastPushedElement)
        _lastPushedElement->SetRewarded(reward);
}

void ChestRoomScreenBase::BaseSlotsIsOver() {
    // Raised while attempts remain, so this group can offer another video next to the way out.
    _hasRewardContinueElementsSwitcher.SwitchActivity(true, true);
    if (_noThanksShowUiElement)
        _noThanksShowUiElement->ShowElement();
}

void ChestRoomScreenBase::AdditionalSlotsIsOver() {
    _noRewardContinueElementsSwitcher.SwitchActivity(true, true);
}

void ChestRoomScreenBase::RewardedKeysClick() {
    ChestRoomManager::Instance()->TryAddSlots();
}

void ChestRoomScreenBase::SlotsAdded() {
    if (_noThanksShowUiElement)
        _noThanksShowUiElement->HideElement(0, 0);
    _hasRewardContinueElementsSwitcher.SwitchActivity(false, true);
    RefreshKeys(true);
}

void ChestRoomScreenBase::CloseChestRoom() {
    // Shared by the continue and the no thanks button. Subscribers are told before the popup
    // starts to close.
    OnComplete.RaiseOnce();
    if (_shouldHideAfterComplete)
        ClosePopup();
}

void ChestRoomScreenBase::InvokeHideCallback() {
    PopupBase::InvokeHideCallback();
    // Clearing the flag ends each visit once, and a hide without an earlier Show does not bring
    // the banner back.
    if (std::exchange(_wasShown, false))
        ChestRoomManager::Instance()->FinishChestRoom();
}

} // namespace framework
