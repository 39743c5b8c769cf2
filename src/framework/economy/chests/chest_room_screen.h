// The chest room's popup: a row of chests to tap, the keys left, the best reward's picture, and the ways out.
#pragma once

#include "engine/animation/animator.h"
#include "engine/ui/controls.h"
#include "engine/ui/image.h"
#include "framework/economy/chests/chest_room_manager.h"
#include "framework/pool/small_pools.h"
#include "framework/scene_kit/feedback/effects.h"
#include "framework/scene_kit/game_objects_switcher.h"
#include "framework/scene_kit/screen_component.h"
#include "framework/shell/audio/audio_system_unit.h"
#include "framework/ui/currency/currency_animation_controller_base.h"
#include "framework/ui/screens/popup_base.h"
#include "framework/ui/widgets/delayed_show_ui_element.h"
#include "framework/ui/widgets/switchable_ui_element_base.h"
#include "framework/ui/widgets/text_universal.h"

namespace framework {

/// One key icon for each chest that may still be opened.
class KeysRow : public ElementsCreator<SwitchableUiElementBase> {
public:
    // A count above the number of icons lights them all, and zero lights none.
    void SetKeysCount(int count, bool isAnimate);

private:
    // Optional, and used just to bounce the last lit icon when an animated change is asked for.
    Ref<CurrencyAnimationControllerBase> _animationController;

    BOOST_DESCRIBE_CLASS(KeysRow, (ElementsCreator<SwitchableUiElementBase>), (), (), (_animationController))
};

/// What a chest does to grant a currency, such as flying it to its counter first.
class ChestRoomElementImplementationBase : public Component {
public:
    /// Must call `callback` when done.
    virtual void CollectCurrencyReward(const Ref<RewardSO>& reward, Action callback);
    // Sends a currency through CollectCurrencyReward, which a subclass may animate, and calls
    // `callback` at once for other rewards.
    void CollectReward(bool isCurrency, const Ref<RewardSO>& reward, Action callback);

    BOOST_DESCRIBE_CLASS(ChestRoomElementImplementationBase, (Component), (), (), ())
};

// The sound for one kind of reward, found by comparing RewardType with the reward's own type
// string. If a type is listed twice, the first entry wins.
struct RewardTypeInfo {
    std::string RewardType;
    Ref<AudioSystemUnit> OpenSound;

    BOOST_DESCRIBE_CLASS(RewardTypeInfo, (), (RewardType, OpenSound), (), ())
};

// One chest that can be tapped. It does not open itself: it reports the tap and stays closed until
// the screen calls SetRewarded.
class ChestRoomElementBase : public Component, public IScreenComponent {
public:
    // Carries the chest itself, so that one handler can serve the whole row.
    Event<Ref<ChestRoomElementBase>> OnButtonDownEvent;

    void Create() override;
    // Each showing starts closed, which makes a chest from an earlier visit tappable again.
    void Show() override { SetClosed(); }

    // The reward must not be null, since its type is read straight away.
    virtual void SetRewarded(const Ref<RewardSO>& reward);
    // Reveals and collects the reward. An override may put this off, but must call the base
    // version in the end, or nothing is collected.
    virtual void ApplyRewarded(const Ref<RewardSO>& reward, const RewardTypeInfo& info);
    virtual void SetClosed();

    void SetIsOpened(bool isOpened);
    int Index() const { return _index; }
    void SetIndex(int index) { _index = index; }

private:
    void CollectReward(const Ref<RewardSO>& reward);
    void FinishCollect(const Ref<RewardSO>& reward);

    Required<Button> _button;
    Ref<TextUniversal> _text;
    std::vector<Required<Image>> _images;
    GameObjectsSwitcher _openedElementsSwitcher;
    // Follows the same flag as _currencySwitcherElement: on for a main currency reward, off for
    // other rewards and for a closed chest.
    GameObjectsSwitcher _currencyRewardSwitcher;
    // Optional; without it the reward is collected at once.
    Ref<ChestRoomElementImplementationBase> _implementation;
    Ref<SwitchableUiElementBase> _openedSwitcherElement;
    Required<SwitchableUiElementBase> _currencySwitcherElement;
    std::vector<RewardTypeInfo> _rewardTypeInfos;
    // Played as soon as the reward arrives, while the sound of the reward's type waits for
    // ApplyRewarded.
    Ref<AudioSystemUnit> _openSound;

