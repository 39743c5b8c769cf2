#pragma once

#include "game/characters/enemy_loot_controller.h"

namespace game {

class CharacterColorSettings;
class EnemyImplementation;
class Level;
class PlayerImplementation;
class Tile;

/// Something that the hero or an enemy can run into.
class ITrigger {
public:
    virtual ~ITrigger() = default;
    virtual void PlayerTrigger(Ref<PlayerImplementation> player) = 0;
    virtual void EnemyTrigger(Ref<EnemyImplementation> enemy) = 0;
};

/// What kind of occupant a character is. By default it takes hits as its health says, and never attacks.
class CharacterImplementation : public Object {
public:
    const Ref<Character>& GetCharacter() const { return _character; }
    void SetCharacter(Ref<Character> character) { _character = std::move(character); }

    bool Selectable() const { return _selectable; }
    void SetSelectable(bool isSelectable) { _selectable = isSelectable; }
    /// It never falls.
    bool IsStatic() const { return _isStatic; }
    bool ShouldClearPrevColor() const { return _shouldClearPrevColor; }
    bool IsAngry() const { return _isAngry; }
    bool IsColorChanger() const;
    bool IsChest() const;
    bool IsKey() const;
    /// Anything that is dropped and collected: also keys and colour changers.
    bool IsLoot() const;

    /// What a chain matches it by; empty for none.
    virtual std::string Color() const { return {}; }
    virtual bool HasColor() const { return false; }
    virtual bool HasAttack() const { return false; }
    virtual void Initialize() {}
    /// Only for a character that the layout places, after the layout's data has been applied.
    virtual void FinishInitialize() {}
    virtual void Dispose() {}
    virtual void ProcessTrigger(ITrigger& /*trigger*/) {}
    virtual void Refresh(float /*dt*/) {}
    /// With `isEditor`, only the flag changes.
    virtual void SetAngry(bool /*isAngry*/, bool /*isEditor*/ = false) {}
    virtual void SetSelected(bool /*isSelected*/) {}
    virtual Task Attack() { return {}; }
    virtual bool CanBeSelected(const Ref<Level>& /*level*/) const { return _selectable; }
    virtual bool CanContinueSelection() const { return _canContinueSelection; }
    virtual Task TakeDamage(DamageInfo info);
    virtual Task Kill(DamageInfo info);
    virtual std::vector<Vector2Int> GetAttackTiles() const { return {}; }
    virtual void SetColor(const Ref<CharacterColorSettings>& /*settings*/) {}
    virtual Task AttackTarget(Ref<Tile> /*target*/) { return {}; }
    virtual Task ForceAttack() { return {}; }
    virtual bool CanKill(const DamageInfo& /*info*/) const { return true; }
    virtual void SetLoot(const RandomData<LootRandomDataInfo>& /*randomData*/) {}

protected:
    bool _isAngry = false;

private:
    Ref<Character> _character;
    bool _selectable = true;
    bool _isStatic = false;
    bool _canContinueSelection = true;
    bool _shouldClearPrevColor = false;

    BOOST_DESCRIBE_CLASS(CharacterImplementation, (), (), (_isAngry),
                         (_selectable, _isStatic, _canContinueSelection, _shouldClearPrevColor))
};

} // namespace game
