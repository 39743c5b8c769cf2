#pragma once

#include "framework/shell/debug/marketing_builder.h"
#include "game/game.h"

namespace game {

/// Plays the debug menu's level by way of the game state. One that is chosen during play waits for the next entry into
/// that state.
class LocalMarketingBuilder : public MarketingBuilder {
    void CreateDebugLevel(CommonCreateLevelInfo request) override;

    BOOST_DESCRIBE_CLASS(LocalMarketingBuilder, (MarketingBuilder), (), (), ())
};

} // namespace game
