// Enemies, which answer through their current attack state, and bosses, which also have stages.
#pragma once

#include "game/characters/character_implementation.h"
#include "game/enemies/attack_controller.h"

namespace game {

class EnemyImplementation : public CharacterImplementation {
public:
    Event<int> OnTimeToAttackChanged;
    Event<> OnAngryImpact;

    AttackController& GetAttackController() { return _attackController; }
    EnemyLootController& LootController() { return _lootController; }
    /// Its attack leaves an add-on on a cell.
    bool HasAttackAddon() const;
    bool IsBasic() const;
    int GetTimeToAttack() const;
    int GetFullTimeToAttack() const;

    std::string Color() const override { return _id; }
    bool HasColor() const override { return _hasColor; }
    bool HasAttack() const override;
    void Initialize() override;
    void Dispose() override;
    void ProcessTrigger(ITrigger& trigger) override { trigger.EnemyTrigger(this); }
    void SetAngry(bool isAngry, bool isEditor = false) override;
    void SetSelected(bool isSelected) override;
    Task Attack() override;
    /// The colour rule; armour and adjacency are the grid's to judge.
    bool CanBeSelected(const Ref<Level>& level) const override;
    Task TakeDamage(DamageInfo info) override;
    Task Kill(DamageInfo info) override;
    std::vector<Vector2Int> GetAttackTiles() const override;
    void SetColor(const Ref<CharacterColorSettings>& settings) override;
    Task AttackTarget(Ref<Tile> target) override;
    Task ForceAttack() override;
    bool CanKill(const DamageInfo& info) const override;
    void SetLoot(const RandomData<LootRandomDataInfo>& randomData) override { _lootController.SetData(randomData); }

private:
    /// Any awaited step may change it.
    Ref<AttackImplementation> State() const;

    AttackController _attackController;
    EnemyLootController _lootController;
    bool _useAngryImpact = false;

    std::string _id;
    bool _hasColor = false;

    BOOST_DESCRIBE_CLASS(EnemyImplementation, (CharacterImplementation), (), (),
                         (_attackController, _lootController, _useAngryImpact))
};

struct BossStateInfo {
    /// The stage's armour.
    int SelectCounter = 0;
    /// Where the armour's number is shown.
    Required<SceneObject> Point;

    BOOST_DESCRIBE_CLASS(BossStateInfo, (), (SelectCounter, Point), (), ())
};

/// A boss with stages has a life for each, and loses one whenever its armour breaks.
class BossImplementation : public EnemyImplementation {
public:
    bool IsBossStates() const { return !_states.empty(); }
    void SetState(int index) const;

    void Initialize() override;
    void FinishInitialize() override;
    void Dispose() override;
    Task TakeDamage(DamageInfo info) override;
    bool CanKill(const DamageInfo& info) const override;

private:
    bool IsLastState() const { return _currentState + 1 >= std::ssize(_states); }
    void AdvanceOnArmorBreak();

    Ref<SceneObject> _counterRoot;
    std::vector<BossStateInfo> _states;
    int _currentState = 0;

    BOOST_DESCRIBE_CLASS(BossImplementation, (EnemyImplementation), (), (), (_counterRoot, _states))
};

} // namespace game
