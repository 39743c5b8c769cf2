#pragma once

#include "framework/state/game_container.h"
#include "game/game.h"

namespace game {

/// The game's own container, which so far adds nothing.
class LocalGameContainer : public GameContainer {
    BOOST_DESCRIBE_CLASS(LocalGameContainer, (GameContainer), (), (), ())
};

} // namespace game
