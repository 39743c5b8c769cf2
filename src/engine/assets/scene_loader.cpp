/*
 * Loads a scene by its number, either at once or from a coroutine that reports through a SceneLoad
 * shared with the caller.
 */
#include "engine/assets/scene_loader.h"

#include "engine/assets/object_builder.h"
#include "engine/scene/scenes.h"

namespace engine {

void SceneLoader::Load(int scene) {
    if (scene < 0 || scene >= SceneCount())
        throw std::out_of_range("there is no scene " + std::to_string(scene));
    std::string file = _paths[scene] + std::string(Documents::SceneExtension);
    Content& content = Service<Content>();
    try {
        ObjectBuilder::BuildScene(*content._documents->Parse(file).root, scene);
    } catch (const ContentError& error) {
        content.TellRefused(error);
        throw;
    }
}

std::shared_ptr<SceneLoad> SceneLoader::LoadAsync(int scene) {
    auto load = std::make_shared<SceneLoad>();
    LoadWhenAllowed(scene, load);
    return load;
}

Task SceneLoader::LoadWhenAllowed(int scene, std::shared_ptr<SceneLoad> load) {
    // Waiting a frame before the first test gives the caller time to clear allowActivation after
    // LoadAsync returns.
    do {
        co_await NextFrame();
        load->progress = SceneLoad::HeldProgress;
    } while (!load->allowActivation);
    Guarded(nullptr, [&] { Load(scene); });
    // Load runs in one go, so progress jumps from 0.9 straight to 1.
    load->progress = 1;
    load->isDone = true;
}

Task SceneLoader::UnloadAsync(int scene) {
    co_await NextFrame();
    Service<Scenes>().DestroyScene(scene);
}

} // namespace engine
