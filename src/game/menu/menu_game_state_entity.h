#pragma once

#include "engine/render/camera.h"
#include "framework/state/game_state_entity.h"
#include "game/menu/menu_building_controller.h"
#include "game/menu/menu_locations.h"

namespace game {

/// The menu, as its screen knows it.
class IMenuGameStateEntity {
public:
    /// Another location has come into view; also raised when the menu opens.
    Event<> OnMenuLocationSwitchEvent;

    virtual ~IMenuGameStateEntity() = default;
    virtual const MenuLocationInfo& GetMenuLocationInfo() const = 0;
    virtual int MenuLocationIndex() const = 0;
};

/// The view of `Menu`: chooses the level that the start button plays, and pages through the locations.
class MenuGameStateEntity : public GameStateEntity<MenuGameStateEntity>, public IMenuGameStateEntity {
public:
    void Initialize() override;
    void Show() override;
    void Hide() override;

    const MenuLocationInfo& GetMenuLocationInfo() const override { return Locations().At(_menuLocationIndex); }
    int MenuLocationIndex() const override { return _menuLocationIndex; }
    const Ref<Building>& GetBuilding() const { return _menuBuildingController->GetBuilding()->Value(); }

private:
    bool IsNextButtonAvailable() const;
    bool IsPrevButtonAvailable() const { return _menuLocationIndex > 0; }
    void SwitchLocation(SideButtonType type);
    void SetCurrentLocation(SideButtonType type);
    void ChooseLevel() const;
    void ShowMenuScreen();
    /// Puts the backdrop of the building in view behind it.
    void ReplaceBackground();
    /// The locations, which Initialize gathers.
    MenuLocations& Locations();
    const MenuLocations& Locations() const;

    Required<Camera> _camera;
    Required<MenuBuildingController> _menuBuildingController;
    /// {0} is the location's number, and {1} its name.
    std::string _locationNameFormat;
    Required<SceneObject> _spawnBackgroundRoot;

    std::optional<MenuLocations> _locations;
    int _menuLocationIndex = 0, _tutorialLevelsCount = 0;
    Ref<SceneObject> _currentBackground;

    BOOST_DESCRIBE_CLASS(MenuGameStateEntity, (GameStateEntity<MenuGameStateEntity>), (), (),
                         (_camera, _menuBuildingController, _locationNameFormat, _spawnBackgroundRoot))
};

} // namespace game
