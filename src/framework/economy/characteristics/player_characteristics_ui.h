// The bars of the player's stats: each shows the stat, and the gain or the loss that a preview would bring.
#pragma once

#include "engine/ui/image.h"
#include "framework/economy/characteristics/player_characteristics_manager.h"
#include "framework/scene_kit/screen_component.h"
#include "framework/ui/widgets/text_universal.h"

namespace framework {

/// What a screen's show info offers for the stat bars on it.
class IPlayerCharacteristicsScreenShowInfo {
public:
    virtual ~IPlayerCharacteristicsScreenShowInfo() = default;
    virtual Ref<IPlayerCharacteristicsManager> GetPlayerCharacteristicsManager() const = 0;
    virtual void SetPlayerCharacteristicsManager(Ref<IPlayerCharacteristicsManager> manager) = 0;
};

/// Three fills over each other: the stat, a gain beyond it, and the part that a loss would take.
class PlayerCharacteristicsUiElement : public Component {
public:
    /// The stat's picture and name.
    void Setup(const Ref<PlayerCharacteristicsConfigEntity>& config);
    void Setup(const CurrentPlayerCharacteristicsInfo& stat);
    void SwitchActivity(bool isActive);

    bool IsShown() const { return _isActive; }

private:
    Ref<Image> _icon;
    Ref<TextUniversal> _name;
    Required<Image> _currentProgress, _addProgress, _lessProgress;
    bool _isActive = true;
    Ref<PlayerCharacteristicsConfigEntity> _config;

    BOOST_DESCRIBE_CLASS(PlayerCharacteristicsUiElement, (Component), (), (),
                         (_icon, _name, _currentProgress, _addProgress, _lessProgress))
};

/// Makes one bar for each stat of the manager that the show info offers, and follows the manager while shown.
class PlayerCharacteristicsUiController : public Component, public IScreenComponent {
public:
    void Initialize(const std::shared_ptr<ScreenBaseShowInfo>& info) override;
    void Show() override;
    void Hide() override;

    Ref<PlayerCharacteristicsUiElement> Bar(PlayerCharacteristicsType type) const;

private:
    void InstanceOnOnStatChanged(Ref<CurrentPlayerCharacteristicsInfo> stat);
    Ref<IPlayerCharacteristicsManager> Manager() const;

    Required<SceneObject> _statsRoot;
    Required<PlayerCharacteristicsUiElement> _statUiPrefab;
    OrderedMap<PlayerCharacteristicsType, Ref<PlayerCharacteristicsUiElement>> _created;
    std::shared_ptr<ScreenBaseShowInfo> _showInfo;
    /// The manager that Show subscribed to.
    Ref<IPlayerCharacteristicsManager> _followed;

    BOOST_DESCRIBE_CLASS(PlayerCharacteristicsUiController, (Component), (), (), (_statsRoot, _statUiPrefab))
};

} // namespace framework
