#pragma once

#include "engine/core/curve.h"
#include "framework/utils/controller_base.h"
#include "game/game.h"

namespace game {

class Level;

/// The base of the parts that a level is made of.
class LevelController : public ControllerBase<Level> {
    BOOST_DESCRIBE_CLASS(LevelController, (ControllerBase<Level>), (), (), ())
};

} // namespace game
