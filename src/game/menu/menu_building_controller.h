#pragma once

#include "framework/utils/tween_utils.h"
#include "game/buildings/building.h"
#include "game/buildings/building_manager.h"

namespace game {

enum class SideButtonType { None, Next, Prev };
BOOST_DESCRIBE_ENUM(SideButtonType, None, Next, Prev)

/// The building behind the menu, which slides aside for its neighbour when the player turns a page.
class MenuBuildingController : public Component {
public:
    const std::shared_ptr<BuildingHolder>& GetBuilding() const { return _building; }

    /// `menuLocationIndex` is the page being played: buildings before it are complete, and those after it locked.
    void Show(int menuLocationIndex);
    void Hide() { _buildingManager = {}; }
    /// `None` replaces the building without a slide.
    void SetNewBackground(const Ref<Building>& prefab, int menuLocationIndex, SideButtonType type);

    void Validate() const;

private:
    Ref<Building> CreateBuilding(const Ref<Building>& prefab, int menuLocationIndex) const;
    void FinishPaging();

    Required<SceneObject> _backgroundSpawnRoot;
    float _newBackgroundSpawnOffset = 5;
    /// For the first, second and later of several quick page turns.
    std::vector<TweenInfo> _clickTweenInfos;

    std::shared_ptr<BuildingHolder> _building = std::make_shared<BuildingHolder>();
    /// By their distance in pages from where the slide began.
    std::map<int, Ref<Building>> _spawnedBuildings;
    Ref<BuildingManager> _buildingManager;
    Tween _moveTweener;
    int _switchCount = 0, _currentLocationNumber = 0, _activeIndex = 0;

    BOOST_DESCRIBE_CLASS(MenuBuildingController, (Component), (), (),
                         (_backgroundSpawnRoot, _newBackgroundSpawnOffset, _clickTweenInfos))
};

} // namespace game
