// The counters of the currency bar.
#pragma once

#include "framework/economy/currencies/currency_rewards.h"
#include "framework/ui/currency/currency_animation_controller_base.h"
#include "framework/ui/widgets/switchable_ui_element_base.h"
#include "framework/ui/widgets/text_universal.h"

namespace framework {

/// Something more that follows a counter.
class CurrencyUiExt : public Object {
public:
    virtual void Show() {}
    virtual void Hide() {}
    virtual void ApplyNewBalance(double /*balance*/) {}

    BOOST_DESCRIBE_CLASS(CurrencyUiExt, (), (), (), ())
};

/// Switches an element on while the shown balance is above a minimum.
class ZeroSwitchCurrencyUiExt : public CurrencyUiExt {
public:
    void ApplyNewBalance(double balance) override { _hasBalanceSwitch->SwitchActivity(balance > _minValue); }

private:
    double _minValue = 1;
    Required<SwitchableUiElementBase> _hasBalanceSwitch;

    BOOST_DESCRIBE_CLASS(ZeroSwitchCurrencyUiExt, (CurrencyUiExt), (), (), (_minValue, _hasBalanceSwitch))
};

struct AnimationControllerInfo {
    std::string Key;
    Required<CurrencyAnimationControllerBase> Controller;

    BOOST_DESCRIBE_CLASS(AnimationControllerInfo, (), (Key, Controller), (), ())
};

/// Follows one currency while its screen is shown, counting towards each new balance, and receives its flying coins.
class CurrencyUiController : public Component, public IScreenComponent {
public:
    static constexpr const char* DefaultKey = "default";

    void Create() override;
    void Show() override;
    void Hide() override;
    virtual void Refresh(double balance, bool isAnimate = true);

    /// A key that no controller has is logged as an error, and no callback runs.
    void PlayCurrencyAnimation(const CurrencyAnimationSpawnInfo& spawnInfo, Action animationCallback = {},
                               Action firstCollideCallback = {});
    void Bounce(Ref<SceneObject> point = {}, const std::string& key = {});
    void SwitchActivity(bool isActive) { _root->SetActive(isActive); }
    /// The balance as the player sees it now.
    double LastBalance() const { return _lastBalance; }

protected:
    virtual void ApplyNewBalance(double balance);

private:
    Ref<CurrencyAnimationControllerBase> FindController(const std::string& key) const;

    /// Any reward of the currency to show.
    Required<ICurrencyReward> _infoReward;
    Ref<CurrencyAnimationControllerBase> _animationController;
    std::vector<AnimationControllerInfo> _additionalControllers;
    Required<SceneObject> _root;
    float _durationOfAccrual = 0.5f;
    std::vector<Owned<CurrencyUiExt>> _exts;

    std::map<std::string, Ref<CurrencyAnimationControllerBase>> _controllers;
    double _lastBalance = 0;
    Tween _changeBalanceTween;
    Subscription _balanceChanges;

    BOOST_DESCRIBE_CLASS(CurrencyUiController, (Component), (), (),
                         (_infoReward, _animationController, _additionalControllers, _root, _durationOfAccrual, _exts))
};

class CurrencyTextualUiController : public CurrencyUiController {
protected:
    void ApplyNewBalance(double balance) override;

private:
    Required<TextUniversal> _currencyText;
    bool _shouldSimplifyText = true;
    int _currencyAmountNumbers = 3;

    BOOST_DESCRIBE_CLASS(CurrencyTextualUiController, (CurrencyUiController), (), (),
                         (_currencyText, _shouldSimplifyText, _currencyAmountNumbers))
};

/// A row of slots, each on while the balance covers it.
class CurrencyKeysUiController : public CurrencyUiController {
public:
    void Create() override;
    void Refresh(double balance, bool isAnimate = true) override;

private:
    Required<SwitchableUiElementBase> _elementPrefab;
    Required<SceneObject> _createRoot;
    int _keysCount = 0;

    std::vector<Ref<SwitchableUiElementBase>> _createdElements;

    BOOST_DESCRIBE_CLASS(CurrencyKeysUiController, (CurrencyUiController), (), (),
                         (_elementPrefab, _createRoot, _keysCount))
};

} // namespace framework
