#include "framework/economy/characteristics/player_characteristics_config.h"

namespace framework {

void PlayerCharacteristicsConfigEntity::WhenLoaded() {
    // The default part is stored under its id's key, and the bars divide by the maximum.
    if (!DefaultInfo.Id)
        throw ContentError("\"defaultInfo\" needs an \"id\"");
    if (!(MaxValue > 0))
        throw ContentError("\"maxValue\" must be above 0");
}

void PlayerCharacteristicsConfig::WhenLoaded() {
    std::set<PlayerCharacteristicsType> types;
    for (const auto& entity : _entities)
        if (!types.insert(entity->DefaultInfo.Type).second)
            throw ContentError(fmt::format("two entities are of the type {}", EnumName(entity->DefaultInfo.Type)));
}

} // namespace framework
