/*
 * Turns add-on data into live add-ons on a tile, either while a level is built or when a character
 * lays one during play, and detaches them again on disposal.
 */
#include "game/board/tiles/tile_addon.h"

#include "engine/assets/read.h"
#include "game/board/tiles/tile.h"

namespace game {

void TileAddon::DisposeImpl() {
    _owner = nullptr;
    _id.clear();
    // False is essential: true would dispose this add-on again from within its own disposal.
    Main()->RemoveAddon(Shared(), false);
}

void TileAddonData::Apply(Ref<LevelEntity> created, bool isInitialize) const {
    Ref<Tile> tile = created.As<Tile>();
    if (!tile)
        return;
    std::shared_ptr<TileAddon> addon = Config->CreateAddon(this);
    tile->SetAddon(addon, true);
    if (isInitialize) {
        addon->SetId(Config->Id());
        addon->Initialize(tile);
    }
}

void TileAddonData::SpawnAddon(const Ref<Tile>& tile, const Ref<Character>& owner) const {
    auto laid = std::ranges::find_if(
        tile->Addons(), [&](const auto& addon) { return addon->Id() == Config->Id() && addon->Owner() == owner; });
    bool isRenewal = laid != tile->Addons().end();
    std::shared_ptr<TileAddon> addon = isRenewal ? *laid : Config->CreateAddon(this);
    // Laying the same add-on again for the same owner reuses the object. Disposal takes it off the
    // tile and clears its id and owner, which is why all are set again below; the shared pointer
    // copied above keeps it alive meanwhile.
    if (isRenewal)
        addon->Dispose();
    tile->SetAddon(addon, false);
    addon->SetId(Config->Id());
    addon->SetOwner(owner);
    addon->Initialize(tile);
}

void Read(const Node& node, std::shared_ptr<TileAddonData>& data) {
    if (node.IsNull())
        node.Fail("an add-on is required");
    // A bare string names a configuration, which then supplies default data of its matching type;
    // other nodes go to the general reader.
    if (!node.IsString())
        return engine::Read(node, data);
    Required<TileAddonConfigBase> config;
    engine::Read(node, config);
    data = config->CreateAddonData();
    data->Config = config;
}

void TileAddonLevelEntity::EditorInitialize() {
    LevelEntity::EditorInitialize();
    if (_image && Config)
        _image->SetSprite(Config->EditorSprite());
}

} // namespace game
