// The screen over a running level, and the base of its widgets.
#pragma once

#include "framework/scene_kit/screen_component.h"
#include "framework/ui/screens/screen_base.h"
#include "game/game.h"

namespace game {

class CompleteLevelUiController;
class InventoryUiController;
class Level;
class LootUiController;
class PlayerHealthUIController;

struct GameScreenShowInfo : ScreenBaseShowInfo {
    Ref<game::Level> Level;
};

/// A widget that follows the level for as long as the screen is shown. The level may be gone before it hides.
class HudComponent : public Component, public IScreenComponent {
public:
    void Initialize(const ShowInfoPtr& info) override {
        if (const auto game = std::dynamic_pointer_cast<GameScreenShowInfo>(info))
            Follow(game->Level);
    }
    void Hide() override { UnsubscribeAll(); }

private:
    virtual void Follow(const Ref<Level>& level) = 0;

    BOOST_DESCRIBE_CLASS(HudComponent, (Component), (), (), ())
};

class GameScreen : public ScreenBase {
public:
    const Ref<LootUiController>& GetLootUiController() const { return _lootUiController; }
    const Ref<InventoryUiController>& GetInventoryUiController() const { return _inventoryUiController; }
    const Ref<PlayerHealthUIController>& GetPlayerHealthUIController() const { return _playerHealthUIController; }
    const Ref<CompleteLevelUiController>& ForceFinishLevelButton() const { return _forceFinishLevelButton; }

private:
    Required<LootUiController> _lootUiController;
    Required<InventoryUiController> _inventoryUiController;
    Required<PlayerHealthUIController> _playerHealthUIController;
    Required<CompleteLevelUiController> _forceFinishLevelButton;

    BOOST_DESCRIBE_CLASS(GameScreen, (ScreenBase), (), (),
                         (_lootUiController, _inventoryUiController, _playerHealthUIController,
                          _forceFinishLevelButton))
};

} // namespace game
