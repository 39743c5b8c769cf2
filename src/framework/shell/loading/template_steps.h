// Start-up steps that instantiate a template and make singletons of what it holds.
#pragma once

#include "framework/settings/asset_link.h"
#include "framework/shell/loading/game_initialize_entity_base.h"

namespace framework {

/// Where a template's IGameInitializeEntity components are: it has none, one on its root, or any number anywhere.
enum class InitializeEntitySearchType { None, Root, Child };
BOOST_DESCRIBE_ENUM(InitializeEntitySearchType, None, Root, Child)

class PrefabGameInitializeEntityBase : public GameInitializeEntityBase {
protected:
    /// Creates the entities one after another, each when the one before is ready.
    Task LoadPrefab(Ref<SceneObject> prefab);

private:
    InitializeEntitySearchType _initializeEntitySearchType = InitializeEntitySearchType::Root;

    BOOST_DESCRIBE_CLASS(PrefabGameInitializeEntityBase, (GameInitializeEntityBase), (), (),
                         (_initializeEntitySearchType))
};

class PrefabGameInitializeEntity : public PrefabGameInitializeEntityBase {
public:
    std::string LoadingInfo() const override { return _prefab->Name(); }

private:
    Task Load() override { return LoadPrefab(_prefab); }

    Required<SceneObject> _prefab;

    BOOST_DESCRIBE_CLASS(PrefabGameInitializeEntity, (PrefabGameInitializeEntityBase), (), (), (_prefab))
};

/// Reads its template only when its turn comes.
class AssetGameInitializeEntity : public PrefabGameInitializeEntityBase {
public:
    std::string LoadingInfo() const override { return _asset.Name(); }

private:
    Task Load() override;

    ResourceAssetLink _asset;

    BOOST_DESCRIBE_CLASS(AssetGameInitializeEntity, (PrefabGameInitializeEntityBase), (), (), (_asset))
};

} // namespace framework