    int _index = 0;

    // _index is not listed, so reflection does not see it; the screen sets it at each Show.
    BOOST_DESCRIBE_CLASS(ChestRoomElementBase, (Component), (), (),
                         (_button, _text, _images, _openedElementsSwitcher, _currencyRewardSwitcher, _implementation,
                          _openedSwitcherElement, _currencySwitcherElement, _rewardTypeInfos, _openSound))
};

/// Appears one after another, and shows its reward once its lid has lifted.
class ChestRoomElement3d : public ChestRoomElementBase {
public:
    static constexpr AnimatorId ShowAnimatorParameter{"Show"};
    static constexpr AnimatorId OpenAnimatorParameter{"Open"};

    void SetClosed() override;
    void ApplyRewarded(const Ref<RewardSO>& reward, const RewardTypeInfo& info) override;

private:
    Required<Animator> _animator;
    // The time from the Open trigger to the reveal of the reward.
    float _delayToHideAnimator = 0;
    Ref<EffectSpawner> _openEffect;
    float _showDelay = 0;

    // Kept from the last opening, so that SetClosed can remove it.
    std::shared_ptr<SpawnedEffect> _spawnedEffect;
    // The running timer, for either the entrance or the reveal, never both.
    RoutineHandle _pending;

    BOOST_DESCRIBE_CLASS(ChestRoomElement3d, (ChestRoomElementBase), (), (),
                         (_animator, _delayToHideAnimator, _openEffect, _showDelay))
};

class ChestRoomScreenBase : public PopupBase {
public:
    /// Each subscriber hears it once.
    Event<> OnComplete;

    void Create() override;
    // Opens a new visit and spends keys on each call, without asking whether they suffice, so
    // check CanShowScreen first.
    void Show() override;

    void RefreshKeys(bool shouldRefresh);
    void CloseChestRoom();

protected:
    void InvokeHideCallback() override;

private:
    void Element_ButtonDownEvent(Ref<ChestRoomElementBase> element);
    void ChestOpened(Ref<RewardSO> reward);
    void BaseSlotsIsOver();
    void AdditionalSlotsIsOver();
    void RewardedKeysClick();
    void SlotsAdded();

    Ref<Image> _bestRewardImage;
    bool _shouldSetNativeSizeOfBestImage = false;
    Ref<Button> _rewardedKeysButton;
    Ref<Button> _noThanksButton;
    Ref<Button> _continueButton;
    Ref<DelayedShowUiElement> _noThanksShowUiElement;
    std::vector<Required<ChestRoomElementBase>> _chestRoomElements;
    // On when the chests are used up but a video can still add more; off again once a batch
    // arrives.
    GameObjectsSwitcher _hasRewardContinueElementsSwitcher;
    // On when the last batch is used up and no attempt remains.
    GameObjectsSwitcher _noRewardContinueElementsSwitcher;
    GameObjectsSwitcher _canSpendKeysSwitcher;
    Ref<TextUniversal> _addKeysText;
    // {0} becomes the number of chests in a batch, so the default of three reads "+3".
    std::string _addKeysTextFormat = "+{0}";
    Required<KeysRow> _keys;
    // When false, the popup stays open after OnComplete, and closing it is left to others.
    bool _shouldHideAfterComplete = true;

    // The chest that receives the next reward the manager announces.
    Ref<ChestRoomElementBase> _lastPushedElement;
    bool _wasShown = false;

    BOOST_DESCRIBE_CLASS(ChestRoomScreenBase, (PopupBase), (), (),
                         (_bestRewardImage, _shouldSetNativeSizeOfBestImage, _rewardedKeysButton, _noThanksButton,
                          _continueButton, _noThanksShowUiElement, _chestRoomElements,
                          _hasRewardContinueElementsSwitcher, _noRewardContinueElementsSwitcher, _canSpendKeysSwitcher,
                          _addKeysText, _addKeysTextFormat, _keys, _shouldHideAfterComplete))
};

// Adds no behaviour to the base, but gives it a type of its own to register.
class ExampleChestRoomScreen : public ChestRoomScreenBase {
    BOOST_DESCRIBE_CLASS(ExampleChestRoomScreen, (ChestRoomScreenBase), (), (), ())
};

} // namespace framework
