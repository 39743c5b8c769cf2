#pragma once

#include "framework/runtime/game_state_manager.h"
#include "framework/ui/screens/screen_base.h"

namespace framework {

class CurrencyUiController;
struct CurrencyAnimationSpawnInfo;

struct CustomCurrencyAnimateInfo {
    std::string Type;
    Required<CurrencyUiController> UiController;

    BOOST_DESCRIBE_CLASS(CustomCurrencyAnimateInfo, (), (Type, UiController), (), ())
};

class CommonUniversalScreenShowData : public ScreenBaseShowInfo {};

/// The currency bar that screens and popups share: `ScreensManager::GetUniversalScreen`.
class CommonUniversalScreen : public ScreenBase {
public:
    void Show() override;

    const std::vector<CustomCurrencyAnimateInfo>& CurrencyInfos() const { return _currencyInfos; }
    /// Null for a type that has no panel.
    const CustomCurrencyAnimateInfo* TryGetCurrency(std::string_view type) const;

    /// For a type that has no panel nothing flies, and both callbacks run at once.
    void PlayCurrencyAnimation(std::string_view type, const CurrencyAnimationSpawnInfo& spawnInfo,
                               Action animationCallback = {}, Action firstCollideCallback = {});
    void BounceCurrency(std::string_view type);
    void SwitchPanelActivity(std::string_view type, bool isActive);

protected:
    void Hide() override;
    virtual std::shared_ptr<CommonUniversalScreenShowData> ShowData() const { return _ownShowData; }
    virtual void GameStateChanged(GameState /*newState*/) {}

private:
    std::vector<CustomCurrencyAnimateInfo> _currencyInfos;

    std::shared_ptr<CommonUniversalScreenShowData> _ownShowData = std::make_shared<CommonUniversalScreenShowData>();
    Subscription _stateChanges;

    BOOST_DESCRIBE_CLASS(CommonUniversalScreen, (ScreenBase), (), (), (_currencyInfos))
};

} // namespace framework
