#pragma once

#include "framework/levels/common_location_info.h"
#include "framework/shell/audio/audio_system_unit.h"
#include "framework/ui/conditions/state_switcher.h"
#include "game/buildings/building_entity.h"

namespace game {

enum class BuildingState { None, Locked, Active, Complete };
BOOST_DESCRIBE_ENUM(BuildingState, None, Locked, Active, Complete)

struct BuildingStateInfo {
    /// Active only in that state.
    Required<SceneObject> StateRoot;

    BOOST_DESCRIBE_CLASS(BuildingStateInfo, (), (StateRoot), (), ())
};

/// A location's landmark: a row of stages, of which it shows the first that is not paid off.
class Building : public Component {
public:
    ChangeableValue<BuildingState> State;
    ChangeableValue<double> CurrentAmount;

    /// An `Active` building that is paid in full becomes `Complete`.
    void Initialize(BuildingState state, double collectAmount);
    void Dispose();

    /// Currency has begun to land.
    void StartAddAmount(double amount);
    /// It has all landed. `callback` waits for the next stage to appear, if this one is now paid off.
    void StopAddAmount(double amount, Action callback);

    bool IsComplete() const { return State.Value() == BuildingState::Complete; }
    double FullPrice() const { return _fullPrice; }
    double ValueRatio() const { return CurrentAmount.Value() / _fullPrice; }
    double AmountForNextUpgrade() const { return _currentEntity->AmountLeft(); }
    const Ref<BuildingEntity>& CurrentEntity() const { return _currentEntity; }
    /// A term.
    const std::string& BossMenuDescription() const { return _bossMenuDescription; }
    const Ref<SceneObject>& MenuScreenBG() const { return _menuScreenBG; }
    const Ref<SceneObject>& BuildingScreenBG() const { return _buildingScreenBG; }

    void Validate() const;

private:
    bool IsStagePaid() const;
    void CreateStage();
    void DestroyStage();
    void ShowNewStage();
    Routine PlayCollectSounds();

    std::vector<BuildingEntityInfo> _infos;
    StateSwitcherElement<BuildingStateInfo, BuildingState> _states;
    GameImpactInfo _changeEntityImpact, _collectImpact;
    /// The sound of `_collectImpact`, whose pitch starts over with each addition.
    Required<AudioSystemUnit> _collectUnit;
    float _collectAudioDelay = 0;
    std::string _bossMenuDescription;
    Required<SceneObject> _menuScreenBG, _buildingScreenBG;

    size_t _currentIndex = 0;
    Ref<BuildingEntity> _currentEntity;
    Action _addAmountCallback;
    double _fullPrice = 0;
    RoutineHandle _collectSounds;

    BOOST_DESCRIBE_CLASS(Building, (Component), (), (),
                         (_infos, _states, _changeEntityImpact, _collectImpact, _collectUnit, _collectAudioDelay,
                          _bossMenuDescription, _menuScreenBG, _buildingScreenBG))
};

/// The building in view, shared between a game state and the widgets of its screen.
using BuildingHolder = ChangeableValueObject<Ref<Building>>;

/// Show data of a screen that has a building in view.
struct IBuildingScreenShowInfo {
    std::shared_ptr<BuildingHolder> Building;

    virtual ~IBuildingScreenShowInfo() = default;
};

/// What this game adds to a location.
class LocalLocationInfoImpl : public CommonLocationInfoImpl {
public:
    /// Empty for a location without one.
    static Ref<LocalLocationInfoImpl> Of(const CommonLocationInfo& location) {
        return Ref<CommonLocationInfoImpl>(location.LocationImpl).As<LocalLocationInfoImpl>();
    }

    const Ref<Building>& BuildingPrefab() const { return _buildingPrefab; }
    /// The titles of its repeats, as terms.
    const std::vector<std::string>& FakeNames() const { return _fakeNames; }

private:
    Required<Building> _buildingPrefab;
    std::vector<std::string> _fakeNames;

    BOOST_DESCRIBE_CLASS(LocalLocationInfoImpl, (CommonLocationInfoImpl), (), (), (_buildingPrefab, _fakeNames))
};

} // namespace game
