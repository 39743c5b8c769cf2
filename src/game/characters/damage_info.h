// The record of one hit, and the enumerations that every occupant of the board shares.
#pragma once

#include "game/game.h"

namespace game {

class Character;

enum class DamageType { None, Default, InventoryBomb, InventorySniper, Explosion, Loot, Shooting, DamageAddon };
BOOST_DESCRIBE_ENUM(DamageType, None, Default, InventoryBomb, InventorySniper, Explosion, Loot, Shooting, DamageAddon)
enum class CharacterType {
    Basic,
    Special,
    Boss,
    ColorChanger,
    Player,
    Chest,
    Obstacle,
    Key,
    Loot,
    InventoryBomb,
    InventorySniper
};
BOOST_DESCRIBE_ENUM(CharacterType, Basic, Special, Boss, ColorChanger, Player, Chest, Obstacle, Key, Loot,
                    InventoryBomb, InventorySniper)
enum class ColorTypes { None, Red, Green, Blue, Yellow };
BOOST_DESCRIBE_ENUM(ColorTypes, None, Red, Green, Blue, Yellow)
enum class CharacterScaleState { Normal, Scaled, Descaled };
BOOST_DESCRIBE_ENUM(CharacterScaleState, Normal, Scaled, Descaled)
enum class VitalityType { Health, DefaultArmor };
BOOST_DESCRIBE_ENUM(VitalityType, Health, DefaultArmor)

enum class DamageReactionType { None = 0, Emission = 1, Scale = 2 };
BOOST_DESCRIBE_ENUM(DamageReactionType, None, Emission, Scale)
void EnableFlags(DamageReactionType);

/// Which of a level's targets a kill counts for.
enum class LevelTargetTypes {
    None = 0,
    Basic = 1,
    LineDasher = 2,
    Jumper = 4,
    Follower = 8,
    Key = 16,
    Chest = 32,
    ColorChanger = 64,
    TNTBomb = 128,
    Box = 256,
    Drone = 512,
    Turret = 1024,
    Boss = 2048,
    SmallShooter = 4096
};
BOOST_DESCRIBE_ENUM(LevelTargetTypes, None, Basic, LineDasher, Jumper, Follower, Key, Chest, ColorChanger, TNTBomb, Box,
                    Drone, Turret, Boss, SmallShooter)
void EnableFlags(LevelTargetTypes);

enum class LootTypes { None = 0, Health = 1, Coin = 2, Hammer = 4, Armor = 8, AmmoGrenade = 16, AmmoSniper = 32 };
BOOST_DESCRIBE_ENUM(LootTypes, None, Health, Coin, Hammer, Armor, AmmoGrenade, AmmoSniper)
void EnableFlags(LootTypes);

struct DamageInfo {
    DamageType Type = DamageType::None;
    float Damage = 0;
    float DamageForce = 0;
    /// Turns the hit's effects.
    Vector3 DamageVector{0};
    engine::Color Color = engine::Color::Clear();
    /// Goes past armour, to health.
    bool IsOneShot = false;
    /// The last hit of the hero's run.
    bool IsFinalDamage = false;
    bool ShouldSpawnReward = false;
    /// No sound and no vibration.
    bool IgnoreImpact = false;
    /// The attacker, if there is one. It may be gone by the time that the record is read.
    Ref<Character> Owner;

    /// Unlike an authored record, it lets its victim give a reward.
    static DamageInfo Default() { return {.Type = DamageType::Default, .ShouldSpawnReward = true, .Owner = {}}; }
    bool IsOwnedBy(CharacterType type) const;

    BOOST_DESCRIBE_CLASS(DamageInfo, (), (Type, Damage, DamageForce, Color), (), ())
};

/// Anything that can be hit and can die.
class IDamageable {
public:
    Event<Ref<IDamageable>> OnKilled;

    virtual ~IDamageable() = default;
    virtual Ref<Character> OwnerCharacter() = 0;
    virtual const Ref<SceneObject>& CenterPoint() const = 0;
    virtual bool IsAlive() const = 0;
    /// Does nothing; a character is hurt through its own TakeDamage.
    virtual Task TakeDamage(DamageInfo /*info*/, Ref<Character> /*attacker*/, bool /*isAoe*/) { return {}; }
};

} // namespace game
