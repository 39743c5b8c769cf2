// Add-ons are behaviours plugged into a cell. Each kind is three classes: a configuration asset that creates it, a
// layout record that puts it on a cell, and the add-on itself.
#pragma once

#include "engine/ui/image.h"
#include "framework/levels/level_entity.h"
#include "framework/utils/controller_base.h"
#include "game/board/level/level_editor_data.h"

namespace game {

class Character;
class Tile;
class TileAddonData;

/// Votes on whether its cell can be chained and refilled, and may attack whoever enters or act once a turn.
/// Always held by `shared_ptr`; disposing it takes it off its cell.
class TileAddon : public ControllerBase<Tile> {
public:
    /// Who laid it during play; empty for one from the layout.
    const Ref<Character>& Owner() const { return _owner; }
    void SetOwner(Ref<Character> owner) { _owner = std::move(owner); }
    /// Its configuration's id, when it was laid during play.
    const std::string& Id() const { return _id; }
    void SetId(std::string id) { _id = std::move(id); }

    virtual bool CanBeSelected() const { return true; }
    virtual bool CanSpawnEnemy() const { return true; }
    /// These three overrule every other add-on of the cell.
    virtual bool CancelNoSelect() const { return false; }
    virtual bool CancelNoRespawn() const { return false; }
    virtual bool CancelAttack() const { return false; }

    virtual bool HasAction() const { return false; }
    virtual Task Action() { return {}; }
    virtual void ReloadAction() {}

    virtual bool HasAttack() const { return false; }
    virtual Task Attack(Ref<Character> /*target*/) { return {}; }
    virtual void ReloadAttack() {}

protected:
    void DisposeImpl() override;
    std::shared_ptr<TileAddon> Shared() { return std::static_pointer_cast<TileAddon>(shared_from_this()); }

private:
    Ref<Character> _owner;
    std::string _id;

    BOOST_DESCRIBE_CLASS(TileAddon, (ControllerBase<Tile>), (), (), ())
};

class TileAddonConfigBase : public Asset {
public:
    /// Tells kinds apart when one is laid again. Unless authored, the asset's name.
    const std::string& Id() const { return _id.empty() ? Name() : _id; }

    /// Only the kinds with values for each cell need a record.
    virtual std::shared_ptr<TileAddon> CreateAddon(const TileAddonData* data = nullptr) const = 0;
    /// An empty record of the matching kind.
    virtual std::shared_ptr<TileAddonData> CreateAddonData() const = 0;

    /// How a level editor pictures the add-on, and what it places to stand for it.
    const Ref<Sprite>& EditorSprite() const { return _editorSprite; }
    const Ref<LevelEntity>& EditorPrefab() const { return _editorPrefab; }

private:
    Ref<Sprite> _editorSprite;
    Ref<LevelEntity> _editorPrefab;
    std::string _id;

    BOOST_DESCRIBE_CLASS(TileAddonConfigBase, (Asset), (), (), (_editorSprite, _editorPrefab, _id))
};

/// Stands for an add-on in a level editor's preview, showing its configuration's picture. Play does not use it.
class TileAddonLevelEntity : public LevelEntity {
public:
    Ref<TileAddonConfigBase> Config;

    void EditorInitialize() override;

private:
    Ref<Image> _image;

    BOOST_DESCRIBE_CLASS(TileAddonLevelEntity, (LevelEntity), (Config), (), (_image))
};

/// Puts an add-on on a cell.
class TileAddonData : public LevelEditorData {
public:
    Required<TileAddonConfigBase> Config;

    void Apply(Ref<LevelEntity> created, bool isInitialize) const override;
    /// Lays the add-on during play. One that the same owner laid there before is renewed instead.
    void SpawnAddon(const Ref<Tile>& tile, const Ref<Character>& owner) const;

    BOOST_DESCRIBE_CLASS(TileAddonData, (LevelEditorData), (Config), (), ())
};

/// A record with its `class` and `config`, or just the path of a configuration.
void Read(const Node& node, std::shared_ptr<TileAddonData>& data);

/// A palette of add-ons.
class TilesContainer : public Asset {
public:
    std::vector<Required<TileAddonConfigBase>> Addons;

    BOOST_DESCRIBE_CLASS(TilesContainer, (Asset), (Addons), (), ())
};

} // namespace game
