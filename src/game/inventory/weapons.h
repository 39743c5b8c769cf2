// The items that are aimed at a cell.
#pragma once

#include "framework/scene_kit/feedback/game_impact_info.h"
#include "game/characters/damage_info.h"
#include "game/inventory/inventory_item_implementation.h"

namespace game {

class GridController;
class LevelPlayerController;

/// Follows the player's touches while it is selected, and holds the board in aiming until its action is over.
class WeaponImplementation : public InventoryItemImplementation {
public:
    bool CanActivate() const override { return static_cast<bool>(_selectedTile); }
    void ChangeSelectTile(Ref<Tile> tile) override;
    void Initialize(const Ref<Level>& level, const Ref<InventoryItemInfo>& itemInfo) override;

protected:
    void Activation() override;
    void Deactivation() override;
    void FinishEvent() override;
    void ResetBoard() const;
    /// At one of the hero's bones, bound for the target.
    Ref<Character> SpawnProjectile(const Ref<Character>& prefab, const std::string& boneName) const;
    GridController& Grid() const;
    LevelPlayerController& Hero() const;

    Ref<Tile> _selectedTile;

private:
    virtual void SetReady(bool isReady) const = 0;
    virtual void ShowTarget() = 0;

    GameImpactInfo _selectTileImpact;

    Ref<Tile> _lastTile;
    bool _useSelectTileImpact = false;

    BOOST_DESCRIBE_CLASS(WeaponImplementation, (InventoryItemImplementation), (), (), (_selectTileImpact))
};

/// Bursts outwards along its target's row and column, and does not spare the hero.
class BombImplementation : public WeaponImplementation {
public:
    bool UseDefaultReloadTime() const override { return false; }
    void Initialize(const Ref<Level>& level, const Ref<InventoryItemInfo>& itemInfo) override;
    Task Activate() override;

private:
    void SetReady(bool isReady) const override;
    void ShowTarget() override { RefreshGrid(); }
    Task RefreshGrid();
    Task SpawnBomb();
    Task UseBomb(Ref<Character> bomb);

    Required<Character> _bombPrefab;
    float _delayAfterLastExplosion = 0, _throwBombDelay = 0, _delayBetweenExplosion = 0;
    /// Must be shorter than the throw and the flight, or the bomb lands before it knows what to hit.
    float _delayBetweenTileSelection = 0;
    std::string _spawnGrenadeBoneName;
    GameImpactInfo _throwBombImpact, _explosionCharacterImpact;

    std::vector<Vector2Int> _selectedTiles;
    bool _refreshGridInProcess = false;

    BOOST_DESCRIBE_CLASS(BombImplementation, (WeaponImplementation), (), (),
                         (_bombPrefab, _delayAfterLastExplosion, _throwBombDelay, _delayBetweenExplosion,
                          _delayBetweenTileSelection, _spawnGrenadeBoneName, _throwBombImpact,
                          _explosionCharacterImpact))
};

/// Shoots one cell. The reload runs alongside the shot and ends the move, so it must outlast the bullet's flight.
class SniperImplementation : public WeaponImplementation {
public:
    bool UseDefaultReloadTime() const override;
    Task Activate() override;

private:
    void Activation() override;
    void Deactivation() override;
    void FinishEvent() override;
    void SetReady(bool isReady) const override;
    void ShowTarget() override;
    void UpdateSniperAngle(Vector3 direction) const;
    Task SpawnSniperBullet();
    Task SniperShot();

    Required<Character> _sniperPrefab;
    float _shotDelay = 0, _updateEffectDuration = 0, _effectRotationOffset = 0;
    std::string _spawnBulletBoneName, _rotationBulletBoneName, _sniperRifleBoneName;
    GameImpactInfo _shotImpact;
    LevelTargetTypes _customReloadTargetTypes = LevelTargetTypes::None;
    float _customReload = 0;

    BOOST_DESCRIBE_CLASS(SniperImplementation, (WeaponImplementation), (), (),
                         (_sniperPrefab, _shotDelay, _updateEffectDuration, _effectRotationOffset, _spawnBulletBoneName,
                          _rotationBulletBoneName, _sniperRifleBoneName, _shotImpact, _customReloadTargetTypes,
                          _customReload))
};

} // namespace game
