#pragma once

#include "framework/shell/loading/game_initialize_entity_base.h"
#include "game/game.h"

namespace game {

/// The last start-up step, which enters the first state. The states' views must exist by then.
class LocalGameInitializeEntity : public GameInitializeEntityBase {
    Task Load() override;

    BOOST_DESCRIBE_CLASS(LocalGameInitializeEntity, (GameInitializeEntityBase), (), (), ())
};

} // namespace game
