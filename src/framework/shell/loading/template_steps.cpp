/*
 * Instantiates a template and brings up the entities found in it, waiting for each before it
 * creates the next. A step with an asset link loads its template first and then takes the same
 * path.
 */
#include "framework/shell/loading/template_steps.h"

#include "framework/runtime/initable.h"

namespace framework {

Task PrefabGameInitializeEntityBase::LoadPrefab(Ref<SceneObject> prefab) {
    const Ref<SceneObject> instance = Instantiate(prefab);
    std::vector<Ref<IGameInitializeEntity>> entities;
    if (_initializeEntitySearchType == InitializeEntitySearchType::Root) {
        // The result may be null, and is added all the same. For Root the list is therefore never
        // empty, and a missing component is reported in the loop.
        entities.push_back(instance->GetComponent<IGameInitializeEntity>());
    } else {
        // Reached for None and Child only; a Root template gets no such call here.
        instance->KeepAcrossScenes();
        if (_initializeEntitySearchType == InitializeEntitySearchType::None)
            co_return;
        entities = instance->GetComponentsInChildren<IGameInitializeEntity>();
    }

    if (entities.empty())
        LogError("In prefab {} not found any IGameInitializeEntity", prefab->Name());
    for (const Ref<IGameInitializeEntity>& entity : entities) {
        if (!entity) {
            LogError("Prefab {} should have component which nested from IGameInitializeEntity", prefab->Name());
            continue;
        }
        // Only logged: the entity is still created and awaited below.
        if (entity->IsCreated())
            LogError("{} entities already created.", prefab->Name());
        entity->CreateInitializeEntity();
        co_await entity->LoadingAwait();
    }
}

Task AssetGameInitializeEntity::Load() {
    if (_asset.IsEmpty()) {
        LogError("Asset is empty in {}", Name());
        co_return;
    }
    co_await _asset.LoadAsyncTask();
    const Ref<SceneObject> prefab = _asset.LoadedAsset().As<SceneObject>();
    if (!prefab)
        throw ContentError(_asset.Name() + " is not a template");
    co_await LoadPrefab(prefab);
}

} // namespace framework
