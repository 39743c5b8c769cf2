#pragma once

#include "framework/levels/common_location_info.h"
#include "framework/state/game_state_entity.h"
#include "game/game.h"

namespace game {

/// The view of level play: builds the chosen level, brings up the HUD and starts the level after its opening.
class GameGameStateEntity : public GameStateEntity<GameGameStateEntity> {
public:
    /// The choice for the next entry into the state, which uses it up. Without one, the player's current level is
    /// played.
    void SetCreateLocationInfo(std::shared_ptr<CommonLocationInfo> info) { _createLocationInfo = std::move(info); }
    void SetCreateLevelInfo(std::shared_ptr<CommonLevelInfo> info) { _createLevelInfo = std::move(info); }
    /// The chosen level is played at its own place: it takes its number, and winning it does not move the player on.
    void SetIsLevelReplay(bool isReplay) { _isLevelReplay = isReplay; }

    void Initialize() override;
    void Show() override;

private:
    /// While the cover grows, the level that the state will make is loaded, and then the game screen if it is not
    /// made yet, so that the frames that make and show them are shorter.
    Task PreloadLevel();
    void ShowGameScreen() const;

    std::shared_ptr<CommonLocationInfo> _createLocationInfo;
    std::shared_ptr<CommonLevelInfo> _createLevelInfo;
    bool _isLevelReplay = false;

    BOOST_DESCRIBE_CLASS(GameGameStateEntity, (GameStateEntity<GameGameStateEntity>), (), (), ())
};

} // namespace game
