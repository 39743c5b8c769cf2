// The configuration of the player's upgradable stats: for each stat its default part, picture, name and maximum.
#pragma once

#include "engine/render/sprite.h"
#include <set>

#include "framework/framework.h"

namespace framework {

enum class PlayerCharacteristicsType { None, Speed, Damage, Health };
BOOST_DESCRIBE_ENUM(PlayerCharacteristicsType, None, Speed, Damage, Health)

/// Names one part of a stat; each system that adds to a stat does so under its own.
class PlayerCharacteristicsId : public Asset {
public:
    const std::string& Key() const { return key; }

private:
    std::string key;

    BOOST_DESCRIBE_CLASS(PlayerCharacteristicsId, (Asset), (), (), (key))
};

struct PlayerCharacteristicsInfo {
    PlayerCharacteristicsType Type = PlayerCharacteristicsType::None;
    float Value = 0;
    Ref<PlayerCharacteristicsId> Id;

    /// The same type and value, with no part named.
    PlayerCharacteristicsInfo Copy() const { return {Type, Value, {}}; }
    /// The key of its part; empty without one.
    std::string Key() const { return Id ? Id->Key() : std::string(); }

    BOOST_DESCRIBE_CLASS(PlayerCharacteristicsInfo, (), (Type, Value, Id), (), ())
};

class PlayerCharacteristicsConfigEntity : public Asset {
public:
    /// The stat's type, and its default part.
    PlayerCharacteristicsInfo DefaultInfo;
    Ref<engine::Sprite> Sprite;
    /// A term.
    std::string Name;
    float MaxValue = 0;

    void WhenLoaded() override;

private:
    BOOST_DESCRIBE_CLASS(PlayerCharacteristicsConfigEntity, (Asset), (DefaultInfo, Sprite, Name, MaxValue), (), ())
};

class PlayerCharacteristicsConfig : public Asset {
public:
    /// One for each type of stat.
    const std::vector<Required<PlayerCharacteristicsConfigEntity>>& Entities() const { return _entities; }

    void WhenLoaded() override;

private:
    std::vector<Required<PlayerCharacteristicsConfigEntity>> _entities;

    BOOST_DESCRIBE_CLASS(PlayerCharacteristicsConfig, (Asset), (), (), (_entities))
};

} // namespace framework
